; The setup program of Verbix. makensis is given VERSION (the release), FILES (an include with
; the File lines), REMOVE (an include with the matching Delete lines) and OUTFILE.
Unicode false
!define WM_CLOSE 0x0010
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Verbix"
!define APPPATH_KEY "Software\Microsoft\Windows\CurrentVersion\App Paths\VERBIX.EXE"

Name "Verbix ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Verbix"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var prefixLength

Section "Verbix"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\Verbix.lnk" "$INSTDIR\verbix.exe"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "Verbix"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "Marrowby"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\verbix.exe"
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
  ; Unquoted: the shell does not find a quoted App Paths value.
  WriteRegStr HKLM "${APPPATH_KEY}" "" "$INSTDIR\verbix.exe"
  WriteRegStr HKLM "${APPPATH_KEY}" "Path" "$WINDIR;$WINDIR\LHSP"
SectionEnd

Function un.onInit
  FindWindow $0 "VerbixNewClass"
  IntCmp $0 0 notRunning
  IfSilent +2
  MessageBox MB_OK|MB_ICONSTOP "Verbix is running. Close it, then uninstall again."
  SetErrorLevel 1
  Quit
notRunning:
FunctionEnd

; $R0 is inside the installation folder: $R1 = 1, else 0.
Function un.IsInside
  StrLen $prefixLength "$INSTDIR\"
  StrCpy $R2 $R0 $prefixLength
  StrCpy $R1 0
  StrCmp $R2 "$INSTDIR\" 0 +2
  StrCpy $R1 1
  ; A quoted command: look past the quote.
  StrCpy $R2 $R0 $prefixLength 1
  StrCmp $R2 "$INSTDIR\" 0 +2
  StrCpy $R1 1
FunctionEnd

; The open (or edit) and print commands of a file class go back to the system's editor, and its
; two Speak verbs go, when they run this installation's program.
!macro un.RevertClass CLASS VERB
  ReadRegStr $R0 HKCR "${CLASS}\shell\${VERB}\command" ""
  Call un.IsInside
  StrCmp $R1 1 0 +2
  WriteRegStr HKCR "${CLASS}\shell\${VERB}\command" "" 'NOTEPAD "%1"'
  ReadRegStr $R0 HKCR "${CLASS}\shell\print\command" ""
  Call un.IsInside
  StrCmp $R1 1 0 +2
  WriteRegStr HKCR "${CLASS}\shell\print\command" "" 'NOTEPAD /p "%1"'
  ReadRegStr $R0 HKCR "${CLASS}\shell\Speak\command" ""
  Call un.IsInside
  StrCmp $R1 1 0 +2
  DeleteRegKey HKCR "${CLASS}\shell\Speak"
  ReadRegStr $R0 HKCR "${CLASS}\shell\Speak (Minimized)\command" ""
  Call un.IsInside
  StrCmp $R1 1 0 +2
  DeleteRegKey HKCR "${CLASS}\shell\Speak (Minimized)"
!macroend

Section "Uninstall"
  ; The preloader holds the program's libraries.
  FindWindow $0 "" "Verbix DLL Preloader"
  IntCmp $0 0 +3
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  Sleep 500

  !insertmacro un.RevertClass "txtfile" "open"
  !insertmacro un.RevertClass "inifile" "open"
  !insertmacro un.RevertClass "batfile" "edit"
  !insertmacro un.RevertClass "inffile" "open"
  !insertmacro un.RevertClass "regfile" "edit"
  !insertmacro un.RevertClass "cmdfile" "edit"

  ; The system's editor comes back when this installation replaced it.
  ReadRegStr $R0 HKLM "Software\Marrowby\Verbix\General" "Exe Location"
  Call un.IsInside
  StrCmp $R1 1 0 editorDone
  IfFileExists "$WINDIR\Notepaw.exe" 0 editorDone
  CopyFiles /SILENT "$WINDIR\Notepaw.exe" "$WINDIR\notepad.exe"
  Delete "$WINDIR\Notepaw.exe"
editorDone:

  ReadRegStr $R0 HKLM "${APPPATH_KEY}" ""
  Call un.IsInside
  StrCmp $R1 1 0 +2
  DeleteRegKey HKLM "${APPPATH_KEY}"

  ; The user's shortcuts to this program.
  SetShellVarContext current
  Delete "$SENDTO\Verbix.LNK"
  Delete "$SMSTARTUP\Preload Verbix DLLs.lnk"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Verbix.lnk"

  DeleteRegKey HKLM "${UNINST_KEY}"
  DeleteRegKey HKLM "Software\Marrowby"

  !include "${REMOVE}"
  Delete "$INSTDIR\software.ini"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
