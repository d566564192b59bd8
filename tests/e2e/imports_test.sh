#!/bin/sh
# Checks the import tables of the two small programs with objdump:
#   kindlex.exe imports exactly KERNEL32.dll and USER32.dll (no run-time library);
#   Notepad.exe imports no run-time or class library DLL beyond the system's (static run-time):
#   nothing but ADVAPI32, KERNEL32, USER32 and msvcrt.
# Both must be Windows GUI programs. Usage: imports_test.sh <objdump> <kindlex.exe> <Notepad.exe>
set -u
objdump=$1 kindlex=$2 notepad=$3
fail=0

imports() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -f | tr '\n' ' '; }
check_gui() {
  if "$objdump" -p "$1" | grep -q '^Subsystem[[:space:]]*00000002'; then echo "ok: $(basename "$1") is a Windows GUI program"
  else echo "FAIL: $(basename "$1") is not a Windows GUI program"; fail=1; fi
}

got=$(imports "$kindlex")
if [ "$got" = "KERNEL32.dll USER32.dll " ]; then echo "ok: kindlex.exe imports $got"
else echo "FAIL: kindlex.exe imports '$got', expected 'KERNEL32.dll USER32.dll '"; fail=1; fi
check_gui "$kindlex"

got=$(imports "$notepad")
for dll in $got; do
  case $(echo "$dll" | tr 'a-z' 'A-Z') in
    ADVAPI32.DLL|KERNEL32.DLL|USER32.DLL|MSVCRT.DLL) ;;
    *) echo "FAIL: Notepad.exe imports $dll"; fail=1 ;;
  esac
done
[ $fail -eq 0 ] && echo "ok: Notepad.exe imports $got"
check_gui "$notepad"

exit $fail
