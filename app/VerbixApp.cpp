// Start-up and shutdown of the editor, and the application-wide helpers used by the frames,
// the document and the about box.
#include "app/VerbixApp.h"
#include "app/WindowClass.h"
#include "doc/DocumentSettings.h"

#include <shellapi.h>
#include <string.h>

#include <vector>

#include "app/CommandLineLogic.h"
#include "app/Recovery.h"
#include "app/Profile.h"
#include "platform/win/DllSearchPath.h"
#include "platform/win/Scoped.h"
#include "doc/TempFiles.h"
#include "doc/VerbixDoc.h"
#include "frame/ChildFrm.h"
#include "frame/MainFrm.h"
#include "frame/MDIMainFrm.h"
#include "frame/WindowPosition.h"
#include "resource.h"
#include "view/VerbixView.h"

// The one application object.
CVerbixApp theApp;

CVerbixApp* VerbixApp() { return static_cast<CVerbixApp*>(AfxGetApp()); }

DocumentSettings& AppDocumentSettings() {
    CVerbixApp* app = VerbixApp();
    static DocumentSettings settings{app->m_nFileFormat, app->m_nFileEncoding,
                                     app->m_bOEMTranslation, app->m_bCreateBackup,
                                     app->m_bFullCaption, app->m_nAutoSaveMinutes};
    return settings;
}

namespace {

// Style of the MDI main frame: WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE.
constexpr DWORD kMDIFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;

// A value of this program's version resource, empty when missing.
CString VersionValue(const char* name) {
    CString path;
    if (!CVerbixApp::GetProgramPath(path)) return CString();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0) return CString();
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path, 0, size, block.data())) return CString();
    CString query;
    query.Format("\\StringFileInfo\\040904B0\\%s", name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), query, &value, &length) || !value || length == 0)
        return CString();
    return CString(static_cast<const char*>(value));
}

}  // namespace

BEGIN_MESSAGE_MAP(CVerbixApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    // Application commands (AppCommands.cpp).
    ON_COMMAND(ID_TOOLS_NEWINSTANCE, OnNewInstance)
    ON_COMMAND(ID_TOOLS_SPEECH, OnSpeechSettings)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_SPEECH, OnUpdateSpeechSettings)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_NEWINSTANCE, OnUpdateNewInstance)
    ON_COMMAND(ID_FILE_CLOSEALL, OnCloseAll)
    ON_COMMAND(ID_FILE_SAVEALL, OnSaveAll)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVEALL, OnUpdateSaveAll)
    ON_COMMAND(ID_FILE_OPENSYSTEMFILES, OnOpenSystemFiles)
    ON_COMMAND_RANGE(ID_VIEW_MRUSIZE_0, ID_VIEW_MRUSIZE_16, OnMRUSize)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_MRUSIZE_0, ID_VIEW_MRUSIZE_16, OnUpdateMRUSize)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnOpenRecentFile)
    // End of application commands.
    ON_COMMAND(ID_TOOLS_OPTIONS, OnOptions)
    // Shell integration (shell/).
    ON_COMMAND(ID_TOOLS_ASSOC_CHECKATSTARTUP, OnCheckAtStartup)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_ASSOC_CHECKATSTARTUP, OnUpdateCheckAtStartup)
    ON_COMMAND(ID_TOOLS_ASSOC_CHECKNOW, OnCheckNow)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_ASSOC_CHECKNOW, OnUpdateNeedsNewShell)
    ON_COMMAND(ID_TOOLS_ASSOC_REVERT, OnRevertToNotepad)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_ASSOC_REVERT, OnUpdateNeedsNewShell)
    ON_COMMAND(ID_HELP_HOMEPAGE, OnHelpHomePage)
    ON_COMMAND(ID_HELP_AUTHORPAGE, OnHelpAuthorPage)
    ON_COMMAND(ID_HELP_FEEDBACK, OnHelpFeedback)
    // End of shell integration.
    // Help, about and the update check (web/).
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP_INDEX, CWinApp::OnHelpIndex)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
    ON_COMMAND(ID_HELP_CHECKUPDATES, CheckForUpdates)
END_MESSAGE_MAP()

CVerbixApp::CVerbixApp() = default;
CVerbixApp::~CVerbixApp() = default;

BOOL CVerbixApp::InitInstance() {
    verbix::RemoveCurrentDirFromDllSearch();

    // 1. Cursors.
    m_hcurScrollDown = LoadCursor(IDC_CUR_SCROLLDOWN);
    m_hcurScrollUp = LoadCursor(IDC_CUR_SCROLLUP);
    m_hcurScrollAll = LoadCursor(IDC_CUR_SCROLLALL);
    m_hcurScrollRight = LoadCursor(IDC_CUR_SCROLLRIGHT);
    m_hcurScrollLeft = LoadCursor(IDC_CUR_SCROLLLEFT);
    m_hcurHand = ::LoadCursorA(nullptr, IDC_HAND);
    if (!m_hcurHand) m_hcurHand = LoadCursor(IDC_CUR_HAND);

    // 2. Document manager, registry key, controls and OLE.
    m_pDocManager = new CVerbixDocManager;
    SetRegistryKey(settings::kCompany);
    m_strCompany = settings::kCompany;
    Enable3dControls();
    AfxOleInit();

    // 3. Rich Edit 2.0 when asked for.
    m_bUseRichEdit20 = ProfileInt(settings::General::UseRichEdit20);
    if (m_bUseRichEdit20) {
        m_hRichEdit20 = LoadLibraryA("RICHED20.DLL");
        if (!m_hRichEdit20) m_bUseRichEdit20 = FALSE;
    }

    // 4. Help.
    m_bPlainHTMLHelp = ProfileInt(settings::General::PlainHTMLHelp, m_bPlainHTMLHelp);
    {
        // The program's own path with the extension "chm".
        CString exe;
        if (GetProgramPath(exe)) {
            int slash = exe.ReverseFind('\\');
            int dot = exe.ReverseFind('.');
            m_strHelpFile = (dot > slash ? exe.Left(dot) : exe) + ".chm";
        }
    }
    m_hHtmlHelp = LoadLibraryA("HHCTRL.OCX");
    if (m_hHtmlHelp) m_pfnHtmlHelp = GetProcAddress(m_hHtmlHelp, "HtmlHelpA");

    // 5. Default file filters.
    if (settings::ClampFilterCount(ProfileInt(settings::Filters::Number)) == 0) {
        WriteProfile(settings::Filters::Number, settings::Filters::kDefaultCount);
        for (int i = 0; i < settings::Filters::kDefaultCount; ++i)
            WriteProfileString(settings::section::Filters, settings::Filters::EntryName(i).c_str(),
                               settings::Filters::kDefaultEntries[i]);
    }

    // 6, 7. Recent files and the settings read before them.
    m_nMRUSize = settings::ClampMRUSize(ProfileInt(settings::General::MRUSize));
    m_bFileNotification = ProfileInt(settings::General::AutoUpdate);
    m_bMinimizeToTray = ProfileInt(settings::General::MinimizeToTray);
    LoadStdProfileSettings(m_nMRUSize);

    // 8. Engines. Before the window, the speech engine is needed only to speak from the
    // command line. Otherwise it starts after the window is shown, painted and updated (the
    // first idle pass): a worker looks for a sound device, and the engine is initialised on
    // this thread once the worker has answered, so that neither the look for a sound device
    // nor loading the manager delays the first paint. Until the engine has answered, the speech
    // commands are unavailable; nothing else reads what it sets up.
    CVerbixCommandLineInfo speakProbe;
    ParseCommandLine(speakProbe);
    const BOOL speechNow = speakProbe.m_bSpeak;
    if (speechNow) InitSpeechEngine();
    InitSpellEngine();

    // 9. Interface mode and shell version.
    m_bUseMDI = ProfileInt(settings::General::UseMDI);
    m_bFlatToolbar = ProfileInt(settings::General::FlatToolbar);
    m_bNewShell = LOBYTE(LOWORD(GetVersion())) >= 4;
    m_bBitmapMenu = m_bNewShell && ProfileInt(settings::General::BitmapMenu) != 0;

    // 10. The remaining settings.
    m_bRememberPosition = ProfileInt(settings::General::RememberPosition);
    m_bReuseInstance = ProfileInt(settings::General::ReuseInstance);
    m_bMDIMaximize = ProfileInt(settings::General::MDIMaximize);
    m_bStartWithEmpty = ProfileInt(settings::General::StartWithEmpty);
    m_nAutoSaveMinutes = ProfileInt(settings::Save::AutoSaveTime);
    m_bAutoSave = ProfileInt(settings::Save::AutoSave);
    m_bCreateBackup = ProfileInt(settings::Save::CreateBackup);
    verbix::recovery::Enable(ProfileInt(settings::Save::Recovery) != 0);
    m_bFullCaption = ProfileInt(settings::General::FullCaption);
    m_bOnlyFilename = ProfileInt(settings::General::OnlyFilename) != 0 && !m_bUseMDI;
    m_bTitlePrefix = ProfileInt(settings::General::TitlePrefix) != 0 && !m_bUseMDI;

    // 11. Command line and the hand-off to a running instance.
    CVerbixCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    FixCommandLineFileName(cmdInfo);
    // The editor holds no DDE conversation and serves no automation: with /dde (as with
    // /Embedding and /Automation) it starts as it would without the switch, with its frame
    // shown, rather than wait hidden for commands that never come.
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileDDE)
        cmdInfo.m_nShellCommand =
            cmdInfo.m_strFileName.IsEmpty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen;
    CString longName;
    if (!cmdInfo.m_strFileName.IsEmpty() && ExpandLongPathName(cmdInfo.m_strFileName, longName))
        cmdInfo.m_strFileName = longName;
    if (cmdInfo.m_bSpeak && !m_bSpeechAvailable) return FALSE;
    if (!ActivatePreviousInstance(cmdInfo)) return FALSE;
    // Temporary files of instances that were killed or crashed; those of running ones stay.
    verbix::SweepTempFiles(verbix::SystemTempFolder());

    // 12. The main window class.
    m_bClassRegistered = RegisterWindowClass();

    // 13. Document template.
    if (m_bUseMDI) {
        AddDocTemplate(new CMultiDocTemplate(IDR_VERBIXTYPE, RUNTIME_CLASS(CVerbixDoc),
                                             RUNTIME_CLASS(CChildFrame),
                                             RUNTIME_CLASS(CVerbixView)));
        CMDIMainFrame* frame = new CMDIMainFrame;
        if (!frame->LoadFrame(IDR_MDIFRAME, kMDIFrameStyle)) {
            delete frame;
            return FALSE;
        }
        m_pMainWnd = frame;
    } else {
        AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVerbixDoc),
                                              RUNTIME_CLASS(CMainFrame),
                                              RUNTIME_CLASS(CVerbixView)));
    }

    // 14. MDI without a file and without the empty start document.
    if (m_bUseMDI && cmdInfo.m_strFileName.IsEmpty() && !m_bStartWithEmpty)
        cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;

    // 15. Speaking from the command line.
    if (cmdInfo.m_bSpeak) {
        m_speech.SetDoneCallback(SpeechDoneCallback);
        if (cmdInfo.m_bSpeakMinimized) m_nCmdShow = SW_MINIMIZE;
    }

    // Recovery copies of a process that ended without closing its documents. MDI offers
    // them once the frame is shown, before the command line's file opens, which then is the
    // active window; recovered documents take the place of the empty start document. SDI
    // offers them into its start document below, only when no file was named. Printing and
    // speaking from the command line leave them for the next start.
    const BOOL noFileNamed = cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew ||
                             cmdInfo.m_nShellCommand == CCommandLineInfo::FileNothing;
    const BOOL offerRecovery =
        !cmdInfo.m_bSpeak && (noFileNamed || cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen);
    if (m_bUseMDI && offerRecovery &&
        verbix::recovery::OfferAtStart(TRUE, nullptr, m_pMainWnd, m_nCmdShow) > 0 &&
        cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew)
        cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;

    // 16. The shell command, with the create-or-new choice for a missing file.
    if (!ProcessShellCommand(cmdInfo)) {
        if (cmdInfo.m_nShellCommand != CCommandLineInfo::FileOpen ||
            cmdInfo.m_strFileName.IsEmpty())
            return FALSE;
        // A file refused as too large for the control has told the user why; asking to
        // create it would be wrong. MDI may go on with its empty start document.
        CString bare = cmdInfo.m_strFileName;  // it may still carry its quotes
        bare.TrimLeft('"');
        bare.TrimRight('"');
        if (CVerbixDoc::LastLoadTooLarge() || CVerbixDoc::ReportUnopenable(bare)) {
            if (!m_bUseMDI || !m_bStartWithEmpty) return FALSE;
            cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
            cmdInfo.m_strFileName.Empty();
            if (!ProcessShellCommand(cmdInfo)) return FALSE;
        } else {
            const int created = OfferToCreateFile(cmdInfo.m_strFileName, bare);
            if (created < 0) return FALSE;
            if (created > 0) {
                if (!ProcessShellCommand(cmdInfo)) return FALSE;
            } else {
                cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
                cmdInfo.m_strFileName.Empty();
                if (!ProcessShellCommand(cmdInfo)) return FALSE;
            }
        }
    }
    if (!m_pMainWnd) return FALSE;
    if (!m_bUseMDI && offerRecovery && noFileNamed) {
        POSITION tpos = GetFirstDocTemplatePosition();
        CDocTemplate* pTemplate = tpos ? GetNextDocTemplate(tpos) : nullptr;
        POSITION dpos = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr;
        CDocument* doc = dpos ? pTemplate->GetNextDoc(dpos) : nullptr;
        if (doc && !doc->IsModified() && doc->GetPathName().IsEmpty())
            verbix::recovery::OfferAtStart(FALSE, doc, nullptr, 0);
    }

    // 17. Read the document aloud once the message loop runs.
    // A document without text is never spoken (Speak is disabled), so no end of speech would
    // close the window: close it at once instead.
    if (cmdInfo.m_bSpeak) {
        if (HasSpeakableText())
            m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_SPEAK, 0);
        else
            m_pMainWnd->PostMessage(WM_CLOSE);
    }

    // 18. Placement: the stored one when asked for; otherwise in MDI the frame is shown here
    // (SDI showed it with its first document). The MDI frame's bars take their state first,
    // as the SDI frame's did before it was shown.
    if (m_bUseMDI) static_cast<CFrameWnd*>(m_pMainWnd)->UpdateBeforeFirstShow();
    CWindowPosition position;
    if ((!m_bRememberPosition || !position.Restore(settings::section::FramePosition, m_pMainWnd)) &&
        m_bUseMDI) {
        m_pMainWnd->ShowWindow(m_nCmdShow);
        m_pMainWnd->UpdateWindow();
    }

    // A second instance does not hide the first under it.
    CascadeFromOtherFrames(m_pMainWnd);

    // The MDI frame is active and has the focus here, yet its title bar and its document's were
    // drawn inactive (they were activated while the frame was hidden): draw them active now;
    // the frame passes the state on to its active document.
    if (m_bUseMDI && ::GetActiveWindow() == m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_NCACTIVATE, TRUE);

    // 19. Dropped files.
    m_pMainWnd->DragAcceptFiles(TRUE);

    // The speech engine is initialised after the first idle pass (OnIdle).
    m_bSpeechStartPending = !speechNow;

    // 20. Association check.
    if (m_bNewShell && ProfileInt(settings::General::CheckAssociation) && !AreFilesAssociated()) {
        // The question is modal and holds off the idle updates: the bars and panes behind it
        // show their real state from one update now, not the texts their widths were made for.
        OnIdle(0);
        ShowAssociationsDialog();
    }
    return TRUE;
}

int CVerbixApp::OfferToCreateFile(const CString& shown, const CString& path) {
    CString prompt;
    AfxFormatString1(prompt, IDS_CREATE_NEW_FILE, shown);
    if (AfxMessageBox(prompt, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return 0;
    HANDLE file = CreateFileA(path, 0, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        CString msg;
        AfxFormatString1(msg, IDS_CREATE_FAILED, path);
        AfxMessageBox(msg, MB_ICONEXCLAMATION);
        return -1;
    }
    CloseHandle(file);
    return 1;
}

int CVerbixApp::ExitInstance() {
    verbix::recovery::Shutdown();
    ReleaseShellDesktopFolder();
    if (m_bClassRegistered) UnregisterClassA(verbix::kWindowClass, AfxGetInstanceHandle());
    m_speech.Release();
    m_spell.Release();
    CloseHelpWindows();
    FreeLibrary(m_hHtmlHelp);
    FreeLibrary(m_hRichEdit20);
    return CWinApp::ExitInstance();
}

BOOL CVerbixApp::OnIdle(LONG lCount) {
    BOOL more = CWinApp::OnIdle(lCount);
    if (lCount == 0 && m_bSpeechStartPending) {
        m_bSpeechStartPending = FALSE;
        m_speech.StartSpeechEngineSoon();
    }
    return more;
}

void CVerbixApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (!m_bOpeningSystemFiles) CWinApp::AddToRecentFileList(lpszPathName);
}

BOOL CVerbixApp::RegisterWindowClass() {
    WNDCLASSA wc{};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = LoadIcon(IDR_MDIFRAME);
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = verbix::kWindowClass;
    return AfxRegisterClass(&wc);
}

void CVerbixApp::FixCommandLineFileName(CVerbixCommandLineInfo& cmdInfo) {
    // /pt is followed by the file, the printer, the driver and the port: the framework's
    // reading of them stands.
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo) return;
    cmdInfo.m_strFileName =
        verbix::FileNameFromCommandTail(m_lpCmdLine ? m_lpCmdLine : "").c_str();
}

namespace {

// The long name of the last element of path as the file system stores it; FALSE when there is
// no such file or folder.
BOOL StoredName(const CString& path, CString& name) {
    WIN32_FIND_DATAA found;
    verbix::ScopedFind find(path, &found);
    if (!find.Valid()) return FALSE;
    name = found.cFileName;
    return TRUE;
}

}  // namespace

BOOL CVerbixApp::ExpandLongPathName(const CString& path, CString& out) {
    if (!StoredName(path, out)) return FALSE;
    CString prefix = path;
    for (;;) {
        int cut = prefix.ReverseFind('\\');
        if (cut < 0) break;
        prefix = prefix.Left(cut);
        CString name;
        if (prefix.GetLength() == 2 || !StoredName(prefix, name)) {
            out = prefix + "\\" + out;
            break;
        }
        out = name + "\\" + out;
    }
    return TRUE;
}

CString CVerbixApp::GetVersionComment() { return VersionValue("Comments"); }

CString CVerbixApp::GetVersionCopyright() { return VersionValue("LegalCopyright"); }

BOOL CVerbixApp::HasNativeWheel() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return TRUE;
    return verbix::HasNativeWheelFor(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

UINT CVerbixApp::GetWheelMessage() {
    static int message = -1;
    if (message == -1)
        message = HasNativeWheel() ? WM_MOUSEWHEEL : RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    return static_cast<UINT>(message);
}

void CVerbixCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) {
    if (bFlag) {
        if (strcmp(pszParam, "s") == 0) {
            m_bSpeak = TRUE;
        } else if (strcmp(pszParam, "sm") == 0) {
            m_bSpeak = TRUE;
            m_bSpeakMinimized = TRUE;
        }
    }
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}
