#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang and libFuzzer into build/fuzz and runs each one for a
# bounded time on a small seed corpus. Exits non-zero when a target finds a crash, a leak, a time-
# out or an allocation past the limits; exits 0 with a message when clang or libFuzzer is missing.
#
#   scripts/fuzz.sh                 every target, FUZZ_TIME seconds each (default 20)
#   FUZZ_TIME=300 scripts/fuzz.sh fuzz_fb_decode
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_TIME:-20}
build=build/fuzz

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, fuzzing skipped"
    exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
    echo "fuzz: libFuzzer is not installed (Debian: libclang-rt-dev), fuzzing skipped"
    exit 0
fi

mkdir -p "$build"
log="$build/build.log"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S fuzz -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1 ||
    { cat "$log"; exit 1; }
cmake --build "$build" >>"$log" 2>&1 || { cat "$log"; exit 1; }

# target name, seed folder, dictionary (optional)
targets=(
    "fuzz_fb_decode tests/fixtures/fb -"
    "fuzz_data_table fuzz/seeds/table fuzz/table.dict"
    "fuzz_profile_blob fuzz/seeds/blob -"
)

status=0
for entry in "${targets[@]}"; do
    read -r name seeds dict <<<"$entry"
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    if [ ! -x "$build/$name" ]; then
        echo "fuzz: $name was not built (its sources are missing), skipped"
        continue
    fi
    # A fresh working corpus each run, started from the seeds: runs stay bounded and repeatable.
    corpus="$build/corpus/$name"
    rm -rf "$corpus"
    mkdir -p "$corpus" "$build/artifacts"
    cp "$seeds"/* "$corpus"/ 2>/dev/null || true
    options=(-max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=10 -max_len=65536
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-")
    [ "$dict" != "-" ] && options+=(-dict="$dict")
    echo "fuzz: $name for ${seconds}s"
    if ! "$build/$name" "${options[@]}" "$corpus" >"$build/$name.log" 2>&1; then
        tail -n 60 "$build/$name.log"
        echo "fuzz: $name FAILED (input saved under $build/artifacts/)"
        status=1
    else
        grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$name.log" | tr '\n' ' '
        echo
    fi
done
exit $status
