#!/usr/bin/env bash
# Draws the preloader's icon (16 colours, 32x32 and 16x16) with ImageMagick and writes
# preloader.ico beside this script. The .ico file is committed; run this again only to change it.
set -euo pipefail
cd "$(dirname "$0")"
convert=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A stack of three library blocks with a green arrow: libraries held ready.
$convert -size 32x32 xc:none -stroke '#2e3436' \
  -fill '#729fcf' -draw 'rectangle 3,21 22,28' \
  -fill '#ad7fa8' -draw 'rectangle 3,12 22,19' \
  -fill '#fcaf3e' -draw 'rectangle 3,3 22,10' \
  -fill '#4e9a06' -stroke '#4e9a06' -draw 'polygon 26,4 30,10 27,10 27,26 25,26 25,10 22,10' \
  "$tmp/p.png"
$convert "$tmp/p.png" -resize 16x16 "$tmp/ps.png"
$convert "$tmp/p.png" "$tmp/ps.png" -colors 16 preloader.ico
