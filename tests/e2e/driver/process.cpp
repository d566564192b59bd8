// Driver: starting, waiting for and ending processes, and the modules loaded in them.
#include "e2e_driver.h"

#include <tlhelp32.h>

namespace e2e {

// Process owns one process handle: Start fills it, moves hand it on, and the destructor ends a
// program that is still running before closing it. Without a handle, as after a failed Start or a
// move, WaitForExit and Running return false and Kill does nothing. The free functions work from
// process ids, window classes or module lists and close the handles they open themselves.
Process::~Process() {
    Kill();
    if (process_) CloseHandle(process_);
}

Process::Process(Process&& other) noexcept
    : process_(other.process_), pid_(other.pid_), error_(other.error_) {
    // Without this, the moved-from object's destructor would kill the process and close the handle
    // a second time.
    other.process_ = nullptr;
    other.pid_ = 0;
}

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        // The process held so far is ended before it is replaced. The self-assignment test above
        // keeps an object from killing its own process here.
        Kill();
        if (process_) CloseHandle(process_);
        process_ = other.process_;
        pid_ = other.pid_;
        error_ = other.error_;
        other.process_ = nullptr;
        other.pid_ = 0;
    }
    return *this;
}

Process Process::Start(const std::string& commandLine, int showCommand, const StartOptions& options) {
    Process p;
    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    // Without STARTF_USESHOWWINDOW, wShowWindow is ignored and the program starts as if no show
    // command had been given.
    if (showCommand != kNoShowCommand) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    PROCESS_INFORMATION info;
    ZeroMemory(&info, sizeof info);
    std::string buffer = commandLine;  // CreateProcessA may write into it
    buffer.push_back('\0');
    // A null application name makes Windows take the program from the command line, and a null
    // folder passes on the current one.
    if (!CreateProcessA(options.applicationName.empty() ? nullptr : options.applicationName.c_str(),
                        &buffer[0], nullptr, nullptr, FALSE, 0, nullptr,
                        options.currentDir.empty() ? nullptr : options.currentDir.c_str(), &startup,
                        &info)) {
        // Read at once, before another call can overwrite it.
        p.error_ = GetLastError();
        return p;
    }
    // Only the process handle is kept; while it is open, Windows does not reuse the process id.
    CloseHandle(info.hThread);
    p.process_ = info.hProcess;
    p.pid_ = info.dwProcessId;
    return p;
}

bool Process::WaitForExit(DWORD timeoutMs) {
    return process_ && WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
}

bool Process::Running() const {
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

DWORD Process::ExitCode() const {
    // STILL_ACTIVE (259) is returned both for a running process and when there is no handle.
    DWORD code = STILL_ACTIVE;
    if (process_) GetExitCodeProcess(process_, &code);
    return code;
}

void Process::Kill() {
    if (Running()) {
        TerminateProcess(process_, 255);
        // TerminateProcess returns before the process is gone, so wait up to 5 seconds for it to
        // end.
        WaitForSingleObject(process_, 5000);
    }
}

bool KillProcessId(DWORD pid) {
    // SYNCHRONIZE is needed for the wait below, beside the right to terminate.
    HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!h) return false;
    bool done = TerminateProcess(h, 255) && WaitForSingleObject(h, 5000) == WAIT_OBJECT_0;
    CloseHandle(h);
    return done;
}

int KillProcessesWithWindowClass(const char* className) {
    int killed = 0;
    for (HWND w : TopLevelWindows(0)) {
        if (WindowClass(w) != className) continue;
        DWORD pid = WindowProcessId(w);
        // The own process is left out, since a matching window here would otherwise end the test
        // run.
        if (pid != GetCurrentProcessId() && KillProcessId(pid)) ++killed;
    }
    return killed;
}

std::vector<std::string> ProcessModules(DWORD pid) {
    std::vector<std::string> names;
    HANDLE snapshot = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 20 && snapshot == INVALID_HANDLE_VALUE; ++attempt) {
        snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid);
        // ERROR_BAD_LENGTH can occur while the module list is changing, so it is retried, up to 20
        // times in all. Other errors, such as a process that has ended, stop the loop at once.
        if (snapshot == INVALID_HANDLE_VALUE && GetLastError() == ERROR_BAD_LENGTH) Sleep(10);
        else if (snapshot == INVALID_HANDLE_VALUE) break;
    }
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32 entry;
    // Module32First fails unless the size is set.
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry))
        names.push_back(entry.szExePath);
    CloseHandle(snapshot);
    return names;
}

// The list holds full paths, so only their last part is compared, ignoring case; fileName must
// come without a folder.
bool HasModule(const std::vector<std::string>& modules, const std::string& fileName) {
    for (const std::string& m : modules)
        if (SameName(BaseName(m), fileName)) return true;
    return false;
}

}  // namespace e2e
