; The installed folder's permissions, set by every install and upgrade before
; the program's files are copied. A folder made under C:\ inherits an entry
; that lets every signed-in user change what is put in it: any user could
; replace corvane.exe, or put a DLL beside it, that the next user or the next
; elevated update would run. So the folder inherits nothing: administrators
; and the system may change everything, users may read and run the program,
; and users may change only the Project folder (made here when missing, so
; that it is users' to write however it comes to exist), where the projects
; saved before the folder was locked stay. The settings file is replaced
; whole through a new file beside it, which users may not make here: Corvane
; keeps a user's settings in their own AppData\Local folder instead, starting
; from the settings file found here. Groups are named by their
; well-known SIDs, which unlike their names are the same in every language
; of Windows; icacls is named by its full path, since a program of that name
; may lie beside the setup program. tests/packaging/folder_permissions_test.py
; reads the Icacls lines below and checks the rights they leave to each.

!macro Icacls FILE OPTIONS
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "${FILE}" ${OPTIONS}'
  Pop $0
  ${If} $0 != 0
    MessageBox MB_OK|MB_ICONSTOP "Setup could not set the permissions of ${FILE} (icacls: $0).$\r$\n$\r$\nThe program's files were not copied." /SD IDOK
    Abort
  ${EndIf}
!macroend

Function SetFolderPermissions
  !insertmacro Icacls "$INSTDIR" "/inheritance:r /grant:r *S-1-5-32-544:(OI)(CI)F *S-1-5-18:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX"
  CreateDirectory "$INSTDIR\Project"
  !insertmacro Icacls "$INSTDIR\Project" "/grant:r *S-1-5-32-545:(OI)(CI)M"
FunctionEnd
