#!/usr/bin/env bash
# Fetches the spelling library's source (Debian's hunspell source package) and the US English
# dictionary package, checks the source tarball against the checksum pinned here and unpacks it
# into the build tree, where the engine's CMake build finds it. Runs again as a no-op.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VERBIX_BUILD:-$root/build}
version=1.7.1
orig=hunspell_${version}.orig.tar.gz
sha256=b2d9c5369c2cc7f321cb5983fda2dbf007dce3d9e17519746840a6f0c4bf7444
dest=$build/third_party
src=$dest/hunspell-$version

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

if ! dpkg-query -W -f='${Status}' hunspell-en-us 2>/dev/null | grep -q 'install ok installed'; then
  echo "fetch-hunspell: installing hunspell-en-us"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends hunspell-en-us >/dev/null
fi

[ -f "$src/.verbix-unpacked" ] && exit 0

mkdir -p "$dest/download"
cd "$dest/download"
if [ ! -f "$orig" ] || ! echo "$sha256  $orig" | sha256sum -c --status; then
  echo "fetch-hunspell: downloading the hunspell $version source package"
  list=/etc/apt/sources.list.d/verbix-hunspell-src.sources
  if [ ! -f "$list" ]; then
    # A source entry for the configured Debian mirror, in a file of its own.
    uri=$(sed -n 's/^URIs: *\(http[^ ]*debian\)\/*$/\1/p' /etc/apt/sources.list.d/debian.sources \
            2>/dev/null | head -n 1)
    [ -n "$uri" ] || uri=http://deb.debian.org/debian
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
      "$uri" /usr/share/keyrings/debian-archive-keyring.gpg | $sudo tee "$list" >/dev/null
  fi
  $sudo apt-get update -qq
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
