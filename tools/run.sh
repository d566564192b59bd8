#!/usr/bin/env bash
# Sets up, builds and starts the editor under Wine on a sample file. With no X display,
# runs it on a private Xvfb, saves a screenshot, prints its path and stops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
VERBIX_WIN_ONLY=1 "$root/tools/build.sh"
build=${VERBIX_BUILD:-$root/build}
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
sample="$root/tests/fixtures/sample.txt"
exe="$build/win/bin/verbix.exe"
if [ -n "${DISPLAY:-}" ]; then
  wine_env_prefix
  # The editor takes a Windows path ("/..." would read as a switch).
  wine "$exe" "$(winepath -w "$sample")"
else
  wine_env_start_xvfb
  wine_env_prefix
  wine "$exe" "$(winepath -w "$sample")" &
  sleep "${VERBIX_SHOT_DELAY:-6}"
  shot="$build/screenshot.png"
  "$root/tools/screenshot.sh" "$shot" >/dev/null
  echo "screenshot: $shot"
fi
