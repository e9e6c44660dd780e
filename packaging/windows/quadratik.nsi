; SPDX-License-Identifier: MIT
; The Windows installer of Quadratik, in German. It installs quadratik.exe,
; its licence and the notices of the libraries linked into it into one
; folder, puts shortcuts to the program and to the notices into the Start
; menu and registers an uninstaller under "Apps & Features". Its licence
; page shows the notices.
;
; The build passes every input on the command line (the CMake target
; `installer` does this):
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DPUBLISHER=... \
;            -DURL=... -DHELP_URL=... -DMSI_UPGRADE_CODE=... \
;            -DUNINSTALL_KEY=Software\...\Uninstall\Quadratik -DUNINSTALLER_NAME=uninstall.exe \
;            -DEXE=/path/quadratik.exe \
;            -DICON=/path/quadratik.ico -DLICENSE=/path/LICENSE.txt \
;            -DNOTICES=/path/DRITTANBIETER.txt \
;            -DOUTFILE=/path/quadratik-1.0.0-setup.exe quadratik.nsi
; URL and HELP_URL are the entry's web pages, MSI_UPGRADE_CODE the upgrade
; code of the Windows Installer package; optionally -DSIGN_FILE=/path/sign-file.sh,
; which signs the uninstaller before it is packed (the build signs the
; setup itself).
;
; Command line of the installer (all optional; /D= must come last):
;   /S             silent, no pages
;   /ALLUSERS      for all users instead of only the current one
;   /D=C:\Folder   the installation folder
; Command line of the uninstaller: /S for a silent uninstall.
;
; For whom: by default the program goes to the current user only, which needs
; no administrator: %LOCALAPPDATA%\Programs\Quadratik, the user's Start menu,
; HKCU. For all users (/ALLUSERS, or the choice on the second page) it goes
; to %ProgramFiles%\Quadratik, the common Start menu and HKLM, which needs an
; administrator. The installer itself asks for no more than the user's
; rights, so a per-user install never shows a UAC prompt. When all users are
; chosen without administrator rights, the installer starts a copy of itself
; through the "runas" verb (the UAC prompt), adds the internal switch
; /ELEVATED so that the copy skips the pages already seen and does not ask
; again, waits for it and ends with its exit code. The uninstaller tells the
; two kinds of installation apart by the folder the HKLM entry names, and
; elevates itself the same way when it has to remove an all-users one.
;
; Updates: a newer version installed over an older one of the same kind
; goes into the folder of the older one and rewrites its entry. A running
; quadratik.exe cannot be replaced, so before anything changes the
; installer asks for the program to be closed (Retry/Cancel); silently, or
; cancelled, it ends with exit code 3 and has changed nothing.
;
; One Quadratik per machine: where the Windows Installer package has
; installed it, which is managed centrally and would be put back by the
; deployment, the installer changes nothing; it says so and how to go on,
; and ends with exit code 4. The package in turn takes the place of an
; installation by this installer.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
; The installed files get the time of installing, not the times of the
; build's files, so that every build of the same source gives the same setup.
SetDateSave off
!ifdef SIGN_FILE
  !uninstfinalize '"${SIGN_FILE}" "%1"'
!endif

!macro REQUIRE_DEFINE NAME
  !ifndef ${NAME}
    !error "Missing input: pass -D${NAME}=... to makensis"
  !endif
!macroend
!insertmacro REQUIRE_DEFINE VERSION
!insertmacro REQUIRE_DEFINE PUBLISHER
!insertmacro REQUIRE_DEFINE URL
!insertmacro REQUIRE_DEFINE HELP_URL
!insertmacro REQUIRE_DEFINE MSI_UPGRADE_CODE
!insertmacro REQUIRE_DEFINE UNINSTALL_KEY
!insertmacro REQUIRE_DEFINE UNINSTALLER_NAME
!insertmacro REQUIRE_DEFINE EXE
!insertmacro REQUIRE_DEFINE ICON
!insertmacro REQUIRE_DEFINE LICENSE
!insertmacro REQUIRE_DEFINE NOTICES
!insertmacro REQUIRE_DEFINE OUTFILE

!define PRODUCT_NAME "Quadratik"
!define EXE_NAME "quadratik.exe"
!define LICENSE_NAME "LICENSE.txt"
!define NOTICES_NAME "DRITTANBIETER.txt"
!define SHORTCUT_NAME "Quadratik.lnk"
!define NOTICES_SHORTCUT_NAME "Quadratik - Lizenzen.lnk"
!define PER_USER_PROGRAMS "$LOCALAPPDATA\Programs"

; Exit codes as NSIS gives them: cancelled by the user, aborted by the script.
!define EXIT_CANCELLED 1
!define EXIT_ABORTED 2
!define EXIT_PROGRAM_RUNNING 3
!define EXIT_MSI_INSTALLED 4

; ShellExecuteEx, for the elevated copy (shellapi.h); SW_SHOWNORMAL and
; INFINITE come with WinMessages.nsh and WinCore.nsh.
!define SEE_MASK_NOCLOSEPROCESS 0x40
!define SHELLEXECUTEINFO_SIZE 112 ; on 64-bit Windows

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include WinCore.nsh

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT_NAME} ${VERSION}"

Var AllUsers         ; 1: install for all users
Var ModeFixed        ; 1: the command line chose for whom, the page is skipped
Var InstDirGiven     ; 1: /D= named the folder
Var Relaunched       ; 1: this is the elevated copy (/ELEVATED)
Var ModeRadioAllUsers

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipPageInElevatedCopy
!insertmacro MUI_PAGE_WELCOME
; The notices need no consent: the page only shows them, with "Weiter".
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipPageInElevatedCopy
!define MUI_PAGE_HEADER_TEXT "$(NoticesPageTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(NoticesPageSubtitle)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(NoticesPageTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(NoticesPageBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
Page custom ModePageShow ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE_NAME}"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishPageShow
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

LangString ModePageTitle ${LANG_GERMAN} "Installationsart"
LangString ModePageSubtitle ${LANG_GERMAN} "Für wen soll $(^NameDA) installiert werden?"
LangString ModePageText ${LANG_GERMAN} "$(^NameDA) kann nur für Sie installiert werden, dafür sind keine Administratorrechte nötig, oder für alle Benutzer dieses Computers, dafür sind Administratorrechte nötig."
LangString ModeCurrentUser ${LANG_GERMAN} "Nur für &mich"
LangString ModeAllUsers ${LANG_GERMAN} "Für &alle Benutzer dieses Computers"
LangString AdminRequired ${LANG_GERMAN} "Für die Installation für alle Benutzer sind Administratorrechte nötig."
LangString ElevationDeclined ${LANG_GERMAN} "Ohne Administratorrechte kann $(^NameDA) nicht für alle Benutzer installiert werden."
LangString UnAdminRequired ${LANG_GERMAN} "$(^NameDA) ist für alle Benutzer installiert; zum Entfernen sind Administratorrechte nötig."
LangString ShortcutDescription ${LANG_GERMAN} "Quadratische Gleichungen mit der p-q-Formel lösen"
LangString NoticesDescription ${LANG_GERMAN} "Lizenzen der Bibliotheken in $(^NameDA)"
LangString NoticesPageTitle ${LANG_GERMAN} "Lizenzen"
LangString NoticesPageSubtitle ${LANG_GERMAN} "Die Lizenzen von $(^NameDA) und der Bibliotheken darin"
LangString NoticesPageTop ${LANG_GERMAN} "$(^NameDA) enthält Qt und weitere Bibliotheken. Ihre Lizenzen:"
LangString NoticesPageBottom ${LANG_GERMAN} "Der Text steht nach der Installation auch in ${NOTICES_NAME} im Programmordner und im Startmenü unter $\"Quadratik - Lizenzen$\"."
LangString MsiInstalled ${LANG_GERMAN} "$(^NameDA) ist auf diesem Computer bereits mit dem Windows-Installer-Paket (MSI) installiert und wird darüber verwaltet. Diese Installation ändert daran nichts.$\r$\n$\r$\nEine neuere Version installieren Sie mit dem neueren MSI-Paket. Um stattdessen diese Installation zu verwenden, entfernen Sie zuerst $(^NameDA) unter $\"Apps & Features$\" oder mit msiexec /x."
LangString ProgramRunning ${LANG_GERMAN} "$(^NameDA) läuft noch und kann nicht ersetzt werden.$\r$\n$\r$\nBitte schließen Sie $(^NameDA) und klicken Sie dann auf $\"Wiederholen$\"."

; The properties dialog of the setup file; Windows wants four numbers.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Installation von ${PRODUCT_NAME}"
!searchparse /file "${LICENSE}" "Copyright " COPYRIGHT
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "Copyright ${COPYRIGHT}"

; Starts this program once more through the "runas" verb, which asks for
; administrator rights, waits for it and leaves its exit code in $R1, or ""
; in $R1 when it could not be started (the UAC prompt was declined).
; $R0 holds its command line arguments.
!macro RELAUNCH_ELEVATED_FUNCTION PREFIX
Function ${PREFIX}RelaunchElevated
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R1 $EXEPATH
  System::Call '*(i ${SHELLEXECUTEINFO_SIZE}, i ${SEE_MASK_NOCLOSEPROCESS}, p $HWNDPARENT, w "runas", w R1, w R0, p 0, i ${SW_SHOWNORMAL}, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .R2'
  System::Call 'shell32::ShellExecuteExW(p R2) i .R3'
  ${If} $R3 = 0
    StrCpy $R1 ""
  ${Else}
    ${If} $HWNDPARENT <> 0
      ShowWindow $HWNDPARENT ${SW_HIDE}
    ${EndIf}
    System::Call '*$R2(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .R4)'
    System::Call 'kernel32::WaitForSingleObject(p R4, i ${INFINITE}) i'
    System::Call 'kernel32::GetExitCodeProcess(p R4, *i .R1) i'
    System::Call 'kernel32::CloseHandle(p R4) i'
  ${EndIf}
  System::Free $R2
  Pop $R4
  Pop $R3
  Pop $R2
FunctionEnd
!macroend
!insertmacro RELAUNCH_ELEVATED_FUNCTION ""
!insertmacro RELAUNCH_ELEVATED_FUNCTION "un."

; For whom the installation is: the Start menu and SHCTX (HKLM or HKCU)
; follow SetShellVarContext. Unless /D= named the folder, the folder is the
; one of an earlier installation of the same kind, or else the default.
Function ApplyMode
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ${If} $InstDirGiven != 1
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $INSTDIR == ""
      ${If} $AllUsers == 1
        StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT_NAME}"
      ${Else}
        StrCpy $INSTDIR "${PER_USER_PROGRAMS}\${PRODUCT_NAME}"
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

; Called when all users are chosen. Returns when this process has the
; administrator rights; otherwise it runs the elevated copy and ends with its
; exit code, or leaves $R1 = "" when that copy could not be started.
Function ElevateForAllUsers
  UserInfo::GetAccountType
  Pop $R1
  ${If} $R1 == "Admin"
    Return
  ${EndIf}
  ${If} $Relaunched == 1
    MessageBox MB_OK|MB_ICONSTOP "$(AdminRequired)" /SD IDOK
    SetErrorLevel ${EXIT_ABORTED}
    Quit
  ${EndIf}
  StrCpy $R0 "/ELEVATED /ALLUSERS"
  ${If} ${Silent}
    StrCpy $R0 "$R0 /S"
  ${EndIf}
  ${If} $InstDirGiven == 1
    StrCpy $R0 "$R0 /D=$INSTDIR"
  ${EndIf}
  Call RelaunchElevated
  ${If} $R1 != ""
    SetErrorLevel $R1
    Quit
  ${EndIf}
FunctionEnd

; Ends the installer, before it asks for anything, when the Windows
; Installer package is installed: any product with its upgrade code, of
; whichever version.
Function RefuseOverMsi
  System::Call 'msi::MsiEnumRelatedProductsW(w "{${MSI_UPGRADE_CODE}}", i 0, i 0, w .R1) i .R0'
  ${If} $R0 = 0
    MessageBox MB_OK|MB_ICONSTOP "$(MsiInstalled)" /SD IDOK
    SetErrorLevel ${EXIT_MSI_INSTALLED}
    Quit
  ${EndIf}
FunctionEnd

Function .onInit
  Call RefuseOverMsi
  ${If} $INSTDIR != ""
    StrCpy $InstDirGiven 1
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ELEVATED" $R1
  ${IfNot} ${Errors}
    StrCpy $Relaunched 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeFixed 1
    Call ElevateForAllUsers
    ${If} $R1 == ""
      MessageBox MB_OK|MB_ICONSTOP "$(ElevationDeclined)" /SD IDOK
      SetErrorLevel ${EXIT_CANCELLED}
      Quit
    ${EndIf}
  ${EndIf}
  Call ApplyMode
FunctionEnd

Function SkipPageInElevatedCopy
  ${If} $Relaunched == 1
    Abort
  ${EndIf}
FunctionEnd

Function ModePageShow
  ${If} $ModeFixed == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(ModePageTitle)" "$(ModePageSubtitle)"
  nsDialogs::Create 1018
  Pop $R0
  ${NSD_CreateLabel} 0 0 100% 30u "$(ModePageText)"
  Pop $R0
  ${NSD_CreateRadioButton} 10u 40u -10u 12u "$(ModeCurrentUser)"
  Pop $R0
  ${If} $AllUsers != 1
    ${NSD_Check} $R0
  ${EndIf}
  ${NSD_CreateRadioButton} 10u 58u -10u 12u "$(ModeAllUsers)"
  Pop $ModeRadioAllUsers
  ${If} $AllUsers == 1
    ${NSD_Check} $ModeRadioAllUsers
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $ModeRadioAllUsers $R0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $AllUsers 1
    Call ElevateForAllUsers
    ${If} $R1 == ""
      StrCpy $AllUsers 0
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(ElevationDeclined)"
      Abort
    ${EndIf}
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call ApplyMode
FunctionEnd

; A program started from an installer with administrator rights would run
; with them too: for all users the finish page offers no start.
Function FinishPageShow
  ${If} $AllUsers == 1
    ${NSD_Uncheck} $mui.FinishPage.Run
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; Windows keeps a running program's file open, so it cannot be written:
; returns once quadratik.exe in $INSTDIR is free (or not there), or ends the
; installer before anything has changed.
Function WaitForProgramClosed
  ${DoWhile} ${FileExists} "$INSTDIR\${EXE_NAME}"
    ClearErrors
    FileOpen $R0 "$INSTDIR\${EXE_NAME}" a
    ${IfNot} ${Errors}
      FileClose $R0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_PROGRAM_RUNNING}
    Quit
    retry:
  ${Loop}
FunctionEnd

Section
  Call WaitForProgramClosed
  SetOutPath "$INSTDIR"
  File "/oname=${EXE_NAME}" "${EXE}"
  File "/oname=${LICENSE_NAME}" "${LICENSE}"
  File "/oname=${NOTICES_NAME}" "${NOTICES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER_NAME}"

  CreateDirectory "$SMPROGRAMS"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT_NAME}" "$INSTDIR\${EXE_NAME}" "" \
                 "$INSTDIR\${EXE_NAME}" 0 SW_SHOWNORMAL "" "$(ShortcutDescription)"
  CreateShortcut "$SMPROGRAMS\${NOTICES_SHORTCUT_NAME}" "$INSTDIR\${NOTICES_NAME}" "" \
                 "" 0 SW_SHOWNORMAL "" "$(NoticesDescription)"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE_NAME},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_NAME}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_NAME}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; What the folder holds now, uninstaller included, in KB rounded up.
  ${GetSize} "$INSTDIR" "/S=0B" $R0 $R1 $R2
  IntOp $R0 $R0 + 1023
  IntOp $R0 $R0 / 1024
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $R0
SectionEnd

Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ELEVATED" $R1
  ${IfNot} ${Errors}
    StrCpy $Relaunched 1
  ${EndIf}
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R1 != ""
  ${AndIf} $R1 == $INSTDIR
    StrCpy $AllUsers 1
    SetShellVarContext all
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "Admin"
      ${If} $Relaunched == 1
        MessageBox MB_OK|MB_ICONSTOP "$(UnAdminRequired)" /SD IDOK
        SetErrorLevel ${EXIT_ABORTED}
        Quit
      ${EndIf}
      ; The uninstaller runs from a copy in the temporary folder; _?= tells
      ; the elevated copy which folder to remove.
      StrCpy $R0 "/ELEVATED"
      ${If} ${Silent}
        StrCpy $R0 "$R0 /S"
      ${EndIf}
      StrCpy $R0 "$R0 _?=$INSTDIR"
      Call un.RelaunchElevated
      ${If} $R1 == ""
        MessageBox MB_OK|MB_ICONSTOP "$(UnAdminRequired)" /SD IDOK
        SetErrorLevel ${EXIT_CANCELLED}
      ${Else}
        SetErrorLevel $R1
      ${EndIf}
      Quit
    ${EndIf}
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Only the files this installer put there are removed, and the folder only
; when it is empty then: a folder chosen with /D= may hold other files.
Section "Uninstall"
  Delete "$INSTDIR\${EXE_NAME}"
  Delete "$INSTDIR\${LICENSE_NAME}"
  Delete "$INSTDIR\${NOTICES_NAME}"
  Delete "$SMPROGRAMS\${SHORTCUT_NAME}"
  Delete "$SMPROGRAMS\${NOTICES_SHORTCUT_NAME}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  Delete "$INSTDIR\${UNINSTALLER_NAME}"
  RMDir "$INSTDIR"
SectionEnd
