// CCommandLineInfo: what the command line asks for. ParseCommandLine feeds it each
// argument; switches ("/x" or "-x") arrive with bFlag set and without the leading
// character. The framework's switches: p (print), pt printer driver port (print to),
// dde, nologo, Embedding, Automation, Unregister/Unregserver.
#pragma once
#include "CObject.h"
#include "CString.h"

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;
    // One argument; bLast is set for the last one.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* pszParam);
    void ParseParamNotFlag(const char* pszParam);
    void ParseLast(BOOL bLast);
};
