# Sourced by the set-up scripts: the one deb-src entry that the fetch scripts need to download
# Debian source packages, for the machine's own Debian mirror, in a file of its own.
apt_sudo=""
[ "$(id -u)" -eq 0 ] || apt_sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# Adds the entry unless apt already has a source entry, and tells through its status whether it
# added one (so that the caller runs apt-get update once).
apt_add_source_entry() {
  local dir=/etc/apt/sources.list.d f
  # Earlier set-ups wrote one entry per fetch script, the same source twice; one is kept.
  for f in verbix-hunspell-src.sources verbix-flite-src.sources; do
    if [ -f "$dir/$f" ] && [ ! -f "$dir/verbix-src.sources" ]; then
      $apt_sudo mv "$dir/$f" "$dir/verbix-src.sources"
    elif [ -f "$dir/$f" ]; then
      $apt_sudo rm -f "$dir/$f"
    fi
  done
  grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list "$dir"/ && return 1
  local uri keys
  uri=$(sed -n 's/^URIs: *\(http[^ ]*debian\)\/*$/\1/p' "$dir/debian.sources" 2>/dev/null | head -n 1)
  keys=$(sed -n 's/^Signed-By: *//p' "$dir/debian.sources" 2>/dev/null | head -n 1)
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
    "${uri:-http://deb.debian.org/debian}" "${keys:-/usr/share/keyrings/debian-archive-keyring.gpg}" |
    $apt_sudo tee "$dir/verbix-src.sources" >/dev/null
}

# The source entry, with apt's lists brought up to date when it was just added or apt has no
# source index yet.
apt_need_sources() {
  if apt_add_source_entry || ! compgen -G '/var/lib/apt/lists/*_Sources*' >/dev/null; then
    $apt_sudo apt-get update -qq
  fi
}
