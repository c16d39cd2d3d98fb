; The Windows installer: per user, without administrator rights, into the
; user's own programs folder, with a Start-menu shortcut and an entry in
; "Apps & features" whose uninstaller removes everything the installer wrote.
; Built by dist/win32/package, which defines STAGE (the files to install),
; FILES (the list of them), OUTFILE, VERSION, FILE_VERSION and ICON.
;
; A copy of the program running from the folder stops the install and the
; uninstall before either changes anything: the user is asked to close it,
; and a silent run ends with status 2. An install over an older one runs the
; older uninstaller first, so that no file the new version no longer ships
; stays behind. A file that cannot be written (a full disk, a folder the user
; may not write) ends the install with status 2, with what it wrote removed
; and nothing registered: the entry in "Apps & features" is written last.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Pebble's Latin Loan Word Dictionary"
!define PUBLISHER "Quillmoor Software"
!define EXE "loanword-dictionary.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LoanwordDictionary"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Loanword Dictionary"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
; A file that cannot be written can only be retried or end the install.
AllowSkipFiles off

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${FILE_VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 Dictionary developer. GPL-3.0-or-later."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "Open the dictionary"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The files: every file of the stage, listed by dist/win32/package as the
; macro EachFile, so that each is installed, and removed, one by one and the
; uninstaller removes exactly what was installed.
!include "${FILES}"
!macro InstallFile name
    File "${STAGE}\${name}"
!macroend
!macro RemoveFile name
    Delete "$INSTDIR\${name}"
!macroend

; A running program's file cannot be opened for writing (its image is mapped):
; the same test the install's own writes would fail, made before any of them.
!macro RunningCopyCheck un
Function ${un}CloseRunningCopy
    ${IfNot} ${FileExists} "$INSTDIR\${EXE}"
        Return
    ${EndIf}
    ${Do}
        ClearErrors
        FileOpen $0 "$INSTDIR\${EXE}" a
        ${IfNot} ${Errors}
            FileClose $0
            Return
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nClose it, then choose Retry." \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro RunningCopyCheck ""
!insertmacro RunningCopyCheck "un."

; What a failed install wrote goes again; the folder too when it is empty.
Function .onInstFailed
    !insertmacro EachFile RemoveFile
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
FunctionEnd

Section
    SetShellVarContext current
    Call CloseRunningCopy
    ; An older install: its own uninstaller removes what it installed (it
    ; runs in place, and leaves itself and the folder, which this install
    ; then reuses).
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR' $0
        ${If} $0 <> 0
            MessageBox MB_OK|MB_ICONSTOP "The installed version could not be removed (status $0)." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
    SetOutPath "$INSTDIR"
    !insertmacro EachFile InstallFile
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KIB}
SectionEnd

Function un.onInit
    Call un.CloseRunningCopy
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "${SHORTCUT}"
    !insertmacro EachFile RemoveFile
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: files the user put there stay.
    RMDir "$INSTDIR"
    ; The program's own entry only: the list it sits in is Windows'.
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
