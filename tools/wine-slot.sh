#!/bin/sh
# ctest's emulator for the Windows test programs: runs one under Wine in the display and the
# prefix of the slot that ctest gave the test (tools/test.sh starts the slots under
# VERBIX_SLOT_ROOT). Outside a slot, it runs the program in the environment as it is.
if [ -n "${CTEST_RESOURCE_GROUP_0_SLOT:-}" ] && [ -n "${VERBIX_SLOT_ROOT:-}" ]; then
  # "id:<id>,slots:1"
  id=${CTEST_RESOURCE_GROUP_0_SLOT#id:}
  id=${id%%,*}
  WINEPREFIX="$VERBIX_SLOT_ROOT/$id/prefix"
  DISPLAY=$(cat "$VERBIX_SLOT_ROOT/$id/display") || exit 1
  export WINEPREFIX DISPLAY
fi
exec wine "$@"
