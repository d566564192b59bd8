#!/usr/bin/env bash
# Sets up, builds and runs every test (native unit tests, Windows tests under Wine,
# end-to-end tests) through ctest. The tests under Wine run in N slots side by side
# (N = VERBIX_TEST_JOBS, by default the number of cores, at most 8): each slot is a private
# Xvfb and a private copy of one finished Wine prefix, and ctest gives every such test one
# slot of its own (tools/wine-slot.sh). VERBIX_TEST_JOBS=1 runs them one at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
build=${VERBIX_BUILD:-$root/build}
jobs=${VERBIX_TEST_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1
[ "$jobs" -le 8 ] || jobs=8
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
trap "exit 143" INT TERM
# The prefix is made once per build tree and never runs a test itself; every run copies it.
wine_env_start_xvfb
wine_env_prefix
wine_env_for_tests
export VERBIX_SLOT_ROOT="$build/slots"
wine_env_start_slots "$VERBIX_SLOT_ROOT" "$jobs"
cd "$build"
ctest --output-on-failure --timeout 600 -j "$jobs" --resource-spec-file "$VERBIX_SLOT_ROOT/resources.json" "$@"
