#!/usr/bin/env bash
# scripts/session-coverage.sh [BATTLES] [SEED]: builds the program with gcov's coverage counters
# (build/coverage, a debug build without sanitizers or tests), runs a seeded unattended session
# of BATTLES battles (default 14, seed 21) on a fresh data folder for each server scenario and prints the share of lines
# and functions of each game/ folder the session entered. JOBS sets the build's parallelism
# (default 3); SCENARIO names what the embedded game server answers, a list of scenarios played one
# session each on the same counters (default "live-event battle-pass": the box event and then the
# battle-pass event, with the crossbow mini-event beside both, so the sessions meet the event
# screens too). Then a third session on the same counters starts from a seasoned player's saved game
# (a copy of tests/fixtures/seasoned-player: the campaign won to battle 20, rank 3, grenades, aid kits,
# gold, the crossbow in the second slot) in a known country (--ip-country VN), under the live-event
# scenario: it meets what a new player's first battles never reach (the crossbow weeks, the later
# campaign's bosses, the endless mode, the event's boss challenge). SEASONED_SCENARIO names its
# scenario (empty: no such session). Each session's own output is kept in
# build/coverage/session-<scenario>.log (session-seasoned-<scenario>.log for the third).
# Then a fourth session on the same counters, a new player's again, under the scenario
# another-device, whose server holds the player's profile from another phone (the seasoned
# player's): its sign-in finds that copy, the sync dialog puts it beside the phone's profile and the
# player keeps one of them as the seed says, and later takes the server's copy back, which restarts
# the game on it (besides the friends screen's social log-in that every session meets).
# SYNC_SCENARIO names its scenario (empty: no such session); its output is
# build/coverage/session-sync-<scenario>.log.
set -euo pipefail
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
for scenario in ${SCENARIO:-live-event battle-pass}; do
    data=$(mktemp -d)
    log="$build/session-$scenario.log"
    run=0
    "$build/app/standpoint" --battles "$battles" --seed "$seed" --dt 0.1 --data-dir "$data" --log-level warning \
        --server-scenario "$scenario" >"$log" 2>&1 || run=$?
    rm -rf "$data"
    grep -E '^(session|ledger|error)' "$log" | tail -n 12 || true
    echo "session: exit status $run, $battles battles, seed $seed, server scenario $scenario"
    [ "$run" -eq 0 ] || status=$run
done
seasoned=${SEASONED_SCENARIO-live-event}
if [ -n "$seasoned" ]; then
    data=$(mktemp -d)
    log="$build/session-seasoned-$seasoned.log"
    run=0
    cp "$root/tests/fixtures/seasoned-player/settings.db" "$data/"
    "$build/app/standpoint" --battles "$battles" --seed "$seed" --dt 0.1 --data-dir "$data" --log-level warning \
        --server-scenario "$seasoned" --ip-country VN >"$log" 2>&1 || run=$?
    rm -rf "$data"
    grep -E '^(session|ledger|error)' "$log" | tail -n 12 || true
    echo "session: exit status $run, $battles battles, seed $seed, server scenario $seasoned, the seasoned player's saved game"
    [ "$run" -eq 0 ] || status=$run
fi
sync=${SYNC_SCENARIO-another-device}
if [ -n "$sync" ]; then
    data=$(mktemp -d)
    log="$build/session-sync-$sync.log"
    run=0
    "$build/app/standpoint" --battles "$battles" --seed "$seed" --dt 0.1 --data-dir "$data" --log-level warning \
        --server-scenario "$sync" >"$log" 2>&1 || run=$?
    rm -rf "$data"
    grep -E '^(session: (the sync|the server|the game restarted)|ledger|error)' "$log" | tail -n 12 || true
    echo "session: exit status $run, $battles battles, seed $seed, server scenario $sync (another device's copy)"
    [ "$run" -eq 0 ] || status=$run
fi
python3 "$root/scripts/coverage_table.py" "$build" "$root"
exit "$status"
