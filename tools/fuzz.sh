#!/usr/bin/env bash
# Builds the list reader's fuzz target with clang and runs it for a while:
#   tools/fuzz.sh [seconds]      (default 60)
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
exec "$build/fuzz/fuzz_listformat" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=200000 -print_final_stats=1 -dict=fuzz/listformat.dict -artifact_prefix="$build/artifacts/" \
    "$build/corpus" fuzz/corpus
