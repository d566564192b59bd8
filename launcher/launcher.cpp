// Notepad.exe, the launcher: takes the place of the system editor, starts verbix
// with the same arguments and show command, and lives until the program it started has ended.
//
// Over-long command lines are refused, never cut: when the program and the arguments together do
// not fit the 4,096-byte command line, nothing is written past the buffer and that start counts as
// failed. A cut argument could name another file or switch, which is worse than not starting.
// So a verbix command line that does not fit leads to the question of string 1 (step 5), like any
// failed start of verbix, and a "notepaw.exe" command line that does not fit starts nothing.
#include <windows.h>

#include "LauncherLogic.h"
#include "app/Settings.h"
#include "resource.h"

namespace {

const char kGeneralKey[] = "Software\\Marrowby\\Verbix\\General";  // under HKEY_LOCAL_MACHINE
// The full path of verbix, written by the editor when it substitutes the system editor.
const char* const kExeLocation = verbix::settings::Machine::ExeLocation.name;
const char kFallback[] = "notepaw.exe";  // the backed-up system editor, found beside the launcher

// Fixed working storage, terminating zero included.
constexpr int kTextSize = 256;
constexpr DWORD kLocationSize = 260;

// Builds the command line for program and the arguments and starts it; false when the command
// line does not fit or the process cannot be created.
bool Start(const char* program, bool quote, const char* args, STARTUPINFOA* startup,
           PROCESS_INFORMATION* process) {
    char commandLine[launcher::kCommandLineSize];
    if (!launcher::BuildCommandLine(commandLine, sizeof commandLine, program, quote, args))
        return false;
    return CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          startup, process) != FALSE;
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
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGeneralKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        // Never substituted by this machine's verbix: the system editor, silently.
        started = Start(kFallback, false, args, &startup, &process);
    } else {
        char location[kLocationSize];
        DWORD size = kLocationSize;
        bool have = RegQueryValueExA(key, kExeLocation, nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(location), &size) == ERROR_SUCCESS &&
                    launcher::TerminateValue(location, kLocationSize, size);
        started = have && Start(location, true, args, &startup, &process);
        if (!started) {
            char message[kTextSize];
            if (LoadStringA(instance, IDS_CALL_FAILED, message, kTextSize) <= 0) message[0] = '\0';
            if (MessageBoxA(nullptr, message, caption, MB_YESNO) == IDYES)
                started = Start(kFallback, false, args, &startup, &process);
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
