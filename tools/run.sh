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
# Without a sound card, Wine's wave output has no device and speech stays greyed (and ALSA
# prints its errors at every start): a null device plays into nothing, as in the tests.
if ! grep -q '^ *[0-9]' /proc/asound/cards 2>/dev/null; then
  export ALSA_CONFIG_PATH="$root/tests/fixtures/speech/alsa-null.conf"
fi
# A default printer that writes every job as a PDF file into the build tree (Wine's PostScript
# driver and ghostscript), so that Page Setup, Print Preview and Print have one.
prints="$build/prints"
add_printer() {
  mkdir -p "$prints"
  if wine "$build/win/bench/pdf_printer.exe" "$(winepath -w "$prints")"; then
    echo "printer: Verbix Test Printer, prints PDF files into $prints"
  else
    echo "printer: could not be set up; the editor runs without one" >&2
  fi
}
if [ -n "${DISPLAY:-}" ]; then
  wine_env_prefix
  add_printer
  # The editor takes a Windows path ("/..." would read as a switch).
  wine "$exe" "$(winepath -w "$sample")"
else
  wine_env_start_xvfb
  wine_env_prefix
  add_printer
  # Nothing draws window frames on the private display: Wine draws them itself when its
  # windows are unmanaged.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  wine "$exe" "$(winepath -w "$sample")" &
  sleep "${VERBIX_SHOT_DELAY:-6}"
  shot="$build/screenshot.png"
  "$root/tools/screenshot.sh" "$shot" >/dev/null
  echo "screenshot: $shot"
fi
