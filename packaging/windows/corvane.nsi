; The setup program of Corvane for 64-bit Windows. Built by
; scripts/win64/setup.sh, which passes:
;   VERSION   the version, "1.25"
;   STAGE     the folder holding everything installed (program, Qt, plugins)
;   OUTFILE   the setup program to write
;   FILELIST  an include file with the uninstaller's Delete lines for STAGE
;   COMPRESSOR (optional) "zlib" for the quicker setup programs of the tests
; Silent use: Corvane-<version>-setup.exe /S [/D=folder]; the update adds
; /RESTART to start the new version once it is installed.
; An upgrade overwrites only the program's own files and an uninstall removes
; only those: the user's corvane.ini and Project folder stay where they are.

; A 64-bit setup program: it installs a 64-bit program, and runs where that program runs.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define COMPANY "Quillfen"
!define PRODUCT "Corvane"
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

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT} Setup"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${COMPANY}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}.0.0"
VIAddVersionKey "LegalCopyright" "2020 ${COMPANY}"

!define MUI_ICON "corvane.ico"
!define MUI_UNICON "corvane.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\corvane.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The update starts this program just before Corvane closes; its files can be
; replaced once it has gone. Gives up after half a minute.
Function WaitForRunningCorvane
  IfFileExists "$INSTDIR\corvane.exe" 0 done
  StrCpy $0 0
  retry:
    ClearErrors
    FileOpen $1 "$INSTDIR\corvane.exe" a
    IfErrors 0 closed
    IntOp $0 $0 + 1
    IntCmp $0 60 busy
    Sleep 500
    Goto retry
  closed:
    FileClose $1
    Goto done
  busy:
    MessageBox MB_ICONSTOP "${PRODUCT} is still running. Close it and run the setup program again." /SD IDOK
    SetErrorLevel 2
    Quit
  done:
FunctionEnd

Section "${PRODUCT}"
  Call WaitForRunningCorvane
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${PRODUCT_KEY}" "InstalledPath" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${COMPANY} ${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\corvane.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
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
  ; Only empty folders go: what the user keeps here stays.
  RMDir "$INSTDIR"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${PRODUCT_KEY}"
SectionEnd
