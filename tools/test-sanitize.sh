#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there, so
# that neither a compiler other than g++ nor a memory fault or undefined
# behaviour slips through: the test that runs into one fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh clang libclang-rt-14-dev

build=build-asan
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS=$flags" -DZAV_BUILD_BENCHMARKS=OFF -DZAV_BUILD_FUZZERS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# Leak checking stays on: Qt, fontconfig, the sound plugins and the voice
# leave nothing behind that LeakSanitizer reports in this suite, so a leak it
# finds is worth a look. Our globals are built before main, hence the
# initialisation-order check. Stack traces make an undefined-behaviour report
# usable.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
