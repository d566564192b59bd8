// What the probe program and the driver agree on: the probe's window class, its messages, the
// environment variables that steer it and the files it writes.
#pragma once

namespace e2e {
namespace probe {

// Class of the probe's top-level window; its title is the probe's full program path.
constexpr char kWindowClass[] = "VerbixProbe";
// Posted to the probe's window: exit now with the code in wParam.
constexpr unsigned kExitMessage = 0x8000 + 1;  // WM_APP + 1
// Optional: exit code on WM_CLOSE (decimal; default 0).
constexpr char kExitCodeVariable[] = "VERBIX_PROBE_EXIT_CODE";
// Optional: "wait" (default: a hidden window until told to exit), "msgbox:<flags>" (a message
// box "Probe text" / "Probe caption" with these MB_ flags; exits with its answer) or "input"
// (a visible window with an edit control; on exit writes what it received to <base>.out).
constexpr char kModeVariable[] = "VERBIX_PROBE_MODE";
// Optional: full path of the record file instead of <program folder>\<program base name>.rec.
constexpr char kRecordVariable[] = "VERBIX_PROBE_RECORD";

// The record: these lines, each ended by "\n", then "cmdline=" and the command line byte for
// byte up to the end of the file:
//   pid=<decimal process id>
//   exe=<GetModuleFileNameA>
//   flags=<STARTUPINFO dwFlags, decimal>
//   show=<STARTUPINFO wShowWindow, decimal>
// The file is written under another name and renamed, so it appears complete or not at all.
// The "input" mode's <base>.out holds "commands=<ids, comma-separated>\n" (WM_COMMAND ids with no
// control, and "C<vk>" for each key pressed with Ctrl held down) and "text=<edit text>" to the end.

}  // namespace probe
}  // namespace e2e
