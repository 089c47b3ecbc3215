; The Windows installer: makensis -DVERSION=1.0 -DOUTFILE=<setup.exe>
; -DLISTEN=<folder> tessomat.nsi, as scripts/windows does. Installs for
; the current user or for all users (chosen on a page, or /CurrentUser and
; /AllUsers with /S for a silent install), a Start-menu entry "Tessomat",
; .tessomat lesson files opened by Tessomat with its icon, and an uninstaller
; that removes all of it. The packed files are listed in dateien.nsh and
; entfernen.nsh in LISTEN, which scripts/windows writes.

; A 64-bit installer for the 64-bit program (and for Wine without its 32-bit
; half).
Target amd64-unicode
SetCompressor /SOLID lzma

!define NAME "Tessomat"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessomat"
!define KLASSE "Tessomat.Stunde"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Tessomat"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "tessomat.ico"
!define MUI_UNICON "tessomat.ico"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessomat.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${NAME} einrichten"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GNU GPL 3 oder später, Tessomat-Entwickler"

Function .onInit
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Tessomat"
    SetOutPath "$INSTDIR"
    !include "${LISTEN}/dateien.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; SetShellVarContext (set by the install mode) puts the entry in the
    ; current user's or everyone's Start menu.
    CreateShortCut "$SMPROGRAMS\Tessomat.lnk" "$INSTDIR\tessomat.exe"

    ; SHCTX is HKCU or HKLM by the install mode.
    WriteRegStr SHCTX "Software\Classes\.tessomat" "" "${KLASSE}"
    WriteRegStr SHCTX "Software\Classes\${KLASSE}" "" "Tessomat-Stunde"
    WriteRegStr SHCTX "Software\Classes\${KLASSE}\DefaultIcon" "" "$INSTDIR\tessomat.exe,0"
    WriteRegStr SHCTX "Software\Classes\${KLASSE}\shell\open\command" "" '"$INSTDIR\tessomat.exe" "%1"'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Tessomat-Entwickler"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessomat.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1

    ; The Explorer shows the new file type and its icon at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${LISTEN}/entfernen.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Tessomat.lnk"

    ; The file type only while it is still ours.
    ReadRegStr $0 SHCTX "Software\Classes\.tessomat" ""
    ${If} $0 == "${KLASSE}"
        DeleteRegKey SHCTX "Software\Classes\.tessomat"
    ${EndIf}
    DeleteRegKey SHCTX "Software\Classes\${KLASSE}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
