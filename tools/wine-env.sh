# Sourced by the scripts: a private Wine prefix for the build tree and, when asked,
# a private Xvfb. Everything started here is stopped by wine_env_stop (set as a trap).
: "${build:?}"
export WINEPREFIX="${WINEPREFIX_OVERRIDE:-$build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
_xvfb_pid=""

# Starts an Xvfb on a free display number and exports DISPLAY.
wine_env_start_xvfb() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  _xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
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

# Test set-up of the prefix: a persistent wineserver (started before anything else, so that
# Wine's background processes do not hold ctest's output open), and windows left unmanaged so
# that dialogs open and close without waiting for a window manager. Only for the test prefix.
wine_env_for_tests() {
  wineserver -p
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$_xvfb_pid" ]; then kill "$_xvfb_pid" 2>/dev/null || true; wait "$_xvfb_pid" 2>/dev/null || true; fi
}
