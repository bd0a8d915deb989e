#!/usr/bin/env bash
# Takes the pictures of docs/screenshots/ from seeded sessions in the window under Xvfb, at
# 960 x 540, with --screenshot-every 0.5 (picture N is taken at N / 2 s):
#   1. a new player, played by the automatic player (--battles 1): the tutorial guide's typed talk
#      in the battle and the tutorial battle's results (a win);
#   2. the same player coming back, played by tools/screenshots.input: the splash menu, the
#      language chooser, the day's login bonus, the starter offer, the world map, a mission's panel,
#      the equip screen, a battle with the zombies come close, and the pause screen;
#   3. the same returning player again, played by tools/screenshots-shop.input: the weapon shop;
#   4. the seasoned player (tests/fixtures/seasoned-player), played by tools/screenshots-bank.input:
#      the bank's seven tabs, the weapon shop and a gun's skins;
#   5. the seasoned player by tools/screenshots-screens.input: the map's screens (the casino, the
#      quests, the awards, the options, the friends, free cash, the rank, the timed event, the
#      recommended pack, the endless and challenge points);
#   6. the seasoned player under the battle-pass server: the battle pass (the event's button);
#   7. the seasoned player by tools/screenshots-loss.input: a battle it loses, with the revive
#      dialog, the rewarded video's count-down (an ad covers the game in the pictures as in the
#      window) and the lost battle's results.
#   8. the seasoned player under the live-event server by tools/screenshots-quests.input: the
#      quest screen's rank, daily and event tabs.
# The sessions are seeded and every frame is as long as the last, so the same build takes the same
# pictures. Sessions 4 to 8 run side by side with 1 to 3. Usage: tools/take_screenshots.sh [path of
# standpoint] (default build/ci/app/standpoint; build/bench/app/standpoint takes them far sooner).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ci/app/standpoint}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
    # Leaks in the display's own libraries are not the game's.
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --window --size 960x540 --seed 7 "$@"
}
seasoned() {
    local name=$1
    shift
    cp -r tests/fixtures/seasoned-player "$work/$name-data"
    run --data-dir "$work/$name-data" --screenshot-every 0.5 "$work/$name" "$@" > "$work/$name.log" 2>&1
}

seasoned bank --dt 0.05 --frames 1000 --input tools/screenshots-bank.input &
seasoned screens --dt 0.05 --frames 1620 --input tools/screenshots-screens.input &
# The battle pass's session has no pictures picked yet: under battle-pass the map's popups come in
# another order than the screens' script expects.
seasoned pass --dt 0.05 --frames 1200 --server-scenario battle-pass --input tools/screenshots-screens.input &
seasoned loss --dt 0.05 --frames 3100 --input tools/screenshots-loss.input &
seasoned quests --dt 0.05 --frames 660 --server-scenario live-event --input tools/screenshots-quests.input &

run --dt 0.05 --battles 1 --data-dir "$work/data" --screenshot-every 0.5 "$work/first" > "$work/first.log" 2>&1
cp -r "$work/data" "$work/again-data"
run --dt 0.05 --frames 1860 --input tools/screenshots.input --data-dir "$work/again-data" --screenshot-every 0.5 \
    "$work/again" > "$work/again.log" 2>&1
cp -r "$work/data" "$work/shop-data"
run --dt 0.05 --frames 500 --input tools/screenshots-shop.input --data-dir "$work/shop-data" --screenshot-every 0.5 \
    "$work/shop" > "$work/shop.log" 2>&1
wait

out=docs/screenshots
mkdir -p "$out"
pick() { cp "$work/$1/screenshot-$(printf %04d "$2").png" "$out/$3.png"; }
pick again 7 splash
pick again 10 language-chooser
pick again 27 login-bonus
pick again 36 starter-offer
pick again 39 world-map
pick again 44 mission-panel
pick again 52 equip-screen
pick again 156 battle
pick again 182 pause
pick first 40 narrator
pick first 224 results
pick shop 49 shop
pick bank 45 bank-packs
pick bank 51 bank-gold
pick bank 57 bank-cash
pick bank 63 bank-items
pick bank 69 bank-boosts
pick bank 75 bank-skins
pick bank 81 bank-diamonds
pick bank 93 shop-gun
pick bank 100 shop-skins
pick screens 74 achievements
pick quests 47 quests
pick quests 53 quests-daily
pick quests 59 quests-event
pick screens 54 casino
pick loss 165 revive
pick loss 168 video-countdown
pick loss 274 results-loss
ls -l "$out"
