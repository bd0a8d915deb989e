#!/usr/bin/env bash
# Takes the pictures of docs/screenshots/ from two seeded sessions in the window under Xvfb, at
# 960 x 540 and 0.05 s a frame, with --screenshot-every 0.5 (picture N is taken at N / 2 s):
#   1. a new player, played by the automatic player (--battles 1): the tutorial battle's results;
#   2. the same player coming back, played by tools/screenshots.input: the splash menu, the
#      language chooser, the day's login bonus, the starter offer, the world map, a mission's panel,
#      the equip screen, a battle with the zombies come close, and the pause screen;
#   3. the same returning player again, played by tools/screenshots-shop.input: the weapon shop.
# The sessions are seeded and every frame is as long as the last, so the same build takes the same
# pictures. Usage: tools/take_screenshots.sh [path of standpoint] (default build/ci/app/standpoint).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ci/app/standpoint}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
    # Leaks in the display's own libraries are not the game's.
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --window --size 960x540 --dt 0.05 \
        --seed 7 "$@"
}

run --battles 1 --data-dir "$work/data" --screenshot-every 0.5 "$work/first" > "$work/first.log" 2>&1
cp -r "$work/data" "$work/again-data"
run --frames 1860 --input tools/screenshots.input --data-dir "$work/again-data" --screenshot-every 0.5 \
    "$work/again" > "$work/again.log" 2>&1
cp -r "$work/data" "$work/shop-data"
run --frames 500 --input tools/screenshots-shop.input --data-dir "$work/shop-data" --screenshot-every 0.5 \
    "$work/shop" > "$work/shop.log" 2>&1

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
pick first 205 results
pick shop 49 shop
ls -l "$out"
