#!/usr/bin/env bash
# Runs every test program of a build folder whole, its tests in a shuffled order, so that a test
# that only passes in a fresh process (it leans on what an earlier test left, or leaves something
# behind) fails here. CTest runs each test in a process of its own and never sees that.
#
#   [SHUFFLE_SKIP="program ..."] scripts/shuffled-tests.sh BUILD_DIR [SEED]
#
# The seed (printed; random when not given) is GoogleTest's --gtest_random_seed, so a failing
# order can be run again with the same seed. A program with many tests is cut into shards that
# run side by side, each shard still many tests in one process.
set -euo pipefail
build=${1:?usage: scripts/shuffled-tests.sh BUILD_DIR [SEED]}
seed=${2:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
cd "$(dirname "$0")/.."

# SHUFFLE_SKIP names programs (space-separated) left out of the shuffled runs.
programs=$(ctest --test-dir "$build" --show-only=json-v1 | SHUFFLE_SKIP="${SHUFFLE_SKIP:-}" python3 -c '
import json, os, sys, collections
skip = set(os.environ["SHUFFLE_SKIP"].split())
count = collections.Counter()
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    if command and command[0].endswith("_tests") and os.path.basename(command[0]) not in skip:
        count[command[0]] += 1
for program, tests in sorted(count.items()):
    print(program, tests)
')

log_dir=$(mktemp -d)
trap 'rm -rf "$log_dir"' EXIT
list=()
while read -r program tests; do
    shards=$(( (tests + 11) / 12 ))
    [ "$shards" -gt 8 ] && shards=8
    for ((shard = 0; shard < shards; shard++)); do
        list+=("$program $shards $shard")
    done
done <<< "$programs"

echo "shuffled runs: ${#list[@]} processes of $(wc -l <<< "$programs") programs, seed $seed"
run_one() {
    local program=$1 shards=$2 shard=$3 seed=$4 log_dir=$5
    local log="$log_dir/$(basename "$program")-$shard.log"
    if GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
        "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$log" 2>&1; then
        rm -f "$log"
    else
        echo "FAILED: $(basename "$program") shard $shard of $shards (seed $seed)"
    fi
}
export -f run_one
failed=$(printf '%s\n' "${list[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_one $0 $1 $2 '"$seed $log_dir" || true)
if [ -n "$failed" ]; then
    echo "$failed"
    for log in "$log_dir"/*.log; do
        echo "---- $(basename "$log")"
        grep -E '^\[  FAILED  \]|Failure|error:|ERROR: AddressSanitizer' "$log" | head -n 40 || tail -n 40 "$log"
    done
    echo "shuffled runs: $(grep -c FAILED <<< "$failed") of ${#list[@]} processes failed (seed $seed)"
    exit 1
fi
echo "shuffled runs: all ${#list[@]} processes passed (seed $seed)"
