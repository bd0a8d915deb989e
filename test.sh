#!/usr/bin/env bash
# Sets up the machine, builds the debug build with sanitizers and runs every test.
# Under CI (CI=true) warnings are errors. A short fuzz run of the decoders of outside data comes
# before the tests. After CTest's runs (each test in a process of its own), a whole run also runs
# every test program once more, all its tests in one process in a shuffled order with a printed
# seed, so a test that leans on what an earlier one left fails here. Arguments go to CTest; a run
# given some (a -R filter, say) leaves the shuffled runs out.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
preset=debug
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset"
# A short bounded fuzz run of the decoders that read outside data.
FUZZ_TIME=${FUZZ_TIME:-15} scripts/fuzz.sh
jobs=$(nproc 2>/dev/null || echo 4)
ctest --test-dir "build/$preset" --output-on-failure -j "$jobs" "$@"
if [ "$#" -eq 0 ]; then
    # CI shuffles with one known seed, so that its verdict is the same on every run of the same
    # commit; SHUFFLE_SEED picks another (a run outside CI draws one).
    seed=${SHUFFLE_SEED:-}
    [ -z "$seed" ] && [ "${CI:-}" = "true" ] && seed=1
    JOBS=$jobs scripts/shuffled-tests.sh "build/$preset" $seed
fi
