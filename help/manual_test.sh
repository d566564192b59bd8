#!/bin/sh
# Checks the built manual: every menu item and dialog caption of the resources is described in
# it, the compiled help holds every page, and the single page links to no other file.
# Usage: manual_test.sh <res folder> <folder of verbix.htm and verbix.chm> <help sources> [chmls]
res=$1 out=$2 src=$3 chmls=${4:-}
fail=0
page="$out/verbix.htm"
[ -s "$page" ] || { echo "missing $page"; exit 1; }
text=$(sed -e 's/<[^>]*>//g' -e 's/&amp;/\&/g' -e 's/&gt;/>/g' -e 's/&lt;/</g' "$page")
# Captions: MENUITEM and POPUP texts and dialog CAPTIONs, without mnemonics and accelerators.
captions=$(cat "$res"/*.rc | sed -n -e 's/^[[:space:]]*\(MENUITEM\|POPUP\)[[:space:]]*"\([^"]*\)".*/\2/p' \
             -e 's/^CAPTION[[:space:]]*"\([^"]*\)".*/\1/p' | sed -e 's/\\t.*//' -e 's/&//g' | sort -u)
IFS='
'
for c in $captions; do
  case "$c" in ''|[0-9]|[0-9][0-9]) continue ;; esac
  if ! printf '%s' "$text" | grep -qiF -- "$c"; then
    echo "not in the manual: \"$c\""
    fail=1
  fi
done
# The single page links only to its own anchors.
if grep -o 'href="[^"#][^"]*"' "$page" | grep -v 'href="\(http\|https\|mailto\):' ; then
  echo "verbix.htm links to other files"
  fail=1
fi
if [ -n "$chmls" ] && [ -s "$out/verbix.chm" ]; then
  listing=$("$chmls" list "$out/verbix.chm" 2>&1)
  for f in "$src"/*.htm; do
    name=$(basename "$f")
    printf '%s' "$listing" | grep -qF "/$name" || { echo "not in verbix.chm: $name"; fail=1; }
  done
elif [ -n "$chmls" ]; then
  echo "missing $out/verbix.chm"
  fail=1
fi
[ $fail -eq 0 ] && echo "manual complete"
exit $fail
