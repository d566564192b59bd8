// Check for Updates: downloads the maker's software.ini, keeps a copy beside the program and
// tells the user whether a newer release exists.
#include <stdlib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/VerbixApp.h"
#include "res/version.h"
#include "resource.h"
#include "web/NewReleaseDialog.h"
#include "web/WebLogic.h"

namespace {

// Where the maker publishes the file.
const char kUpdateAddress[] = "https://www.marrowby.com/verbix/software.ini";
// What "Author" must say for the file to be the maker's.
const char kUpdateAuthor[] = "Marrowby";
// The session's and the requests' context.
constexpr DWORD_PTR kContext = 1;
// Reload, never cache, ASCII transfer: 0x84000001.
constexpr DWORD kOpenFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_DONT_CACHE | INTERNET_FLAG_TRANSFER_ASCII;

// One download, shared by the command and its worker thread: whichever ends last frees it.
struct Download {
    std::string address;
    std::string agent;
    // Results, valid once the worker has finished.
    enum Outcome { kIncomplete, kComplete, kInternetError, kFailed } outcome = kIncomplete;
    DWORD internetError = 0;
    std::string failure;  // kFailed: what the worker's exception said (may be empty)
    std::string body;
};

// The address to check: the maker's, or in tests a loopback one. Empty: no network access.
std::string UpdateAddress() {
    const char* test = getenv("VERBIX_UPDATE_URL");
    if (!test) return kUpdateAddress;
    return verbix::IsLoopbackTestAddress(test) ? std::string(test) : std::string();
}

bool IsRedirect(DWORD status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Fetches the answer into memory, following a few redirects by hand.
void Fetch(Download& d) {
    CInternetSession session(d.agent.c_str(), kContext, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    std::string address = d.address;
    for (int redirects = 0;; ++redirects) {
        std::unique_ptr<CStdioFile> file(
            session.OpenURL(address.c_str(), kContext, kOpenFlags | INTERNET_FLAG_NO_AUTO_REDIRECT));
        if (!file) return;
        auto* http = dynamic_cast<CHttpFile*>(file.get());
        DWORD status = 0;
        if (http && http->QueryInfoStatusCode(status) && IsRedirect(status)) {
            CString location;
            http->QueryInfo(HTTP_QUERY_LOCATION, location);
            address = verbix::ResolveRedirect(address, location.GetString());
            if (address.empty() || redirects >= verbix::kUpdateMaxRedirects) return;
            continue;
        }
        CString announced;
        long long expected = -1;
        if (http && http->QueryInfo(HTTP_QUERY_CONTENT_LENGTH, announced)) expected = atoll(announced);
        char block[1024];
        for (;;) {
            UINT n = file->Read(block, sizeof block);
            if (n == 0) break;
            if (d.body.size() + n > verbix::kUpdateMaxBytes) return;
            d.body.append(block, n);
        }
        file->Close();
        if (expected >= 0 && static_cast<long long>(d.body.size()) < expected) return;
        d.outcome = Download::kComplete;
        return;
    }
}

DWORD WINAPI FetchThread(LPVOID param) {
    std::unique_ptr<std::shared_ptr<Download>> owner(static_cast<std::shared_ptr<Download>*>(param));
    Download& d = **owner;
    try {
        Fetch(d);
    } catch (CInternetException* e) {
        d.outcome = Download::kInternetError;
        d.internetError = e->m_dwError;
        e->Delete();
    } catch (CException* e) {
        char text[512] = "";
        e->GetErrorMessage(text, sizeof text);
        d.outcome = Download::kFailed;
        d.failure = text;
        e->Delete();
    } catch (const std::exception& e) {
        d.outcome = Download::kFailed;
        d.failure = e.what();
    } catch (...) {
        d.outcome = Download::kFailed;
    }
    return 0;
}

// Runs the download on a worker and waits for it, at most the deadline; FALSE when it has not
// finished (a stalled server cannot be interrupted: the worker ends on its own, and the last
// owner frees the download).
bool RunDownload(const std::shared_ptr<Download>& d) {
    auto* param = new std::shared_ptr<Download>(d);
    HANDLE thread = ::CreateThread(nullptr, 0, FetchThread, param, 0, nullptr);
    if (!thread) {
        delete param;
        return false;
    }
    DWORD waited = ::WaitForSingleObject(thread, verbix::kUpdateDeadlineMs);
    ::CloseHandle(thread);
    return waited == WAIT_OBJECT_0;
}

CString ReadIni(const CString& path, LPCSTR section, LPCSTR key) {
    char value[256] = "";
    ::GetPrivateProfileStringA(section, key, "", value, sizeof value, path);
    return CString(value);
}

}  // namespace

// The check itself; failures of the session or the local copy are thrown.
void CVerbixApp::RunUpdateCheck() {
    CWaitCursor wait;
    {
        CString exe;
        // The copy goes beside the program, never into whatever folder is current.
        if (!GetProgramPath(exe))
            AfxThrowFileException(CFileException::badPath, static_cast<LONG>(::GetLastError()),
                                  "software.ini");
        const CString local = exe.Left(exe.ReverseFind('\\') + 1) + "software" + "." + "ini";

        std::string address = UpdateAddress();
        if (address.empty()) AfxThrowInternetException(kContext, ERROR_INTERNET_CANNOT_CONNECT);
        auto download = std::make_shared<Download>();
        download->address = address;
        download->agent = AfxGetAppName();
        // What the worker produced is ours to read only once it has finished.
        const bool finished = RunDownload(download);
        if (finished && download->outcome == Download::kInternetError)
            AfxThrowInternetException(kContext, download->internetError);
        if (finished && download->outcome == Download::kFailed && !download->failure.empty()) {
            wait.Restore();
            AfxMessageBox(download->failure.c_str(), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (!finished || download->outcome != Download::kComplete) {
            wait.Restore();
            AfxMessageBox(IDS_UPDATE_INVALID, MB_OK);
            return;
        }

        // Only a whole answer replaces the previous copy.
        CFile copy(local, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite);
        if (!download->body.empty()) copy.Write(download->body.data(), static_cast<UINT>(download->body.size()));
        copy.Close();

        unsigned published = 0;
        const CString page = ReadIni(local, "Verbix", "Page");
        if (ReadIni(local, "General", "Author") != kUpdateAuthor ||
            !verbix::ParseReleaseNumber(ReadIni(local, "Verbix", "Version").GetString(), published) ||
            !verbix::IsWebPageAddress(page.GetString())) {
            wait.Restore();
            AfxMessageBox(IDS_UPDATE_INVALID, MB_OK);
            return;
        }
        if (verbix::IsNewerRelease(published, VERBIX_RELEASE_NUMBER)) {
            CNewReleaseDialog dlg;
            dlg.m_strVersion = verbix::FormatReleaseNumber(published).c_str();
            dlg.m_strReleaseDate = ReadIni(local, "Verbix", "Release");
            dlg.m_strPage = page;
            dlg.DoModal();
        } else {
            AfxMessageBox(IDS_UPDATE_LATEST, MB_OK);
        }
    }
}

void CVerbixApp::CheckForUpdates() {
    try {
        RunUpdateCheck();
    } catch (CException* e) {
        // Everything is closed and the wait cursor is gone: tell the user what failed.
        e->ReportError(MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
    }
}
