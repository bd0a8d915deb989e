#!/usr/bin/env bash
# Takes the pictures of docs/screenshots/ from seeded sessions in the window under Xvfb, at
# 960 x 540, 0.05 s a frame, with --screenshot-every 0.5. Every session starts on a set day
# (--date), so that the live operations of the local server's calendar are the same whenever the
# script runs: 4 January 2027 brings the box event with its boss challenge and the crossbow's
# first weeks, the 14th the rank event and the crossbow's last weeks, the 24th the battle pass.
#
# The sessions (their scripts in tools/screenshots*.input say what each taps and when):
#   first   a new player on 3 January, played by the automatic player (--battles 1) as a payer, who
#           buys the starter pack: the tutorial guide's typed talk in the battle and the tutorial
#           battle's results (a win);
#   again   the same player the next day, by tools/screenshots.input: the splash menu, the
#           language chooser, the day's login bonus, the special offer of the day, the world map, a
#           mission's panel, the equip screen, a battle with the zombies come close and the pause;
#   shop    the same returning player, by tools/screenshots-shop.input: the weapon shop;
#   bank    the seasoned player (tests/fixtures/seasoned-player), by tools/screenshots-bank.input:
#           the bank's seven tabs (the skin tab on the P90), the weapon shop on a gun and its skins;
#   screens the seasoned player by tools/screenshots-screens.input: the map's screens, each
#           closed by the back key (the casino, the quests with their rank, the awards, the
#           options, the friends, free cash, the item-collection event, the box event and its
#           rules, the boss challenge, the recommended pack, the endless and challenge points);
#   rank    the seasoned player on the 14th, by tools/screenshots-events.input: the rank event;
#   pass    the seasoned player on the 24th, by tools/screenshots-events.input: the battle pass,
#           with the info that opens over it and without, its upgrade and its more tiers;
#   loss    the seasoned player by tools/screenshots-loss.input: a battle it loses, with the revive
#           dialog, the rewarded video's count-down (an ad covers the game in the pictures as in
#           the window) and the lost battle's results;
#   quests  the seasoned player under the live-event server, by tools/screenshots-quests.input:
#           the quest screen's rank, daily and event tabs;
#   bow12   the seasoned player, its country known (--ip-country: the crossbow weeks open only
#           for a known country), by tools/screenshots-crossbow.input: the crossbow screen's tiles
#           and the views of weeks 1 and 2;
#   bow34   the same on the 14th: the views of weeks 3 (the gacha boxes) and 4 (the bullseye).
#
# Pictures are picked by what the session printed, not by their numbers: a pick names a line of
# the session's output (a screen opened, a message box, a screen shown...) and takes the last
# picture written before the player's next tap or key after it, when the screen has settled; or,
# for a screen that changes by itself (a count-down, a battle), the Nth picture after the line.
# A pick whose line never came is told at the end and the script then fails (the picture already
# in docs/screenshots/ is kept). At most two sessions run at once. Usage:
#   tools/take_screenshots.sh [path of standpoint]
# (default build/ci/app/standpoint; build/bench/app/standpoint takes them far sooner). With
# KEEP=DIR (a new or empty folder) the sessions' pictures and output are kept in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ci/app/standpoint}
if [[ -n ${KEEP:-} ]]; then
    work=$KEEP
    if [[ -e $work && -n $(ls -A "$work") ]]; then
        echo "take_screenshots: KEEP=$work is not an empty folder" >&2
        exit 2
    fi
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

box_day=2027-01-04
rank_day=2027-01-14
pass_day=2027-01-24

run() {
    # A session that names no country plays a phone whose country is not known (the crossbow weeks
    # stay shut), the path its input script was written for; bow12 and bow34 name theirs.
    local country=(--ip-country none)
    case " $* " in *" --ip-country "*) country=() ;; esac
    # Leaks in the display's own libraries are not the game's.
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --window --size 960x540 --seed 7 \
        --dt 0.05 "${country[@]}" "$@"
}
session() { # NAME DATA-FOLDER OPTIONS...: a session with its pictures in $work/NAME
    local name=$1 data=$2
    shift 2
    run --data-dir "$data" --screenshot-every 0.5 "$work/$name" "$@" > "$work/$name.log" 2>&1 ||
        echo "take_screenshots: the session $name ended with status $? (see its output)" >&2
}
seasoned() { # NAME OPTIONS...: the seasoned player's session, in a copy of its saved game
    local name=$1
    shift
    cp -r tests/fixtures/seasoned-player "$work/$name-data"
    session "$name" "$work/$name-data" "$@"
}

# Two at a time: the new player and its returning sessions one after the other, beside the
# seasoned player's sessions.
(
    session first "$work/data" --date 2027-01-03 --battles 1 --player-kind payer
    cp -r "$work/data" "$work/again-data"
    session again "$work/again-data" --date "$box_day" --frames 1860 --input tools/screenshots.input
    cp -r "$work/data" "$work/shop-data"
    session shop "$work/shop-data" --date "$box_day" --frames 500 --input tools/screenshots-shop.input
    seasoned quests --date "$box_day" --frames 660 --server-scenario live-event --input tools/screenshots-quests.input
    seasoned bow12 --date "$box_day" --ip-country US --frames 1060 --input tools/screenshots-crossbow.input
    seasoned bow34 --date "$rank_day" --ip-country US --frames 1060 --input tools/screenshots-crossbow.input
) &
(
    seasoned screens --date "$box_day" --frames 2200 --input tools/screenshots-screens.input
    seasoned bank --date "$box_day" --frames 1100 --input tools/screenshots-bank.input
    seasoned rank --date "$rank_day" --frames 1000 --input tools/screenshots-events.input
    seasoned pass --date "$pass_day" --frames 1000 --input tools/screenshots-events.input
    seasoned loss --date "$box_day" --frames 3100 --input tools/screenshots-loss.input
) &
wait

out=docs/screenshots
mkdir -p "$out"
missing=()
# pick SESSION NAME TEXT [NTH [AFTER]]: the picture of the session once the NTH line holding TEXT
# (default the first) has come: the last one before the next tap or key (or before the next
# screen or box opens over it), or with AFTER the AFTER-th picture after the line.
pick() {
    local session=$1 name=$2 text=$3 nth=${4:-1} after=${5:-}
    local number
    number=$(awk -v text="$text" -v nth="$nth" -v after="$after" '
        function shot(line) { match(line, /screenshot-[0-9]+\.png/); return substr(line, RSTART + 11, RLENGTH - 15) }
        done { next }
        !found && index($0, text) { if (++seen == nth) found = 1; next }
        !found { next }
        /^screenshot .*screenshot-[0-9]+\.png at / {
            last = shot($0); ++count
            if (after != "" && count == after + 0) { print last; done = 1 }
            next
        }
        after == "" && count > 0 && (/^input / || /^screen opened: / || /^message box: /) { print last; done = 1 }
        END { if (!done && found && after == "" && count > 0) print last }
    ' "$work/$session.log")
    if [[ -z $number ]]; then
        missing+=("$name ($session: \"$text\")")
        return
    fi
    cp "$work/$session/screenshot-$number.png" "$out/$name.png"
}
# The frame the program keeps of the session's first battle once a zombie has come close.
battle() {
    if [[ -f $work/$1/battle-01.png ]]; then cp "$work/$1/battle-01.png" "$out/$2.png"; else missing+=("$2 ($1)"); fi
}

pick again splash "screen shown: splash menu"
pick again language-chooser "screen shown: language chooser"
pick again login-bonus "screen opened: DailyBonusGuiController"
pick again special-offer "screen opened: DialogPromoPackController"
pick again world-map "input 18.500 tap-name BtnLater"
pick again mission-panel "input 20.000 tap 243 432"
pick again equip-screen "input 23.000 tap-name BtnStart"
battle again battle
pick again pause "input 90.000 tap-name IGMBtn" 1 4
pick first narrator "screen opened: UiZombie3DController" 1 13
pick first results "screen opened: UIResultControl" 1 20
pick shop shop "screen opened: 0BigShop"
pick bank bank-packs "screen opened: 90BigBank"
pick bank bank-gold "tap-name TabGold"
pick bank bank-cash "tap-name TabCash"
pick bank bank-items "tap-name TabItem"
pick bank bank-boosts "tap-name TabExtra"
pick bank bank-skins "input 39.500 tap 499 409"
pick bank bank-diamonds "tap-name TabDiamond"
pick bank shop-gun "screen opened: 0BigShop"
pick bank shop-skins "tap-name ButtonSkin"
pick screens casino "screen opened: TimingGiftController"
pick screens quests-rank "tap-name RankIcon"
pick screens achievements "screen opened: Achievement"
pick screens options "screen opened: OptionControllerController"
pick screens friends "tap-name 5btnAddFriend"
pick screens free-cash "message box: FREE GOLD"
pick screens item-event "input 60.000 tap 127 383"
pick screens box-event "input 66.000 tap-name EventButton/Btn"
pick screens box-event-info "input 67.500 tap-name BtnInfo"
pick screens boss-challenge "input 72.000 tap-name BossButton/Btn"
pick screens recommended-pack "tap-name BtnRecommendPack"
pick screens endless "input 94.000 tap-name DownloadEndless/BtnDownload"
pick screens challenge "screen opened: GuiChallengeEventController"
pick rank rank-event "tap-name EventButton/Btn"
pick pass battle-pass-info "screen opened: BattlePassEvent"
pick pass battle-pass "input 31.000 key Escape"
pick pass battle-pass-upgrade "input 32.500 tap-name 1BtnUpgrade"
pick pass battle-pass-tiers "input 36.500 tap-name 2BtnMoreTier"
pick quests quests "screen opened: Quest"
pick quests quests-daily "input 25.000 tap 345 495"
pick quests quests-event "input 28.000 tap 510 495"
pick bow12 crossbow "input 32.000 tap-name CrossBowButton/Btn"
pick bow12 crossbow-week1 "input 36.000 tap-name Tile0"
pick bow12 crossbow-week2 "input 43.000 tap-name Tile1"
pick bow34 crossbow-week3 "input 36.000 tap-name Tile0"
pick bow34 crossbow-week4 "input 43.000 tap-name Tile1"
pick loss revive "screen opened: ReviveUIController"
pick loss video-countdown "message box: NOTICE: Game paused" 1 3
pick loss results-loss "screen opened: UIResultControl" 1 14
ls -l "$out"
if ((${#missing[@]})); then
    printf 'take_screenshots: no picture of %s\n' "${missing[@]}" >&2
    exit 1
fi
