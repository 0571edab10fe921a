; The setup program of Corvane for 64-bit Windows. Built by
; scripts/win64/setup.sh, which passes:
;   VERSION, VERSION_MAJOR, VERSION_MINOR   the version, "1.25", 1 and 25
;   STAGE     the folder holding everything installed (program, Qt, plugins)
;   OUTFILE   the setup program to write
;   FILELIST  an include file with the uninstaller's Delete lines for STAGE
;   WIZARD_BITMAP  the picture of the welcome and finish pages (164 by 314)
;   WEBSITE, DOWNLOADS, SUPPORT_EMAIL  the maker's addresses, for Apps & features
;   PRODUCT_INFO  the build folder's product.nsh: the product's name, maker and
;             copyright notice, as every program's version record states them
;   COMPRESSOR (optional) "zlib" for the quicker setup programs of the tests
;   SIGN_SCRIPT (optional) scripts/win64/sign.sh, when the build names a
;             code-signing certificate: the setup program and its uninstaller
;             are signed as soon as each is written
; Silent use: Corvane-<version>-setup.exe /S [/D=folder]; the update adds
; /RESTART to start the new version once it is installed.
; An upgrade overwrites only the program's own files and an uninstall removes
; only those: the user's corvane.ini and Project folder stay where they are
; (but for an empty Project folder, which the setup program may have made).

; A 64-bit setup program: it installs a 64-bit program, and runs where that program runs.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "${PRODUCT_INFO}"

!define PRODUCT_KEY "Software\${COMPANY}\${PRODUCT}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${COMPANY} ${PRODUCT}"

Name "${COMPANY} ${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "C:\${COMPANY}\${PRODUCT}"
InstallDirRegKey HKLM "${PRODUCT_KEY}" "InstalledPath"
RequestExecutionLevel admin
!ifdef COMPRESSOR
SetCompressor ${COMPRESSOR}
!else
SetCompressor /SOLID lzma
!endif
BrandingText "${COMPANY} ${PRODUCT} ${VERSION}"

!ifdef SIGN_SCRIPT
  ; The uninstaller is signed before it is packed into the setup program,
  ; which writes it out as it is at install time.
  !uninstfinalize 'bash "${SIGN_SCRIPT}" "${PRODUCT} ${VERSION} Uninstall" "${WEBSITE}" "%1"' = 0
  !finalize 'bash "${SIGN_SCRIPT}" "${PRODUCT} ${VERSION} Setup" "${WEBSITE}" "%1"' = 0
!endif

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${COMPANY}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}.0.0"
VIAddVersionKey "LegalCopyright" "${LEGAL_NOTICE}"

!define MUI_ICON "corvane.ico"
!define MUI_UNICON "corvane.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_WELCOMEPAGE_TEXT "This will install ${PRODUCT} ${VERSION}, published by ${COMPANY}, on this computer.$\r$\n$\r$\nAn earlier version in the same folder is upgraded; your settings and projects are kept.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "license.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFolder
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE FolderChosen
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\corvane.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!include "folder_permissions.nsh"

; The folder of an earlier installation, read back from the registry, is
; shown as a folder is written: without the closing backslash that the folder
; page adds to it (but "C:\").
Function ShowFolder
  StrLen $0 $INSTDIR
  StrCpy $1 $INSTDIR "" -1
  ${If} $1 == "\"
  ${AndIf} $0 > 3
    StrCpy $INSTDIR $INSTDIR -1
  ${EndIf}
  SendMessage $mui.DirectoryPage.Directory ${WM_SETTEXT} 0 "STR:$INSTDIR"
FunctionEnd

; $R0 = 1 when Corvane runs from the chosen folder: a running program's file
; cannot be opened for writing, nor replaced.
!macro CheckInUse FILE
  ${If} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $R1 "${FILE}" a
    ${If} ${Errors}
      StrCpy $R0 1
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
!macroend
Function CheckCorvaneRunning
  StrCpy $R0 0
  !insertmacro CheckInUse "$INSTDIR\corvane.exe"
  !insertmacro CheckInUse "$INSTDIR\corvane.com"
FunctionEnd

; Asks the user to close a running Corvane until it is closed (Retry) or the
; user gives up (Cancel ends the setup program, nothing changed).
Function AskToCloseCorvane
  ${Do}
    Call CheckCorvaneRunning
    ${If} $R0 == 0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nClose ${PRODUCT}, then click Retry. Cancel ends the setup program without changing anything." IDRETRY retry
    Quit
    retry:
  ${Loop}
FunctionEnd

; $R0 = 1 when ordinary users may not save files in $INSTDIR: the folders
; of Program Files and of Windows are for administrators.
!macro CheckUnder FOLDER
  StrLen $R1 "${FOLDER}\"
  StrCpy $R2 "$INSTDIR\" $R1
  ${If} $R2 == "${FOLDER}\"
    StrCpy $R0 1
  ${EndIf}
!macroend
Function CheckAdministratorsFolder
  StrCpy $R0 0
  !insertmacro CheckUnder $PROGRAMFILES64
  !insertmacro CheckUnder $PROGRAMFILES
  !insertmacro CheckUnder $WINDIR
FunctionEnd

; Next on the folder page: a folder only administrators may write is chosen
; knowingly, and a running Corvane is closed first.
Function FolderChosen
  Call CheckAdministratorsFolder
  ${If} $R0 == 1
    MessageBox MB_YESNO|MB_ICONEXCLAMATION "Only administrators can save files in $INSTDIR.$\r$\n$\r$\n${PRODUCT} will keep each user's settings and projects in the user's own folder (AppData\Local\${COMPANY}\${PRODUCT}) instead.$\r$\n$\r$\nInstall in this folder anyway?" /SD IDYES IDYES chosen
    Abort
  ${EndIf}
  chosen:
  Call AskToCloseCorvane
FunctionEnd

; The update starts this program silently just before Corvane closes; its
; files can be replaced once it has gone. Gives up after half a minute.
Function WaitForClosingCorvane
  ${ForEach} $0 1 60 + 1
    Call CheckCorvaneRunning
    ${If} $R0 == 0
      Return
    ${EndIf}
    ${If} $0 == 1
      DetailPrint "Waiting for ${PRODUCT} to close..."
    ${EndIf}
    Sleep 500
  ${Next}
  SetErrorLevel 2
  Quit
FunctionEnd

Section "${PRODUCT}"
  ${If} ${Silent}
    Call WaitForClosingCorvane
  ${Else}
    ; It may have been started since the folder page.
    Call AskToCloseCorvane
  ${EndIf}
  SetOutPath "$INSTDIR"
  Call SetFolderPermissions
  File /r "${STAGE}\*.*"
  ; The command line of earlier versions, now corvane.com.
  Delete "$INSTDIR\corvane-cli.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${PRODUCT_KEY}" "InstalledPath" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${COMPANY} ${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLUpdateInfo" "${DOWNLOADS}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "mailto:${SUPPORT_EMAIL}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Contact" "${SUPPORT_EMAIL}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\corvane.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; Run in place, the uninstaller returns only when it is done, as software
  ; management tools expect (started plainly, it hands over to a copy of
  ; itself and returns at once).
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  SetShellVarContext all
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\corvane.exe"

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/RESTART" $1
  ${IfNot} ${Errors}
    Exec '"$INSTDIR\corvane.exe"'
  ${EndIf}
SectionEnd

Section "Uninstall"
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; The Project folder the setup program made goes when nothing was ever put in it.
  RMDir "$INSTDIR\Project"
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ; Run in place (the quiet uninstall), the uninstaller cannot remove its
    ; own file while it runs: Windows removes it, and the folder if it is
    ; empty then, at the next restart.
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    ; Only an empty folder goes: what the user keeps here stays.
    RMDir "$INSTDIR"
  ${EndIf}
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${PRODUCT_KEY}"
SectionEnd
