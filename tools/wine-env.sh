# Sourced by the scripts: a private Wine prefix for the build tree and, when asked,
# a private Xvfb. Everything started here is stopped by wine_env_stop (set as a trap).
: "${build:?}"
export WINEPREFIX="${WINEPREFIX_OVERRIDE:-$build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32

_xvfb_pids=()
_slot_prefixes=()

# Starts an Xvfb on a display number that Xvfb picks itself among the free ones (no race with
# other Xvfbs starting at the same time) and sets _xvfb_display to it.
_wine_env_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  _xvfb_pids+=($!)
  local n=""
  for _ in $(seq 100); do
    n=$(tr -dc 0-9 <"$fd_file")
    [ -n "$n" ] && [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  rm -f "$fd_file"
  [ -n "$n" ] || { echo "wine-env: Xvfb did not start" >&2; return 1; }
  _xvfb_display=":$n"
}

# Starts an Xvfb on a free display number and exports DISPLAY.
wine_env_start_xvfb() {
  _wine_env_xvfb
  export DISPLAY=$_xvfb_display
}

# Creates the prefix once per build tree.
wine_env_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    # Courier New, the editor's default font, is missing here: its metric twin stands in.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f \
      >/dev/null 2>&1 || true
    wineserver -w
  fi
  # Wine draws the caption buttons with glyphs of its Marlett font, which it does not find in
  # its own font folder here: without it they show as "0 1 r". A copy in the prefix's font
  # folder is found.
  # A program without a manifest shows the classic look on the systems it was made for, not
  # Wine's default "Light" theme: no visual theme (set once; the server is let go again).
  if ! grep -q '^"ThemeActive"="0"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    local theme='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
    wine reg add "$theme" /v ThemeActive /d 0 /f >/dev/null 2>&1 || true
    wine reg add "$theme" /v DllName /d "" /f >/dev/null 2>&1 || true
    wineserver -w
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -f /usr/share/wine/fonts/marlett.ttf ] && [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ]; then
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  fi
}

# Test set-up of the prefix, made once before it is copied into the slots: windows left
# unmanaged so that dialogs open and close without waiting for a window manager. Only for the
# test prefix.
wine_env_for_tests() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  wineserver -w
}

# Starts N test slots under the folder $1: slot i has its own Xvfb (its display, ":<n>", in
# $1/i/display) and its own copy of the finished prefix $WINEPREFIX in $1/i/prefix, made fresh on
# every run, with its own persistent wineserver. Writes the file of resources
# that ctest hands out, $1/resources.json, with one "slot" per slot.
wine_env_start_slots() {
  local root=$1 n=$2 i pids=()
  rm -rf "$root"
  mkdir -p "$root"
  for ((i = 0; i < n; i++)); do
    mkdir -p "$root/$i"
    cp -a "$WINEPREFIX" "$root/$i/prefix" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p"; done
  pids=()
  local slots_json='{"version": {"major": 1, "minor": 0}, "local": [{"slot": ['
  for ((i = 0; i < n; i++)); do
    _wine_env_xvfb
    echo "$_xvfb_display" >"$root/$i/display"
    _slot_prefixes+=("$root/$i/prefix")
    DISPLAY=$_xvfb_display WINEPREFIX="$root/$i/prefix" wineserver -p
    # Wine's background processes start with the first program; started here, they do not hold
    # a test's output open after it ends. They take the slot's display (the clipboard's owner
    # among them).
    DISPLAY=$_xvfb_display WINEPREFIX="$root/$i/prefix" wine reg query 'HKCU\Software\Wine' </dev/null >/dev/null 2>&1 &
    pids+=($!)
    if [ "$i" -gt 0 ]; then slots_json+=', '; fi
    slots_json+="{\"id\": \"$i\", \"slots\": 1}"
  done
  for p in "${pids[@]}"; do wait "$p" || true; done
  echo "$slots_json]}]}" >"$root/resources.json"
}

wine_env_stop() {
  local p
  for p in "${_slot_prefixes[@]}"; do WINEPREFIX="$p" wineserver -k >/dev/null 2>&1 || true; done
  wineserver -k >/dev/null 2>&1 || true
  for p in "${_xvfb_pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
}
