#!/usr/bin/env bash
# Draws the launcher's two icons (16 colours, 32x32 and 16x16) with ImageMagick and writes
# launcher1.ico and launcher2.ico beside this script. The .ico files are committed; run this
# again only to change the pictures.
set -euo pipefail
cd "$(dirname "$0")"
convert=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# 1: a page of text with a red V, the program's own icon.
$convert -size 32x32 xc:none -fill white -stroke '#404040' -draw 'rectangle 5,1 26,30' \
  -stroke '#3465a4' -draw 'line 8,7 23,7' -draw 'line 8,11 23,11' -draw 'line 8,15 23,15' \
  -draw 'line 8,19 18,19' -fill '#cc0000' -stroke '#cc0000' \
  -draw 'polygon 14,22 17,29 20,22 18,22 17,26 16,22' "$tmp/1.png"
# 2: a yellow note with a folded corner, for documents.
$convert -size 32x32 xc:none -fill '#fce94f' -stroke '#8f5902' \
  -draw 'polygon 4,2 21,2 28,9 28,29 4,29' -fill '#c4a000' -draw 'polygon 21,2 21,9 28,9' \
  -stroke '#204a87' -draw 'line 8,13 24,13' -draw 'line 8,17 24,17' -draw 'line 8,21 24,21' \
  -draw 'line 8,25 17,25' "$tmp/2.png"
for n in 1 2; do
  $convert "$tmp/$n.png" -resize 16x16 "$tmp/${n}s.png"
  $convert "$tmp/$n.png" "$tmp/${n}s.png" -colors 16 "launcher$n.ico"
done
