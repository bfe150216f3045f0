#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into a directory of their own and runs each for a fixed
# time, a few at a time, each from its seeds (fuzz/corpus) and every input that ever misled a
# reader (tests/data/malformed), growing a fresh work corpus that is thrown away afterwards.
# Fails when any of them finds a crash, a broken check, a leak or a hang; the input that did it is
# kept in OUT_DIR (default build-fuzz/crashes), to go into tests/data/malformed once the reader is
# mended.
#   fuzz.sh [BUILD_DIR]
# OROVIA_FUZZ_SECONDS (default 60) is each run's time, OROVIA_FUZZ_JOBS (default: the processors)
# how many run at once, OROVIA_FUZZ_OUT where crashing inputs go.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-fuzz}
seconds=${OROVIA_FUZZ_SECONDS:-60}
jobs=${OROVIA_FUZZ_JOBS:-$(nproc)}
out=${OROVIA_FUZZ_OUT:-$dir/crashes}
fuzzers=(decode_fuzzer sheet_fuzzer encode_fuzzer city_fuzzer places_fuzzer settings_fuzzer
         palette_fuzzer relief_fuzzer help_fuzzer track_fuzzer)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$dir" "${launcher[@]}" -DCMAKE_CXX_COMPILER=clang++ -DOROVIA_FUZZ=ON \
    -DOROVIA_BUILD_TOOLS=OFF -DOROVIA_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target "${fuzzers[@]}"

# Leaks count, but for what system libraries keep by design.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/sanitizers/lsan.supp}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one fuzzer for the time given; its output goes to a log printed only when it fails.
run_one() {
    local fuzzer=$1 seeds=()
    local corpus=$work/$fuzzer log=$work/$fuzzer.log
    local own=$top/fuzz/corpus/${fuzzer%_fuzzer}
    [ -d "$own" ] && seeds+=("$own")
    seeds+=("$top/tests/data/malformed")
    mkdir -p "$corpus"
    # A single input that takes more than 10 s is a hang; one over 2 GB a runaway allocation.
    if "$dir/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/$fuzzer-" "$corpus" "${seeds[@]}" \
        >"$log" 2>&1; then
        echo "$fuzzer: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
            grep -o '[0-9]*$') inputs in ${seconds} s, nothing found"
        return 0
    fi
    echo "$fuzzer FAILED; the input is kept in $out:" >&2
    grep -v -E '^#[0-9]+[[:space:]]' "$log" | tail -n 60 >&2  # the report, without the progress
    return 1
}

echo "Fuzzing each of ${#fuzzers[@]} targets for $seconds s, $jobs at a time"
failed=0
running=0
for fuzzer in "${fuzzers[@]}"; do
    run_one "$fuzzer" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
[ "$failed" -eq 0 ] || { echo "a fuzzer found a fault" >&2; exit 1; }
