#!/usr/bin/env bash
# Fetches the spelling library's source (Debian's hunspell source package), checks the source
# tarball against the checksum pinned here and unpacks it into the build tree, where the engine's
# CMake build finds it. Runs again as a no-op.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VERBIX_BUILD:-$root/build}
version=1.7.1
orig=hunspell_${version}.orig.tar.gz
sha256=b2d9c5369c2cc7f321cb5983fda2dbf007dce3d9e17519746840a6f0c4bf7444
dest=$build/third_party
src=$dest/hunspell-$version

[ -f "$src/.verbix-unpacked" ] && exit 0

mkdir -p "$dest/download"
cd "$dest/download"
if [ ! -f "$orig" ] || ! echo "$sha256  $orig" | sha256sum -c --status; then
  echo "fetch-hunspell: downloading the hunspell $version source package"
  . "$root/tools/apt-source.sh"
  apt_need_sources
  rm -f hunspell_*
  apt-get source --download-only "hunspell=$version-1" >/dev/null 2>&1 ||
    apt-get source --download-only hunspell >/dev/null
  # The tarball must be the one the .dsc names and the one pinned here.
  grep -q " $sha256 [0-9]* $orig\$" hunspell_"$version"-*.dsc || {
    echo "fetch-hunspell: the source package's .dsc does not list $orig with the pinned checksum" >&2
    exit 1; }
  echo "$sha256  $orig" | sha256sum -c --status || {
    echo "fetch-hunspell: checksum mismatch for $orig" >&2; exit 1; }
fi
rm -rf "$src"
tar -xzf "$orig" -C "$dest"
touch "$src/.verbix-unpacked"
