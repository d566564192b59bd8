// Notepad.exe, the launcher: takes the place of the system editor, starts verbix
// with the same arguments and show command, and lives until the program it started has ended.
//
// Over-long command lines are refused, never cut: when the program and the arguments together do
// not fit the 4,096-byte command line, nothing is written past the buffer and that start counts as
// failed. A cut argument could name another file or switch, which is worse than not starting.
// So a verbix command line that does not fit leads to the question IDS_CALL_FAILED, like any
// failed start of verbix, and a "notepaw.exe" command line that does not fit starts nothing.
#include <windows.h>

#include "LauncherLogic.h"
#include "app/Settings.h"
#include "resource.h"

namespace {

// The full path of verbix, written by the editor when it substitutes the system editor.
const char* const kExeLocation = verbix::settings::Machine::ExeLocation.name;
const char kFallback[] = "notepaw.exe";  // the backed-up system editor, found beside the launcher

// Fixed working storage, terminating zero included.
constexpr int kTextSize = 256;
constexpr DWORD kLocationSize = 260;

// Builds the command line for program and the arguments and starts the program at path, a
// full path, so that no search (which would include the current folder) picks another
// program; false when the command line does not fit or the process cannot be created.
bool Start(const char* path, const char* program, bool quote, const char* args, STARTUPINFOA* startup,
           PROCESS_INFORMATION* process) {
    char commandLine[launcher::kCommandLineSize];
    if (!launcher::BuildCommandLine(commandLine, sizeof commandLine, program, quote, args))
        return false;
    return CreateProcessA(path, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          startup, process) != FALSE;
}

// Whether path starts at a drive's root or a share ("C:\...", "\\server\...").
bool IsFullPath(const char* path) {
    return (path[0] && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
           ((path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/'));
}

// folder (from a system call, length n) joined with name into out; false when it does not fit
// or the file is not there.
bool ExistingIn(char* out, DWORD n, const char* name) {
    const int nameLength = lstrlenA(name);
    if (n == 0 || n + 1 + nameLength >= kLocationSize) return false;
    if (out[n - 1] != '\\') out[n++] = '\\';
    lstrcpyA(out + n, name);
    const DWORD attributes = GetFileAttributesA(out);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The full path of the backed-up system editor: beside the launcher, else in the Windows
// folder; false when neither holds it.
bool FallbackPath(char* out) {
    DWORD n = GetModuleFileNameA(nullptr, out, kLocationSize);
    if (n > 0 && n < kLocationSize) {
        while (n > 0 && out[n - 1] != '\\' && out[n - 1] != '/') --n;
        if (ExistingIn(out, n, kFallback)) return true;
    }
    n = GetWindowsDirectoryA(out, kLocationSize);
    return n < kLocationSize && ExistingIn(out, n, kFallback);
}

// The system editor with the arguments, under its bare name as before, from its full path.
bool StartFallback(const char* args, STARTUPINFOA* startup, PROCESS_INFORMATION* process) {
    char path[kLocationSize];
    return FallbackPath(path) && Start(path, kFallback, false, args, startup, process);
}

}  // namespace

// The launch; the exit code is always 0.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    char caption[kTextSize];
    if (LoadStringA(instance, IDS_CAPTION, caption, kTextSize) <= 0) caption[0] = '\0';

    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    const char* args = launcher::SkipProgramName(GetCommandLineA());

    PROCESS_INFORMATION process;
    ZeroMemory(&process, sizeof process);
    bool started = false;
    // HKEY_LOCAL_MACHINE\Software\<company>\<application>\<section of the location>.
    char generalKey[kTextSize];
    wsprintfA(generalKey, "Software\\%s\\%s\\%s", verbix::settings::kCompany, verbix::settings::kApplication,
              verbix::settings::Machine::ExeLocation.section);
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, generalKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        // Never substituted by this machine's verbix: the system editor, silently.
        started = StartFallback(args, &startup, &process);
    } else {
        char location[kLocationSize];
        DWORD size = kLocationSize;
        bool have = RegQueryValueExA(key, kExeLocation, nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(location), &size) == ERROR_SUCCESS &&
                    launcher::TerminateValue(location, kLocationSize, size);
        started = have && IsFullPath(location) && Start(location, location, true, args, &startup, &process);
        if (!started) {
            char message[kTextSize];
            if (LoadStringA(instance, IDS_CALL_FAILED, message, kTextSize) <= 0) message[0] = '\0';
            if (MessageBoxA(nullptr, message, caption, MB_YESNO) == IDYES)
                started = StartFallback(args, &startup, &process);
        }
        RegCloseKey(key);
    }
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    return 0;
}
