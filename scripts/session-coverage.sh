#!/usr/bin/env bash
# scripts/session-coverage.sh: builds the program with gcov's coverage counters (build/coverage, a
# debug build at -O0 without sanitizers or tests) and measures the share of game/'s lines and
# functions that sessions of it enter, per folder of game/ and per top folder. JOBS sets the
# build's parallelism (default 3). MODE chooses what is played:
#
# MODE=first-day (the default) plays what a person meets who starts the program: the run with no
# options on a new player's data folder (a fresh seed, printed by the program, unless SEED gives
# one; the default server scenario, whose calendar runs the day's timed event, by DATE when given as
# YYYY-MM-DD, else today's), then its table; then, on counters set back to nothing, the same with
# --battles LONG_BATTLES (default 40: a longer life, ten battles a day, back after a night and then
# after ten days each time to the calendar's next periods; frames of LONG_DT seconds, default 0.1, as the
# seeded sessions' tests play it, where the program's own are 1/60) and its table. Their output is kept in
# build/coverage/session-default.log and session-default-<LONG_BATTLES>.log.
#
# MODE=wide [BATTLES] [SEED] plays the wider set: a seeded unattended session of BATTLES battles
# (default 14, seed 21), with frames of 0.1 s, on a fresh data folder for each server scenario, and
# the sessions below from saved games and scenarios, all on the same counters, then one table.
# SCENARIO names what the embedded game server answers, a list of scenarios played one
# session each on the same counters (default "live-event battle-pass rank-event": the box event, the
# battle-pass event and the rank event, with the crossbow mini-event beside them, so the sessions meet
# the event screens too). Then a third session on the same counters starts from a seasoned player's saved game
# (a copy of tests/fixtures/seasoned-player: the campaign won to battle 20, rank 12 with challenge
# mode on, grenades, aid kits, gold, diamonds, the crossbow in the second slot, an item-collection
# event, tokens for the box event's silver crate) in a known country (--ip-country VN), under the
# live-event scenario: it meets what a new player's first battles never reach (the crossbow weeks,
# the later campaign's bosses, the endless mode, the event's boss challenge, challenge mode, the
# silver crate). SEASONED_SCENARIO names its
# scenario (empty: no such session). Each session's own output is kept in
# build/coverage/session-<scenario>.log (session-seasoned-<scenario>.log for the third).
# Then the same saved game plays one more session on the same counters for each scenario of
# SEASONED_EVENT_SCENARIOS (default "rank-event battle-pass offers"; empty: none): under rank-event the
# rank event (St Patrick's, form 2) with the crossbow's weeks 3 (its gacha boxes) and 4 (the
# bullseye), under battle-pass the pass's tiers bought with the saved game's diamonds, under offers the
# server's special offers to a player with money to spend; the saved
# game's rank opens challenge mode and its item-collection event runs in every seasoned session.
# Then a session on the same counters, a new player under the offers scenario (the live event's answers with the
# server's special offers of both forms and the static selling switched on), with its own seed (default
# 23): the popup queue brings up the starter pack and the special offers, which the player reads and turns
# down, the bank's pack tab lists them, and the seed's other path meets what seed 21's does not. OFFERS_SEED
# names its seed (empty: no such session); its output is build/coverage/session-offers-<seed>.log.
# Then a session, in the same country, starts from a late
# player's saved game (a copy of tests/fixtures/late-player: rank 14, the campaign won to battle 25,
# the map offering the later bosses' battles 26-31, the AC12 that aims itself and the Sound Breaker's
# shock wave in hand) with the developer tools on (--developer-tools): it meets the campaign's later
# bosses and their zombies, and its player
# opens the sniper battle from the developer panel. LATE_SCENARIO names its scenarios, one session
# each (default "live-event rank-event battle-pass"; empty: no such session). Their output is kept in
# build/coverage/session-late-<scenario>.log.
# Then a session on the same counters, a new player's again, under the scenario
# another-device, whose server holds the player's profile from another phone (the seasoned
# player's): its sign-in finds that copy, the sync dialog puts it beside the phone's profile and the
# player keeps one of them as the seed says, and later takes the server's copy back, which restarts
# the game on it (besides the friends screen's social log-in that every session meets).
# Then the seasoned player's saved game plays SHAPE_BATTLES battles (default 4) under battle-pass on
# each screen size of SHAPES (default "1024x768 2436x1125": a 4:3 tablet and a tall phone with a
# notch; empty: none), whose screens lay themselves out for that shape as they are built; the
# output is build/coverage/session-shape-<size>.log.
# SYNC_SCENARIO names its scenario (empty: no such session); its output is
# build/coverage/session-sync-<scenario>.log.
# Then the fourteen-battle sessions again with each seed of EXTRA_SEEDS (default "22 26"; the offers
# session with the seed plus 2; empty: none), their logs named session-...-<seed>.log.
# Then the late player's sessions again with each seed of LATE_EXTRA_SEEDS (default 23; empty: none).
# Last, the seasoned player's saved game plays AD_BATTLES battles (default 6) with seed AD_SEED
# (default 25) under live-event with an ad network that answers each ad another way (AD_NETWORK,
# default unreliable: videos left half-way or failing to show, interstitials with no fill; another
# of --ad-network's scripts, or empty: no such session); its output is
# build/coverage/session-ads-<network>.log.
# SESSIONS runs that many sessions at once (default 1, one after another; the counters add up
# either way, and each session's lines are printed once it is over).
set -euo pipefail
mode=${MODE:-first-day}
case "$mode" in
first-day | wide) ;;
*)
    echo "MODE is first-day or wide, not $mode" >&2
    exit 2
    ;;
esac
battles=${1:-14}
seed=${2:-21}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/coverage"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSP_BUILD_TESTS=OFF -DSP_SANITIZE=OFF \
    -DBUILD_SHARED_LIBS=ON "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g0" "-DCMAKE_CXX_FLAGS=--coverage" \
    "-DCMAKE_EXE_LINKER_FLAGS=--coverage" "-DCMAKE_SHARED_LINKER_FLAGS=--coverage" >/dev/null
cmake --build "$build" -j"${JOBS:-3}" --target standpoint
find "$build" -name '*.gcda' -delete
status=0
sessions=${SESSIONS:-1}
started=0
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# play LOG SEED SCENARIO FIXTURE WHAT [OPTION...]: one seeded session on a fresh data folder (a copy of
# the saved game FIXTURE, when one is named), its output kept in build/coverage/LOG.
play_one() {
    local log="$build/$1" seed="$2" scenario="$3" fixture="$4" what="$5" data run=0
    shift 5
    data=$(mktemp -d)
    [ -z "$fixture" ] || cp "$root/tests/fixtures/$fixture/settings.db" "$data/"
    "$build/app/standpoint" --battles "$battles" --seed "$seed" --dt 0.1 --data-dir "$data" --log-level warning \
        --server-scenario "$scenario" "$@" >"$log" 2>&1 || run=$?
    rm -rf "$data"
    grep -E '^(session|ledger|error)' "$log" | tail -n 12 || true
    echo "session: exit status $run, $battles battles, seed $seed, server scenario $scenario$what"
    return "$run"
}
play() {
    if [ "$sessions" -le 1 ]; then
        play_one "$@" || status=$?
        return
    fi
    while [ "$(jobs -rp | wc -l)" -ge "$sessions" ]; do
        wait -n || true
    done
    started=$((started + 1))
    local out="$results/$(printf '%03d' "$started")"
    ( if play_one "$@" >"$out.txt" 2>&1; then echo 0; else echo $?; fi >"$out.status" ) &
}
# sessions SEED OFFERS_SEED SUFFIX: the fourteen-battle sessions above with that seed (the offers
# session with its own), their logs named with the suffix.
sessions() {
    local scenario seasoned event late sync
    for scenario in ${SCENARIO:-live-event battle-pass rank-event}; do
        play "session-$scenario$3.log" "$1" "$scenario" "" ""
    done
    seasoned=${SEASONED_SCENARIO-live-event}
    if [ -n "$seasoned" ]; then
        play "session-seasoned-$seasoned$3.log" "$1" "$seasoned" seasoned-player ", the seasoned player's saved game" \
            --ip-country VN
    fi
    for event in ${SEASONED_EVENT_SCENARIOS-rank-event battle-pass offers}; do
        play "session-seasoned-$event$3.log" "$1" "$event" seasoned-player ", the seasoned player's saved game" \
            --ip-country VN
    done
    if [ -n "$2" ]; then
        play "session-offers-$2.log" "$2" offers "" ""
    fi
    for late in ${LATE_SCENARIO-live-event rank-event battle-pass}; do
        play "session-late-$late$3.log" "$1" "$late" late-player ", the late player's saved game" \
            --ip-country VN --developer-tools
    done
    sync=${SYNC_SCENARIO-another-device}
    if [ -n "$sync" ]; then
        play "session-sync-$sync$3.log" "$1" "$sync" "" " (another device's copy)"
    fi
}
# first_day LOG [OPTION...]: the program as a person starts it, on a new player's data folder, then
# the table of what it entered; the counters start from nothing.
first_day() {
    local log="$build/$1" data run=0
    shift
    find "$build" -name '*.gcda' -delete
    data=$(mktemp -d)
    "$build/app/standpoint" --data-dir "$data" --log-level warning ${SEED:+--seed "$SEED"} ${DATE:+--date "$DATE"} \
        "$@" >"$log" 2>&1 || run=$?
    rm -rf "$data"
    grep -E '^(session: (met|the player is|[0-9]+ battles|shots)|ledger|error)' "$log" | tail -n 16 || true
    echo "session: exit status $run, the run with ${*:-no options}${SEED:+, seed $SEED}"
    python3 "$root/scripts/coverage_table.py" "$build" "$root"
    [ "$run" -eq 0 ] || status=$run
}
if [ "$mode" = first-day ]; then
    long=${LONG_BATTLES:-40}
    first_day session-default.log
    echo
    first_day "session-default-$long.log" --battles "$long" --dt "${LONG_DT:-0.1}"
    exit "$status"
fi
sessions "$seed" "${OFFERS_SEED-23}" ""
# The same sessions once more for each seed of EXTRA_SEEDS (default "22 26"; empty: none), the offers
# session with the seed plus 2: other seeds' paths meet what the first one's miss.
for extra in ${EXTRA_SEEDS-22 26}; do
    sessions "$extra" "$((extra + 2))" "-$extra"
done
# The late player's sessions once more for each seed of LATE_EXTRA_SEEDS (default 23; empty: none):
# its saved game is the one that carries the later bosses' guns, and a third seed meets more of them.
for extra in ${LATE_EXTRA_SEEDS-23}; do
    for late in ${LATE_SCENARIO-live-event rank-event battle-pass}; do
        play "session-late-$late-$extra.log" "$extra" "$late" late-player ", the late player's saved game" \
            --ip-country VN --developer-tools
    done
done
for size in ${SHAPES-1024x768 2436x1125}; do
    battles=${SHAPE_BATTLES:-4} play "session-shape-$size.log" "$seed" battle-pass seasoned-player \
        ", the seasoned player's saved game on a $size screen" --ip-country VN --size "$size"
done
ads=${AD_NETWORK-unreliable}
if [ -n "$ads" ]; then
    battles=${AD_BATTLES:-6} play "session-ads-$ads.log" "${AD_SEED:-25}" live-event seasoned-player \
        ", the seasoned player's saved game with the $ads ad network" --ip-country VN --ad-network "$ads"
fi
wait
for out in "$results"/*.txt; do
    [ -e "$out" ] || continue
    cat "$out"
    run=$(cat "${out%.txt}.status")
    [ "$run" -eq 0 ] || status=$run
done
python3 "$root/scripts/coverage_table.py" "$build" "$root"
exit "$status"
