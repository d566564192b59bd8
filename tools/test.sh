#!/usr/bin/env bash
# Sets up, builds and runs every test (native unit tests, Windows tests under Wine,
# end-to-end tests) through ctest, in a private Wine prefix and a private Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
build=${VERBIX_BUILD:-$root/build}
export WINEPREFIX_OVERRIDE="$build/wineprefix-test"
. "$root/tools/wine-env.sh"
# A tiny file system for the full-disk save scenario, where the machine allows mounting one;
# the scenario skips itself otherwise.
full="$build/fulldisk"
mounted=""
mkdir -p "$full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  mounted=1
  export VERBIX_FULL_DIR="Z:$(printf '%s' "$full" | sed 's|/|\\|g')"
fi
cleanup() {
  wine_env_stop
  if [ -n "$mounted" ]; then umount "$full" || true; fi
}
trap cleanup EXIT
wine_env_start_xvfb
wine_env_prefix
wine_env_for_tests
cd "$build"
ctest --output-on-failure --timeout 600 -j "${VERBIX_TEST_JOBS:-1}" "$@"
