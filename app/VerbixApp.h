// The editor's application object: start-up, shutdown, the settings read at start-up and the
// handles of the libraries loaded at run time.
#pragma once
#include "classlib.h"
#include "speech/SpeechBinding.h"
#include "spell/SpellBinding.h"

class CVerbixCommandLineInfo;
class CShellDesktopFolder;

class CVerbixApp : public CWinApp {
public:
    CVerbixApp();
    ~CVerbixApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    void AddToRecentFileList(LPCTSTR lpszPathName) override;

    BOOL ActivatePreviousInstance(CVerbixCommandLineInfo& cmdInfo);
    // Asks whether to create the missing file named shown (IDS_CREATE_NEW_FILE) and, on Yes, creates
    // it at path, saying why when it cannot be: 1 created, 0 No, -1 not created (told).
    int OfferToCreateFile(const CString& shown, const CString& path);
    BOOL RegisterWindowClass();
    void FixCommandLineFileName(CVerbixCommandLineInfo& cmdInfo);
    static BOOL ExpandLongPathName(const CString& path, CString& out);
    static CString GetVersionComment();
    static CString GetVersionCopyright();
    static BOOL HasNativeWheel();
    static UINT GetWheelMessage();

    // The engines (speech/SpeechBinding.cpp, spell/SpellBinding.cpp), forwarded to the bindings.
    BOOL InitSpeechEngine();
    BOOL RegisterSpeechEngineEntries();
    void LoadSpeechSettings();
    void SaveSpeechSettings(int volume, int speaker, int rate, int pitch, int pause);
    BOOL IsSpeaking();
    static int __cdecl SpeechDoneCallback();
    // Whether the active view holds text to speak.
    BOOL HasSpeakableText();
    afx_msg void OnSpeechSettings();
    afx_msg void OnUpdateSpeechSettings(CCmdUI* pCmdUI);
    BOOL InitSpellEngine();
    BOOL AreFilesAssociated();
    void ShowAssociationsDialog();

    // Shell integration (shell/).
    // TRUE on the Windows NT platform.
    static BOOL IsWindowsNT();
    // The default value of this key under HKEY_CLASSES_ROOT names this program.
    static BOOL IsAssociatedWithVerbix(LPCSTR keyPath);
    // The open and print commands of the flagged types (of six), into existing keys only.
    static void WriteOpenCommands(const CString& commandBase, const BOOL flags[]);
    // The two Speak verbs of the flagged types (of six), created with their parents.
    static void WriteSpeakCommands(const CString& exePath, const BOOL flags[]);
    static void WriteAppPath();
    static void RemoveSpeakCommands();
    static void RemoveSendToShortcut();
    void RevertToNotepad();
    void SubstituteSystemEditor();
    void RestoreSystemEditor();
    BOOL WriteMachineProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);
    // The shell's desktop folder, built on first use; null when the shell refused it.
    CShellDesktopFolder* GetShellDesktopFolder();
    void ReleaseShellDesktopFolder();
    CShellDesktopFolder* m_pShellDesktopFolder = nullptr;
    afx_msg void OnCheckAtStartup();
    afx_msg void OnUpdateCheckAtStartup(CCmdUI* pCmdUI);
    afx_msg void OnCheckNow();
    afx_msg void OnRevertToNotepad();
    afx_msg void OnUpdateNeedsNewShell(CCmdUI* pCmdUI);
    afx_msg void OnHelpHomePage();
    afx_msg void OnHelpAuthorPage();
    afx_msg void OnHelpFeedback();
    // End of shell integration.

    CString m_strCompany;
    // The engine bindings, and the names the application gives their state.
    CSpeechBinding m_speech;
    CSpellBinding m_spell;
    // The speech engine starts after the first idle pass (a start without a speak switch).
    BOOL m_bSpeechStartPending = FALSE;
    HMODULE& m_hSpeechLib = m_speech.m_hSpeechLib;
    BOOL& m_bSpeechAvailable = m_speech.m_bSpeechAvailable;
    HMODULE& m_hSpellLib = m_spell.m_hSpellLib;
    BOOL& m_bSpellAvailable = m_spell.m_bSpellAvailable;
    int m_nFileFormat = 0;
    int m_nFileEncoding = 0;  // encoding of the save in progress (verbix::TextEncoding)
    BOOL m_bOEMTranslation = FALSE;
    BOOL m_bUseMDI = FALSE;
    HCURSOR m_hcurScrollDown = nullptr, m_hcurScrollUp = nullptr, m_hcurScrollAll = nullptr,
            m_hcurScrollRight = nullptr, m_hcurScrollLeft = nullptr;
    HMODULE m_hRichEdit20 = nullptr;
    HCURSOR m_hcurHand = nullptr;
    BOOL m_bFileNotification = TRUE;
    BOOL m_bMinimizeToTray = FALSE;
    BOOL m_bFlatToolbar = FALSE;
    BOOL m_bNewShell = FALSE;
    BOOL m_bBitmapMenu = FALSE;
    BOOL m_bAlwaysOnTop = FALSE;
    BOOL m_bRememberPosition = FALSE;
    BOOL m_bReuseInstance = FALSE;
    BOOL m_bMDIMaximize = FALSE;
    BOOL m_bStartWithEmpty = TRUE;
    int m_nAutoSaveMinutes = 5;
    BOOL m_bAutoSave = FALSE;
    BOOL m_bCreateBackup = FALSE;
    BOOL m_bUseRichEdit20 = FALSE;
    BOOL m_bPlainHTMLHelp = FALSE;
    HMODULE m_hHtmlHelp = nullptr;
    FARPROC m_pfnHtmlHelp = nullptr;
    CString m_strHelpFile;
    BOOL m_bFullCaption = FALSE;
    BOOL m_bOnlyFilename = FALSE;
    BOOL m_bTitlePrefix = TRUE;
    int m_nMRUSize = 4;
    BOOL m_bOpeningSystemFiles = FALSE;
    BOOL m_bClassRegistered = FALSE;

    // Help, about and the update check (web/).
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    // Closes every help window, before HHCTRL.OCX is freed.
    void CloseHelpWindows();
    void RunUpdateCheck();
    afx_msg void CheckForUpdates();
    afx_msg void OnAppAbout();
    // End of help, about and the update check.

    // Application commands (AppCommands.cpp).
    // The full path of this program's executable, of any length; FALSE when unavailable.
    static BOOL GetProgramPath(CString& path);
    // The system files that exist, in the order they are opened: SYSTEM.INI and WIN.INI of
    // the Windows folder, then C:\CONFIG.SYS and C:\AUTOEXEC.BAT.
    static std::vector<CString> GetExistingSystemFiles();
    // Starts this program again with the command tail (empty for none); FALSE when the
    // executable's path is unavailable.
    static BOOL RunProgramInstance(const CString& tail);
    afx_msg void OnNewInstance();
    afx_msg void OnUpdateNewInstance(CCmdUI* pCmdUI);
    afx_msg void OnCloseAll();
    afx_msg void OnSaveAll();
    afx_msg void OnUpdateSaveAll(CCmdUI* pCmdUI);
    afx_msg void OnOpenSystemFiles();
    afx_msg void OnMRUSize(UINT nID);
    afx_msg void OnUpdateMRUSize(CCmdUI* pCmdUI);
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // End of application commands.

    // Tools > Options (options/OptionsCommand.cpp).
    afx_msg void OnOptions();

    DECLARE_MESSAGE_MAP()
};

// The document manager of the application; it owns the Open and Save As dialogs.
class CVerbixDocManager : public CDocManager {
public:
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
};

// The command line with the two speech switches on top of the framework's own.
class CVerbixCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override;
    BOOL m_bSpeak = FALSE;
    BOOL m_bSpeakMinimized = FALSE;
};

// The one application object.
CVerbixApp* VerbixApp();
