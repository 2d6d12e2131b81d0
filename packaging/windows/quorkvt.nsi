; The setup program of QuorKVT for Windows, made by scripts/build-windows.sh with Debian's NSIS.
; It installs the 64-bit program and, in the same folder, the 32-bit quorlink.dll that the clubs'
; existing hosts load by the fixed path C:\QuorKVT\quorlink.dll; the program's own 64-bit copy
; goes to x64\. The club's data (Datos, quorKVT.ini, the documents folder) is never installed nor
; removed: an upgrade and an uninstall leave it as it is. /S installs and uninstalls silently.
;
; Defined on the command line: VERSION, PROGRAM (the 64-bit bin folder), DROPIN and DROPIN_LIB
; (the 32-bit library's bin and lib folders), SOURCE (the source tree), TRANSLATIONS (Qt's .qm
; files) and OUTFILE.
Unicode true
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuorKVT"
!define MENU_FOLDER "$SMPROGRAMS\QuorKVT"
!define UNINSTALL_ENTRY "Desinstalar QuorKVT"  ; the uninstaller's name in the Start menu

Name "QuorKVT ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "C:\QuorKVT"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\QuorKVT.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Abrir QuorKVT"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "QuorKVT"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalación de QuorKVT"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "Los desarrolladores de QuorKVT"

Function .onInit
  ; The program is 64-bit: on a 32-bit Windows it would not start.
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "QuorKVT necesita Windows de 64 bits (Windows 10 u 11)." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Section "QuorKVT"
  ; Program files only; what the club keeps here (Datos and its files) is left untouched.
  SetOutPath "$INSTDIR"
  File "${PROGRAM}\QuorKVT.exe"
  File "${PROGRAM}\quorkvt-convert.exe"
  File "${PROGRAM}\libpq.dll"
  File "${DROPIN}\quorlink.dll"
  File "/oname=LICENCIA.txt" "${SOURCE}\packaging\copyright"
  File "/oname=LEAME.txt" "${SOURCE}\packaging\windows\LEAME.txt"
  SetOutPath "$INSTDIR\x64"
  File "${PROGRAM}\quorlink.dll"
  SetOutPath "$INSTDIR\translations"
  File "${TRANSLATIONS}\qtbase_es.qm"
  SetOutPath "$INSTDIR\Desarrollo"
  File "${SOURCE}\link\include\quorlink.h"
  File "${DROPIN_LIB}\libquorlink.dll.a"
  SetOutPath "$INSTDIR\Impresiones de ejemplo"
  File "${SOURCE}\demo\printouts\*.txt"
  ; The user guide, where the program looks for it (Ayuda), with its PDF for printing.
  SetOutPath "$INSTDIR\guia"
  File "${PROGRAM}\guia\guia.md"
  File "${PROGRAM}\guia\QuorKVT-guia.pdf"
  SetOutPath "$INSTDIR\guia\imagenes"
  File "${PROGRAM}\guia\imagenes\*.png"

  WriteUninstaller "$INSTDIR\Desinstalar.exe"
  SetShellVarContext all
  CreateDirectory "${MENU_FOLDER}"
  SetOutPath "$INSTDIR"
  CreateShortcut "${MENU_FOLDER}\QuorKVT.lnk" "$INSTDIR\QuorKVT.exe"
  CreateShortcut "${MENU_FOLDER}\${UNINSTALL_ENTRY}.lnk" "$INSTDIR\Desinstalar.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "QuorKVT"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Los desarrolladores de QuorKVT"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\QuorKVT.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  ; Exactly the files the setup program put here: the club's data stays, and so does the folder
  ; while it holds any.
  Delete "$INSTDIR\QuorKVT.exe"
  Delete "$INSTDIR\quorkvt-convert.exe"
  Delete "$INSTDIR\libpq.dll"
  Delete "$INSTDIR\quorlink.dll"
  Delete "$INSTDIR\LICENCIA.txt"
  Delete "$INSTDIR\LEAME.txt"
  Delete "$INSTDIR\x64\quorlink.dll"
  RMDir "$INSTDIR\x64"
  Delete "$INSTDIR\translations\qtbase_es.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\Desarrollo\quorlink.h"
  Delete "$INSTDIR\Desarrollo\libquorlink.dll.a"
  RMDir "$INSTDIR\Desarrollo"
  Delete "$INSTDIR\Impresiones de ejemplo\archive.txt"
  Delete "$INSTDIR\Impresiones de ejemplo\basketing.txt"
  Delete "$INSTDIR\Impresiones de ejemplo\checking.txt"
  RMDir "$INSTDIR\Impresiones de ejemplo"
  Delete "$INSTDIR\guia\guia.md"
  Delete "$INSTDIR\guia\QuorKVT-guia.pdf"
  Delete "$INSTDIR\guia\imagenes\*.png"
  RMDir "$INSTDIR\guia\imagenes"
  RMDir "$INSTDIR\guia"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"

  SetShellVarContext all
  Delete "${MENU_FOLDER}\QuorKVT.lnk"
  Delete "${MENU_FOLDER}\${UNINSTALL_ENTRY}.lnk"
  RMDir "${MENU_FOLDER}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  DetailPrint "Se conservan los datos del club: la carpeta Datos, quorKVT.ini y la carpeta de documentos."
  MessageBox MB_ICONINFORMATION "QuorKVT se ha desinstalado. Se conservan los datos del club: la carpeta Datos, el archivo quorKVT.ini y la carpeta de documentos." /SD IDOK
SectionEnd
