// Driver: commands and keystrokes sent to a program's windows.
#include "e2e_driver.h"

namespace e2e {

namespace {
// The lParam of a key message: repeat count 1, the key's scan code, and the up-transition bits.
LPARAM KeyParam(UINT virtualKey, bool up) {
    LPARAM scan = MapVirtualKeyA(virtualKey, 0 /* MAPVK_VK_TO_VSC */);
    LPARAM param = 1 | (scan << 16);
    if (up) param |= (1u << 30) | (1u << 31);
    return param;
}

// One key press or release for SendInput.
INPUT KeyInput(WORD virtualKey, bool up) {
    INPUT in;
    ZeroMemory(&in, sizeof in);
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = virtualKey;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, 0));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

// Sends the inputs and gives the target a moment to take them from its queue.
bool SendInputs(std::vector<INPUT>& inputs) {
    if (inputs.empty()) return true;
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(50);
    return sent == inputs.size();
}
}  // namespace

bool PostCommand(HWND window, int id) {
    return PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0) != FALSE;
}

bool PostChars(HWND window, const std::string& text) {
    for (char c : text)
        if (!PostMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 1)) return false;
    return true;
}

bool PostKey(HWND window, UINT virtualKey) {
    return PostMessageA(window, WM_KEYDOWN, virtualKey, KeyParam(virtualKey, false)) &&
           PostMessageA(window, WM_KEYUP, virtualKey, KeyParam(virtualKey, true));
}

bool SendKeys(HWND window, const std::string& text) {
    if (!BringToForeground(window)) return false;
    std::vector<INPUT> inputs;
    for (char c : text) {
        SHORT scan = VkKeyScanA(c);
        if (scan == -1) return false;
        WORD vk = LOBYTE(scan);
        bool shift = (HIBYTE(scan) & 1) != 0;
        if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
        inputs.push_back(KeyInput(vk, false));
        inputs.push_back(KeyInput(vk, true));
        if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
    }
    return SendInputs(inputs);
}

bool SendKeyChord(HWND window, UINT virtualKey, bool ctrl, bool shift, bool alt) {
    if (!BringToForeground(window)) return false;
    std::vector<INPUT> inputs;
    if (ctrl) inputs.push_back(KeyInput(VK_CONTROL, false));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
    if (alt) inputs.push_back(KeyInput(VK_MENU, false));
    inputs.push_back(KeyInput(static_cast<WORD>(virtualKey), false));
    inputs.push_back(KeyInput(static_cast<WORD>(virtualKey), true));
    if (alt) inputs.push_back(KeyInput(VK_MENU, true));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
    if (ctrl) inputs.push_back(KeyInput(VK_CONTROL, true));
    return SendInputs(inputs);
}

}  // namespace e2e
