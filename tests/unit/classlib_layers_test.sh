#!/bin/sh
# Keeps the class library's layers in order: every header and source lives in one layer
# folder, and includes only from its own layer or from a lower one:
#   core < window < dialogs < docview < bars < print < inet
# The umbrella classlib.h and the resource ids classlibres.h sit beside the folders; no file
# of the library includes the umbrella. File names are unique across the folders (they are
# included by name alone). Usage: classlib_layers_test.sh <platform/classlib>
set -u
lib=${1:?usage: classlib_layers_test.sh <class library folder>}
layers="core window dialogs docview bars print inet"
fail=0

rank_of() {
  n=0
  for l in $layers; do
    [ "$l" = "$1" ] && { echo $n; return; }
    n=$((n + 1))
  done
  echo -1
}

# name -> layer of every file in a layer folder; the two files at the top form the ground.
index=$(mktemp)
trap 'rm -f "$index"' EXIT
for f in "$lib"/*.h "$lib"/*.cpp; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  case $name in
    classlib.h) echo "$name umbrella" >>"$index" ;;
    classlibres.h) echo "$name ground" >>"$index" ;;
    *) echo "FAIL: $name lies outside the layer folders"; fail=1 ;;
  esac
done
for d in "$lib"/*/; do
  layer=$(basename "$d")
  if [ "$(rank_of "$layer")" -lt 0 ]; then echo "FAIL: $layer/ is no layer of the library"; fail=1; continue; fi
  for f in "$d"*.h "$d"*.cpp; do
    [ -e "$f" ] && echo "$(basename "$f") $layer" >>"$index"
  done
done
dups=$(awk '{print $1}' "$index" | sort | uniq -d)
for name in $dups; do echo "FAIL: $name exists in more than one folder"; fail=1; done

checked=0
for l in $layers; do
  [ -d "$lib/$l" ] || continue
  own=$(rank_of "$l")
  for f in "$lib/$l"/*.h "$lib/$l"/*.cpp; do
    [ -e "$f" ] || continue
    for inc in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f"); do
      name=$(basename "$inc")
      target=$(awk -v n="$name" '$1 == n {print $2; exit}' "$index")
      checked=$((checked + 1))
      case $target in
        "") ;;   # not a file of the library
        ground) ;;
        umbrella) echo "FAIL: $l/$(basename "$f") includes the umbrella $name"; fail=1 ;;
        *)
          if [ "$(rank_of "$target")" -gt "$own" ]; then
            echo "FAIL: $l/$(basename "$f") includes $target/$name from a higher layer"
            fail=1
          fi ;;
      esac
    done
  done
done
[ "$checked" -gt 0 ] || { echo "FAIL: no includes found under $lib"; fail=1; }
[ $fail -eq 0 ] && echo "ok: $checked includes of the class library run downward or within their layer"
exit $fail
