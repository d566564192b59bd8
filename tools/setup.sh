#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
here=$(dirname "$0")
. "$here/apt-source.sh"
pkgs=(cmake g++ make g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686 googletest
      wine wine32:i386 wine64 xvfb xauth imagemagick x11-utils ghostscript
      fonts-wine fonts-liberation hunspell-en-us patch)
pkgs+=(fp-utils nsis)  # the manual (chmcmd) and the installer (makensis)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "setup: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || $apt_sudo dpkg --add-architecture i386
  # The fetch scripts' source entry goes in first, so that one update serves both.
  apt_add_source_entry || true
  $apt_sudo apt-get update -qq
  $apt_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Third-party sources, fetched from Debian's source packages and checked (cached in build/).
"$here/fetch-hunspell.sh"
"$here/fetch-flite.sh"
