#!/usr/bin/env bash
# Configures and builds both trees: build/win (the Windows programs and their tests,
# cross-compiled) and build/native (the portable logic and its unit tests under the sanitizers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VERBIX_BUILD:-$root/build}
jobs=${VERBIX_JOBS:-$(nproc)}
cmake -S "$root" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$root/tools/mingw32.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/win" -j "$jobs"
if [ "${VERBIX_WIN_ONLY:-0}" != 1 ]; then
  cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build/native" -j "$jobs"
fi
# One test tree over both, so that a single ctest run reports one summary.
printf 'subdirs("native")\nsubdirs("win")\n' > "$build/CTestTestfile.cmake"
