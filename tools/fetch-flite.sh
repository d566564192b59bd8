#!/usr/bin/env bash
# Fetches Flite from Debian's source package, checks the tarball against the pinned checksum,
# patches it for MinGW and builds the libraries that TTSMGR32.DLL links, with the i686 cross
# compiler, into <build>/flite. Nothing of Flite is kept in the repository. A finished build is
# reused as long as the tarball's checksum and our patch are unchanged.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VERBIX_BUILD:-$root/build}
out=$build/flite
version=2.2
tarball=flite_$version.orig.tar.gz
sha256=ab1555fe5adc3f99f1d4a1a0eb1596d329fd6d74f1464a0097c81f53c0cf9e5c
patchfile=$root/platform/ttsmgr/flite-mingw.patch
voices=(usenglish cmulex cmu_us_kal16 cmu_us_slt)
stamp_want="$sha256 $(sha256sum "$patchfile" | cut -d' ' -f1) ${voices[*]}"
if [ -f "$out/stamp" ] && [ "$(cat "$out/stamp")" = "$stamp_want" ]; then exit 0; fi

mkdir -p "$out/download"
cd "$out/download"
if ! echo "$sha256  $tarball" | sha256sum -c --status 2>/dev/null; then
  rm -f "$tarball"
  # apt needs a deb-src entry for the machine's own Debian mirror.
  . "$root/tools/apt-source.sh"
  apt_need_sources
  # The Debian tarball of the package may be missing from the mirror; only the orig tarball
  # is needed, so apt's failure over the rest does not count: the checksum decides.
  apt-get source --download-only -qq flite >/dev/null 2>&1 || true
fi
if ! echo "$sha256  $tarball" | sha256sum -c --status; then
  echo "fetch-flite: $tarball missing or its SHA-256 differs from the pinned value" >&2
  exit 1
fi

rm -rf "$out/src" "$out/lib" "$out/include" "$out/stamp"
mkdir -p "$out/src"
tar -xzf "$tarball" -C "$out/src"
cd "$out/src/flite-$version"
# mmsystem.h cannot be compiled without windows.h before it, which the check does not include;
# the audio is our own, so the header is reported as absent, as the check would find anyway.
./configure --host=i686-w64-mingw32 --with-audio=none ac_cv_header_mmsystem_h=no >/dev/null
sed -i -e 's/i386-mingw32-/i686-w64-mingw32-/g' -e '/^CFLAGS/s/ -shared//' config/config
patch -s -p1 < "$patchfile"
jobs=${VERBIX_JOBS:-2}
make -s -j "$jobs" -C src >/dev/null 2>&1 || make -C src
for v in "${voices[@]}"; do
  make -s -j "$jobs" -C "lang/$v" >/dev/null 2>&1 || make -C "lang/$v"
done
mkdir -p "$out/lib" "$out/include"
cp build/*/lib/*.a "$out/lib/"
cp include/*.h "$out/include/"
for v in "${voices[@]}"; do cp "lang/$v"/*.h "$out/include/" 2>/dev/null || true; done
cp COPYING "$out/COPYING"
echo "$stamp_want" > "$out/stamp"
echo "fetch-flite: Flite $version built in $out"
