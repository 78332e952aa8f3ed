#!/usr/bin/env bash
# Builds the list reader's fuzz target with clang and runs it for a while:
#   tools/fuzz.sh [seconds]      (default 60)
# Runs of 300 seconds or more give their last quarter to long inputs, so
# lists at and past the item limit are fuzzed whole.
# Findings go to build-fuzz/artifacts/; new inputs to build-fuzz/corpus/, so
# the seeds in fuzz/corpus/ stay as committed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in
    ''|*[!0-9]*) echo "usage: tools/fuzz.sh [seconds]" >&2; exit 2 ;;
esac

# Fuzzing needs clang and its sanitizer runtimes (so does
# tools/test-sanitize.sh); the ordinary tests do not.
tools/deps.sh clang libclang-rt-14-dev

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZAV_BUILD_TESTS=OFF -DZAV_BUILD_BENCHMARKS=OFF -DZAV_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --target fuzz_listformat

mkdir -p "$build/corpus" "$build/artifacts"
fuzz() {
    "$build/fuzz/fuzz_listformat" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -dict=fuzz/listformat.dict -artifact_prefix="$build/artifacts/" "$@" "$build/corpus" fuzz/corpus
}
# Most of a run reads the seeds at the item limit cut to 16 KiB: whole, each
# run of them takes a tenth of a second. Runs of 300 seconds or more then
# give a quarter to whole lists past the limit (1,251 short items take about
# 180 KB) and room to grow: libFuzzer lets inputs grow only slowly, without
# that control it makes inputs as long as the seeds at once.
long=0
[ "$seconds" -lt 300 ] || long=$((seconds / 4))
fuzz -max_total_time=$((seconds - long)) -max_len=16384
[ "$long" -eq 0 ] || fuzz -max_total_time="$long" -max_len=262144 -len_control=0
