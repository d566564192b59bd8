#!/usr/bin/env bash
# Benchmarks: the line-end conversions natively (MB/s against memcpy), then the editor under
# Wine opening 1 MB and 8 MB files and starting up, against the raw rich edit control and the
# system's own editor. Prints the figures; asserts nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
build=${VERBIX_BUILD:-$root/build}
echo "== conversions (native)"
"$build/native/tests/bench/bench"
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start_xvfb
wine_env_prefix
echo "== editor under Wine"
wine "$build/win/bin/open_bench.exe"
echo "== printing under Wine"
wine "$build/win/bin/print_bench.exe"
