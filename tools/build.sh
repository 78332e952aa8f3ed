#!/usr/bin/env bash
# Installs what is missing and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# In CI (CI=true, as .ci/run sets) warnings are errors and the benchmarks,
# never run there, are built so that they keep compiling.
ci=()
[ "${CI:-}" != true ] || ci=(-DZAV_WERROR=ON -DZAV_BUILD_BENCHMARKS=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ci[@]}" >/dev/null
cmake --build build -j"$(nproc)"
