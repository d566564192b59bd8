#!/usr/bin/env bash
# Saves a screenshot of the X display ($DISPLAY) to the given PNG path.
set -euo pipefail
out=${1:-screenshot.png}
import -display "${DISPLAY:?DISPLAY is not set}" -window root "$out"
echo "$out"
