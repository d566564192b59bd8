#include "app/Recovery.h"

#include <richedit.h>
#include <shlobj.h>

#include <algorithm>
#include <deque>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "app/Profile.h"
#include "doc/EditorText.h"
#include "doc/TextEncoding.h"
#include "app/RecoveryLogic.h"
#include "app/VerbixApp.h"
#include "doc/VerbixDoc.h"
#include "resource.h"
#include "platform/win/Scoped.h"
#include "platform/win/SystemPaths.h"

namespace verbix {
namespace recovery {

namespace {

// ------------------------------------------------------------------ identity and folder

std::uint64_t ToNumber(const FILETIME& t) {
    return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

FILETIME ToFileTime(std::uint64_t v) {
    FILETIME t;
    t.dwLowDateTime = static_cast<DWORD>(v);
    t.dwHighDateTime = static_cast<DWORD>(v >> 32);
    return t;
}

// The creation time of a process, 0 where the system cannot tell (Windows 95).
std::uint64_t CreationTimeOf(HANDLE process) {
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return ToNumber(created);
}

ProcessIdentity ThisProcess() {
    ProcessIdentity me;
    me.id = ::GetCurrentProcessId();
    me.created = CreationTimeOf(::GetCurrentProcess());
    return me;
}

// Whether the process that wrote a copy still runs: the id must be alive and, where the
// system tells creation times, belong to a process created at the recorded time. A process
// that cannot be asked (no access) is taken to run: its copies are never touched.
bool IsRunning(const ProcessIdentity& writer) {
    ScopedHandle h(::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, writer.id));
    if (!h.Valid()) return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    bool alive = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    if (alive) {
        const std::uint64_t created = CreationTimeOf(h);
        if (created != 0 || writer.created != 0) alive = created == writer.created;
    }
    return alive;
}

// The user's application data folder: CSIDL_APPDATA where the shell has
// SHGetSpecialFolderPath (shell 4.71 and later). Windows 95 without it: the Windows folder's
// "Profiles\<user>\Application Data" when user profiles are on (that folder exists), else the
// program's own folder. Empty when none can be found.
std::string ProfileDataFolder() {
    char path[MAX_PATH] = "";
    if (HMODULE shell = ::GetModuleHandleA("shell32.dll")) {
        // Looked up at run time: the shell of Windows 95 does not export it.
        auto get = reinterpret_cast<decltype(&::SHGetSpecialFolderPathA)>(reinterpret_cast<void*>(
            ::GetProcAddress(shell, "SHGetSpecialFolderPathA")));
        if (get && get(nullptr, path, CSIDL_APPDATA, TRUE) && path[0]) return path;
    }
    char user[256];
    DWORD userLen = sizeof user;
    const std::string windows = verbix::WindowsFolder();
    if (!windows.empty() && ::GetUserNameA(user, &userLen) && user[0]) {
        std::string profile = windows + "\\Profiles\\" + user;
        DWORD attributes = ::GetFileAttributesA(profile.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return profile + "\\Application Data";
    }
    CString exe;
    if (!CVerbixApp::GetProgramPath(exe)) return std::string();
    int slash = exe.ReverseFind('\\');
    return slash > 0 ? std::string(exe.Left(slash)) : std::string();
}

// Makes every missing folder of the path.
bool MakeFolders(const std::string& path) {
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    std::size_t slash = path.find_last_of('\\');
    if (slash != std::string::npos && slash > 2 && !MakeFolders(path.substr(0, slash))) return false;
    return ::CreateDirectoryA(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

// ------------------------------------------------------------------ the writer

// Writes bytes to target through a temporary file beside it: written, flushed and closed, then
// moved over the target in one rename. A failure at any step deletes the temporary file and
// leaves the target as it was.
bool WriteFileSafely(const std::string& target, const std::string& temp, const std::string& bytes) {
    ScopedHandle h(::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.Valid()) return false;
    bool ok = true;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1 << 20)), written = 0;
        ok = ::WriteFile(h, p, chunk, &written, nullptr) && written == chunk;
        p += chunk;
        left -= chunk;
    }
    ok = ::FlushFileBuffers(h) && ok;
    ok = h.Close() && ok;
    if (ok && !::MoveFileExA(temp.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Windows 95 has no replacing move: the old copy goes first.
        ok = ::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED;
        if (ok) {
            ::DeleteFileA(target.c_str());
            ok = ::MoveFileA(temp.c_str(), target.c_str()) != FALSE;
        }
    }
    if (!ok) ::DeleteFileA(temp.c_str());
    return ok;
}

struct Job {
    unsigned serial;
    Record record;  // encoded by the worker
};

// The worker thread and its queue: at most one waiting job per document (a newer text
// replaces an older one that was not written yet). m_write is held for the whole of a job, so
// a deletion on the user-interface thread waits for a write of the same copy to end and no
// copy comes back after it was deleted.
class Worker {
public:
    Worker() {
        ::InitializeCriticalSection(&m_queueLock);
        ::InitializeCriticalSection(&m_write);
    }

    void Start(const std::string& folder, const ProcessIdentity& me) {
        m_folder = folder;
        m_me = me;
        m_wake.Reset(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
        DWORD id;
        m_thread.Reset(::CreateThread(nullptr, 0, Main, this, 0, &id));
    }
    bool Running() const { return m_thread.Valid(); }

    void Queue(unsigned serial, Record record) {
        ::EnterCriticalSection(&m_queueLock);
        RemovePending(serial);
        m_jobs.push_back(Job{serial, std::move(record)});
        ::LeaveCriticalSection(&m_queueLock);
        ::SetEvent(m_wake);
    }

    // Deletes the document's copy once no write of it is under way or waiting.
    void Delete(unsigned serial) {
        ::EnterCriticalSection(&m_write);
        ::EnterCriticalSection(&m_queueLock);
        RemovePending(serial);
        ::LeaveCriticalSection(&m_queueLock);
        ::DeleteFileA(CopyPath(serial).c_str());
        ::DeleteFileA(TempPath(serial).c_str());
        ::LeaveCriticalSection(&m_write);
    }

    // Ends the thread after the write under way; waiting jobs are dropped.
    void Stop() {
        if (!m_thread.Valid()) return;
        ::EnterCriticalSection(&m_queueLock);
        m_jobs.clear();
        m_stop = true;
        ::LeaveCriticalSection(&m_queueLock);
        ::SetEvent(m_wake);
        ::WaitForSingleObject(m_thread, INFINITE);
        m_thread.Reset();
        m_wake.Reset();
    }

    // Takes the failure the worker met since the last call (false: none).
    bool TakeFailure() { return ::InterlockedExchange(&m_failed, 0) != 0; }

    std::string CopyPath(unsigned serial) const {
        return m_folder + "\\" + CopyFileName(m_me, serial);
    }
    std::string TempPath(unsigned serial) const {
        return m_folder + "\\" + TempFileName(m_me, serial);
    }

private:
    void RemovePending(unsigned serial) {
        m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(),
                                    [serial](const Job& j) { return j.serial == serial; }),
                     m_jobs.end());
    }

    static DWORD WINAPI Main(LPVOID self) {
        static_cast<Worker*>(self)->Run();
        return 0;
    }

    void Run() {
        bool folderMade = false;
        for (;;) {
            ::WaitForSingleObject(m_wake, INFINITE);
            for (;;) {
                ::EnterCriticalSection(&m_write);
                ::EnterCriticalSection(&m_queueLock);
                if (m_stop || m_jobs.empty()) {
                    bool stop = m_stop;
                    ::LeaveCriticalSection(&m_queueLock);
                    ::LeaveCriticalSection(&m_write);
                    if (stop) return;
                    break;
                }
                Job job = std::move(m_jobs.front());
                m_jobs.pop_front();
                ::LeaveCriticalSection(&m_queueLock);
                if (!folderMade) folderMade = MakeFolders(m_folder);
                if (!folderMade || !WriteFileSafely(CopyPath(job.serial), TempPath(job.serial),
                                                    EncodeRecord(job.record)))
                    ::InterlockedExchange(&m_failed, 1);
                ::LeaveCriticalSection(&m_write);
            }
        }
    }

    std::string m_folder;
    ProcessIdentity m_me;
    CRITICAL_SECTION m_queueLock, m_write;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    ScopedHandle m_wake;
    ScopedHandle m_thread;
    volatile LONG m_failed = 0;
};

// ------------------------------------------------------------------ this process's state

struct DocState {
    unsigned serial = 0;
    bool dirty = false;
    DWORD firstChange = 0, lastChange = 0;
    bool hasCopy = false;
    DWORD lastCopy = 0;
    std::size_t bytes = 0;  // the text's size at the last copy
};

struct State {
    bool started = false;
    BOOL enabled = TRUE;
    std::string folder;
    ProcessIdentity me;
    Worker worker;
    std::map<CVerbixDoc*, DocState> docs;
    unsigned nextSerial = 1;
    bool failureTold = false;
};

State& S() {
    static State* s = new State;  // lives to the end: the worker may still use it at exit
    return *s;
}

// The folder and the identity, found once.
void EnsureStarted() {
    State& s = S();
    if (s.started) return;
    s.started = true;
    s.me = ThisProcess();
    const std::string base = ProfileDataFolder();
    if (!base.empty())
        s.folder = base + "\\" + settings::kCompany + "\\" + settings::kApplication + "\\Recovery";
}

void EnsureWorker() {
    EnsureStarted();
    State& s = S();
    if (!s.worker.Running() && !s.folder.empty()) s.worker.Start(s.folder, s.me);
}

DocState& StateOf(CVerbixDoc* doc) {
    State& s = S();
    DocState& d = s.docs[doc];
    if (d.serial == 0) d.serial = s.nextSerial++;
    return d;
}

// The document's editing control, null without a view.
HWND EditOf(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    CView* view = pos ? doc->GetNextView(pos) : nullptr;
    return view ? view->GetSafeHwnd() : nullptr;
}

DWORD CALLBACK StreamOutToString(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<char*>(buffer), count);
    *done = count;
    return 0;
}

struct StreamInSource {
    const std::string* text;
    std::size_t pos;
};

DWORD CALLBACK StreamInFromString(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
    auto* src = reinterpret_cast<StreamInSource*>(cookie);
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), src->text->size() - src->pos);
    memcpy(buffer, src->text->data() + src->pos, n);
    src->pos += n;
    *done = static_cast<LONG>(n);
    return 0;
}

// The one place where a copy records the document's character set, by name.
std::string EncodingOf(const CVerbixDoc& doc) {
    return verbix::EncodingName(doc.m_nEncoding, doc.m_bOEM != FALSE);
}

// The one place where a recovered document takes its character set back.
void ApplyEncoding(CVerbixDoc& doc, const Record& record) {
    doc.m_bOEM = record.encoding == "OEM" || (record.encoding.empty() && record.oem);
    doc.m_nEncoding = verbix::kEncodingANSI;
    for (int e = 0; e < verbix::kEncodingCount; ++e)
        if (record.encoding == verbix::EncodingName(e, false)) doc.m_nEncoding = e;
}

// Whether a copy's text is UTF-16: the document is Unicode and its control streams UTF-16.
bool CopyIsUnicode(const std::string& encoding, HWND edit) {
    bool unicode = false;
    for (int e = verbix::kEncodingUTF8; e < verbix::kEncodingCount; ++e)
        unicode = unicode || encoding == verbix::EncodingName(e, false);
    return unicode && verbix::ControlTakesUnicode(edit);
}

// The document's text and state, taken on this thread.
bool TakeCopy(CVerbixDoc* doc, Record& r) {
    HWND edit = EditOf(doc);
    if (!edit) return false;
    r.path = doc->GetPathName().GetString();
    r.title = doc->GetTitle().GetString();
    r.encoding = EncodingOf(*doc);
    r.format = doc->m_nFormat;
    r.oem = doc->m_bOEM != FALSE;
    DWORD start = 0, end = 0;
    ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    r.selStart = static_cast<long>(start);
    r.selEnd = static_cast<long>(end);
    r.firstLine = static_cast<long>(::SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    r.stamped = doc->m_bStamped != FALSE;
    r.fileTime = ToNumber(doc->m_ftStampTime);
    r.fileSize = doc->m_nStampSize;
    r.writer = S().me;
    EDITSTREAM es = {};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&r.text);
    es.pfnCallback = StreamOutToString;
    const int format = CopyIsUnicode(r.encoding, edit) ? (SF_TEXT | SF_UNICODE) : SF_TEXT;
    ::SendMessageA(edit, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&es));
    return es.dwError == 0;
}

// Hands the document's current text to the worker.
void WriteCopy(CVerbixDoc* doc, DocState& d, DWORD now) {
    Record record;
    if (!TakeCopy(doc, record)) return;
    EnsureWorker();
    if (!S().worker.Running()) return;
    d.bytes = record.text.size();
    S().worker.Queue(d.serial, std::move(record));
    d.dirty = false;
    d.hasCopy = true;
    d.lastCopy = now;
}

template <typename F>
void ForEachDocument(F f) {
    CVerbixApp* app = VerbixApp();
    for (POSITION tpos = app->GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* pTemplate = app->GetNextDocTemplate(tpos);
        for (POSITION dpos = pTemplate->GetFirstDocPosition(); dpos;)
            if (auto* doc = dynamic_cast<CVerbixDoc*>(pTemplate->GetNextDoc(dpos))) f(doc);
    }
}

// ------------------------------------------------------------------ start-up

struct Found {
    std::string file;  // the copy's full path
    std::uint64_t written = 0;
    Record record;
    bool damaged = false;
};

// No copy of a text the control can hold comes near this size; a larger file is no copy.
const DWORD kLargestCopy = 64u << 20;

// Reads and decodes a copy; a file that cannot be read whole is Unreadable.
DecodeResult ReadCopy(const std::string& path, Record& record) {
    ScopedHandle h(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.Valid()) return DecodeResult::Unreadable;
    DecodeResult result = DecodeResult::Unreadable;
    DWORD high = 0, size = ::GetFileSize(h, &high);
    if (high == 0 && size != INVALID_FILE_SIZE && size <= kLargestCopy) {
        try {
            std::string bytes(size, '\0');
            DWORD got = 0;
            if (size == 0 || (::ReadFile(h, &bytes[0], size, &got, nullptr) && got == size))
                result = DecodeRecord(bytes.data(), bytes.size(), record);
        } catch (const std::bad_alloc&) {
            result = DecodeResult::Unreadable;
        }
    }
    return result;
}

// The copies of processes that no longer run, newest last; temporary files of such processes
// are deleted, and copies that cannot be read are counted in `unreadable` and deleted.
std::vector<Found> FindDeadCopies(int* unreadable, bool cleanUp) {
    EnsureStarted();
    State& s = S();
    std::vector<Found> found;
    if (s.folder.empty()) return found;
    WIN32_FIND_DATAA data;
    ScopedFind find((s.folder + "\\*").c_str(), &data);
    if (!find.Valid()) return found;
    std::map<std::uint64_t, bool> running;
    do {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        ProcessIdentity writer;
        FileKind kind = ParseFileName(data.cFileName, writer);
        if (kind == FileKind::Other || writer == s.me) continue;
        const std::uint64_t key = (static_cast<std::uint64_t>(writer.id) << 32) ^ writer.created;
        auto known = running.find(key);
        bool alive = known != running.end() ? known->second : (running[key] = IsRunning(writer));
        if (alive) continue;
        const std::string path = s.folder + "\\" + data.cFileName;
        if (kind == FileKind::Temp) {
            if (cleanUp) ::DeleteFileA(path.c_str());
            continue;
        }
        Found f;
        f.file = path;
        f.written = ToNumber(data.ftLastWriteTime);
        DecodeResult result = ReadCopy(path, f.record);
        if (result == DecodeResult::Unreadable) {
            if (unreadable) ++*unreadable;
            if (cleanUp) ::DeleteFileA(path.c_str());
            continue;
        }
        f.damaged = result == DecodeResult::Damaged;
        found.push_back(std::move(f));
    } while (find.Next(&data));
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.written < b.written; });
    return found;
}

// The file's write time and size now; false when it cannot be read.
bool CurrentStamp(const std::string& path, std::uint64_t& time, std::uint64_t& size) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    time = ToNumber(data.ftLastWriteTime);
    size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

// Puts a copy into a new (MDI) or the single (SDI) document. False when its text does not fit
// into the control (the user has been told; the copy stays).
bool Restore(const Found& f, CDocument* target, BOOL mdi) {
    const Record& r = f.record;
    const CString name = r.path.empty() ? CString(r.title.c_str()) : CString(r.path.c_str());
    if (!CVerbixDoc::ControlCanHoldText(r.text.size())) {
        CVerbixDoc::ReportTextTooLarge(name, r.text.size());
        return false;
    }
    CDocument* opened = target;
    if (mdi) {
        POSITION pos = VerbixApp()->GetFirstDocTemplatePosition();
        CDocTemplate* pTemplate = pos ? VerbixApp()->GetNextDocTemplate(pos) : nullptr;
        opened = pTemplate ? pTemplate->OpenDocumentFile(nullptr) : nullptr;
    }
    auto* doc = dynamic_cast<CVerbixDoc*>(opened);
    HWND edit = doc ? EditOf(doc) : nullptr;
    if (!edit) return false;
    StreamInSource src{&r.text, 0};
    EDITSTREAM es = {};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&src);
    es.pfnCallback = StreamInFromString;
    const bool unicode = CopyIsUnicode(r.encoding, edit);
    ::SendMessageA(edit, EM_STREAMIN, unicode ? (SF_TEXT | SF_UNICODE) : SF_TEXT, reinterpret_cast<LPARAM>(&es));
    const std::size_t held = unicode ? static_cast<std::size_t>(verbix::ControlTextLength(edit, true))
                                     : static_cast<std::size_t>(::SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0));
    if (held < (unicode ? r.text.size() / 2 : r.text.size())) {
        CVerbixDoc::ReportTextTooLarge(name, r.text.size());
        if (mdi) {
            doc->SetModifiedFlag(FALSE);
            doc->OnCloseDocument();
        } else {
            doc->DeleteContents();
        }
        return false;
    }
    if (!r.path.empty()) {
        doc->SetPathName(r.path.c_str(), FALSE);
        CFile::GetStatus(r.path.c_str(), doc->m_fileStatus);
    }
    doc->m_nFormat = r.format;
    ApplyEncoding(*doc, r);
    doc->m_bStamped = r.stamped;
    doc->m_ftStampTime = ToFileTime(r.fileTime);
    doc->m_nStampSize = r.fileSize;
    ::SendMessageA(edit, EM_SETSEL, r.selStart, r.selEnd);
    const LRESULT first = ::SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    ::SendMessageA(edit, EM_LINESCROLL, 0, r.firstLine - first);
    // The view marks the title of a modified document when it sees it unmodified first.
    doc->CRichEditDoc::SetModifiedFlag(FALSE);
    ::SendMessageA(edit, WM_IDLEUPDATECMDUI, TRUE, 0);
    doc->SetModifiedFlag(TRUE);
    // The copy becomes this process's: renamed to its name, then written again with this
    // process as its writer.
    DocState& d = StateOf(doc);
    EnsureWorker();
    if (S().worker.Running()) {
        if (!::MoveFileExA(f.file.c_str(), S().worker.CopyPath(d.serial).c_str(),
                           MOVEFILE_REPLACE_EXISTING))
            ::MoveFileA(f.file.c_str(), S().worker.CopyPath(d.serial).c_str());
        WriteCopy(doc, d, ::GetTickCount());
    }
    if (f.damaged) {
        CString message;
        AfxFormatString1(message, IDS_RECOVERY_DAMAGED, name);
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    }
    std::uint64_t time = 0, size = 0;
    if (r.stamped && CurrentStamp(r.path, time, size) && (time != r.fileTime || size != r.fileSize)) {
        CString message;
        AfxFormatString1(message, IDS_RECOVERY_FILE_CHANGED, name);
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    }
    return true;
}

}  // namespace

void Enable(BOOL enabled) {
    State& s = S();
    if (s.enabled && !enabled) {
        for (auto& entry : s.docs) {
            if (entry.second.hasCopy) s.worker.Delete(entry.second.serial);
            entry.second.hasCopy = false;
        }
    }
    // Turned on again: every modified document gets its copy at the next tick.
    if (!s.enabled && enabled)
        for (auto& entry : s.docs) entry.second.dirty = true;
    s.enabled = enabled;
}

BOOL IsEnabled() { return S().enabled; }

void NoteChange(CVerbixDoc* doc) {
    DocState& d = StateOf(doc);
    const DWORD now = ::GetTickCount();
    if (!d.dirty) d.firstChange = now;
    d.dirty = true;
    d.lastChange = now;
}

void Forget(CVerbixDoc* doc) {
    State& s = S();
    auto it = s.docs.find(doc);
    if (it == s.docs.end()) return;
    if (it->second.hasCopy && s.worker.Running()) s.worker.Delete(it->second.serial);
    s.docs.erase(it);
}

void Tick(CFrameWnd* frame) {
    State& s = S();
    if (s.worker.TakeFailure() && !s.failureTold && frame) {
        s.failureTold = true;
        CString message;
        AfxFormatString1(message, IDS_RECOVERY_WRITE_FAILED, s.folder.c_str());
        frame->SetMessageText(message);
    }
    if (!s.enabled) return;
    const DWORD now = ::GetTickCount();
    ForEachDocument([&](CVerbixDoc* doc) {
        if (!doc->IsModified()) {
            if (s.docs.count(doc)) Forget(doc);
            return;
        }
        DocState& d = StateOf(doc);
        if (!d.hasCopy && !d.dirty) {
            // Modified without a change seen here (set by the framework): copied from now on.
            d.dirty = true;
            d.firstChange = d.lastChange = now;
        }
        if (CopyDue(now, d.dirty, d.firstChange, d.lastChange, d.hasCopy, d.lastCopy, d.bytes))
            WriteCopy(doc, d, now);
    });
}

void Shutdown() {
    State& s = S();
    s.worker.Stop();
    for (auto& entry : s.docs) {
        if (!entry.second.hasCopy) continue;
        ::DeleteFileA(s.worker.CopyPath(entry.second.serial).c_str());
        ::DeleteFileA(s.worker.TempPath(entry.second.serial).c_str());
    }
    s.docs.clear();
}

int OfferAtStart(BOOL mdi, CDocument* sdiDoc, CWnd* frameToShow, int nCmdShow) {
    int unreadable = 0;
    std::vector<Found> found = FindDeadCopies(&unreadable, true);
    if (unreadable) {
        CString count, message;
        count.Format("%d", unreadable);
        AfxFormatString1(message, IDS_RECOVERY_UNREADABLE, count);
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    }
    if (found.empty()) return 0;
    if (frameToShow && !frameToShow->IsWindowVisible()) {
        frameToShow->ShowWindow(nCmdShow);
        frameToShow->UpdateWindow();
    }
    CString count, question;
    count.Format("%d", static_cast<int>(found.size()));
    AfxFormatString1(question, IDS_RECOVERY_OFFER, count);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        if (AfxMessageBox(IDS_RECOVERY_DELETE, MB_YESNO | MB_ICONQUESTION) == IDYES)
            for (const Found& f : found) ::DeleteFileA(f.file.c_str());
        return 0;
    }
    int recovered = 0;
    if (!mdi) {
        // The single document takes the most recent copy; the others wait.
        if (sdiDoc && Restore(found.back(), sdiDoc, FALSE)) ++recovered;
        return recovered;
    }
    for (const Found& f : found)
        if (Restore(f, nullptr, TRUE)) ++recovered;
    return recovered;
}

}  // namespace recovery
}  // namespace verbix
