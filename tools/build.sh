#!/usr/bin/env bash
# Installs what is missing and builds into build/: everything, or only the
# targets named (tools/run.sh builds just the program it starts, which
# brings the modules it loads along).
#   tools/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# In CI (CI=true, as .ci/run sets) warnings are errors and the benchmarks,
# never run there, are built so that they keep compiling.
ci=()
[ "${CI:-}" != true ] || ci=(-DZAV_WERROR=ON -DZAV_BUILD_BENCHMARKS=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ci[@]}" >/dev/null
cmake --build build -j"$(nproc)" ${1:+--target "$@"}
