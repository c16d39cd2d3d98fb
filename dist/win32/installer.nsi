; The Windows installer: per user, without administrator rights, into the
; user's own programs folder, with a Start-menu shortcut and an entry in
; "Apps & features" whose uninstaller removes everything the installer wrote.
; Built by dist/win32/package, which defines STAGE (the files to install),
; FILES (the list of them), OUTFILE, VERSION, FILE_VERSION, ICON, HOMEPAGE
; and, when the downloads are signed, SIGN (the command that signs a file
; given as %1).
;
; A copy of the program running from the folder stops the install and the
; uninstall before either changes anything: the user is asked to close it,
; and a silent run ends with status 2. The new files are written to a
; folder of their own inside the install folder first; only once every one
; is written does the installed version go (its own uninstaller removes what
; it installed, wherever it was installed) and the new files take its place.
; So a file that cannot be written (a full disk, a folder the user may not
; write) ends the install with status 2, with what it wrote removed and the
; installed version, if any, as it was. An upgrade rewrites the Start-menu
; shortcut in place, never deleting it, so that a pinned entry stays; the
; entry in "Apps & features" is written last.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Pebble's Latin Loan Word Dictionary"
!define PUBLISHER "Quillmoor Software"
!define EXE "loanword-dictionary.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LoanwordDictionary"
; Where the new version's files are written before they take the old one's
; place: inside the install folder, so that moving them is a rename.
!define STAGING "$INSTDIR\.new-version"

!ifdef SIGN
; The installer and the uninstaller inside it are signed as they are made.
!finalize '${SIGN}' = 0
!uninstfinalize '${SIGN}' = 0
!endif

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

; What a failed install wrote goes again (all of it is in the staging
; folder, which is the installer's own); the folder too when it is empty.
; Neither can go while it is the installer's working folder.
Function .onInstFailed
    SetOutPath "$TEMP"
    RMDir /r "${STAGING}"
    RMDir "$INSTDIR"
FunctionEnd

; A rename within one folder; it fails only while another program holds
; the file (a virus scanner reading it), so the user may try again.
!macro MoveIntoPlace name
    ${Do}
        ClearErrors
        Delete "$INSTDIR\${name}"
        Rename "${STAGING}\${name}" "$INSTDIR\${name}"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONSTOP "${name} could not be moved into $INSTDIR." /SD IDCANCEL IDRETRY`
            Abort
        ${EndIf}
    ${Loop}
!macroend

; The installed version's own uninstaller, in place (_?=: it leaves itself
; and its folder), told that an upgrade follows (it keeps the shortcut). A
; folder without one holds nothing installed; one that fails ends the
; install before any new file takes the place of an old one.
!macro RemoveVersionIn folder
    StrCpy $0 0
    ${If} ${FileExists} "${folder}\uninstall.exe"
        ExecWait '"${folder}\uninstall.exe" /S /UPGRADE _?=${folder}' $0
        ${If} $0 <> 0
            MessageBox MB_OK|MB_ICONSTOP "The installed version could not be removed (status $0)." /SD IDOK
            Abort
        ${EndIf}
        Delete "${folder}\uninstall.exe"
    ${EndIf}
!macroend

Section
    SetShellVarContext current
    Call CloseRunningCopy
    ; Every new file first, beside the installed version.
    RMDir /r "${STAGING}"
    SetOutPath "${STAGING}"
    !insertmacro EachFile InstallFile
    ClearErrors
    WriteUninstaller "${STAGING}\uninstall.exe"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "The uninstaller could not be written to $INSTDIR." /SD IDOK
        Abort
    ${EndIf}
    ; Then the installed version goes: in this folder, and in the one it was
    ; installed into when another is chosen now (its folder goes with it
    ; when empty). A version whose uninstaller fails stays, and so does the
    ; install's outcome: status 2, nothing changed.
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 != ""
    ${AndIf} $1 != $INSTDIR
        !insertmacro RemoveVersionIn "$1"
        RMDir "$1"
    ${EndIf}
    !insertmacro RemoveVersionIn "$INSTDIR"
    ; And the new files take its place.
    SetOutPath "$INSTDIR"
    !insertmacro EachFile MoveIntoPlace
    !insertmacro MoveIntoPlace "uninstall.exe"
    RMDir "${STAGING}"
    ; Written over in place when it is there (a pin refers to its path).
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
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
    ; An upgrade's removal keeps the shortcut, which the new version then
    ; writes over in place.
    ${un.GetParameters} $0
    ClearErrors
    ${un.GetOptions} $0 "/UPGRADE" $1
    ${If} ${Errors}
        Delete "${SHORTCUT}"
    ${EndIf}
    !insertmacro EachFile RemoveFile
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: files the user put there stay.
    RMDir "$INSTDIR"
    ; The program's own entry only: the list it sits in is Windows'.
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
