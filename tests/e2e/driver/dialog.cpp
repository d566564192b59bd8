// Driver: dialogs and message boxes of a process: caption, text, standard icon and buttons.
#include "e2e_driver.h"

namespace e2e {

namespace {

constexpr char kDialogClass[] = "#32770";
constexpr int kMessageTextId = 0xFFFF;  // the message box text control

// A button's text with the mnemonic's & removed ("&&" stays one &).
std::string WithoutMnemonic(const std::string& caption) {
    std::string out;
    for (std::string::size_type i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// The visible static control of a dialog that shows an icon, or null.
HWND IconControl(HWND dialog) {
    for (HWND c : ChildWindows(dialog)) {
        if (!SameName(WindowClass(c), "Static") || !IsWindowVisible(c)) continue;
        if ((GetWindowLongA(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) return c;
    }
    return nullptr;
}

// A w x h, 32-bit, top-row-first picture selected into a memory context compatible with the
// screen; its pixels are readable and writable through Bits() while it lives.
class ScreenPicture {
public:
    ScreenPicture(int w, int h) : screen_(GetDC(nullptr)), memory_(CreateCompatibleDC(screen_)) {
        BITMAPINFO info;
        ZeroMemory(&info, sizeof info);
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(memory_, bitmap_);
    }
    ~ScreenPicture() {
        SelectObject(memory_, old_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
        ReleaseDC(nullptr, screen_);
    }
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;
    HDC Screen() const { return screen_; }
    HDC Memory() const { return memory_; }
    DWORD* Bits() const { return static_cast<DWORD*>(bits_); }
    // The pixels without their unused top byte.
    std::vector<DWORD> Pixels(size_t count) const {
        GdiFlush();
        std::vector<DWORD> pixels(count);
        for (size_t i = 0; i < count; ++i) pixels[i] = Bits()[i] & 0xFFFFFF;
        return pixels;
    }

private:
    HDC screen_;
    HDC memory_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// A w x h pixel copy of the screen at (x, y), 32 bits per pixel, top row first.
std::vector<DWORD> CaptureScreen(int x, int y, int w, int h) {
    ScreenPicture picture(w, h);
    BitBlt(picture.Memory(), 0, 0, w, h, picture.Screen(), x, y, SRCCOPY);
    return picture.Pixels(static_cast<size_t>(w) * h);
}

// An icon drawn at (0, 0) of a w x h picture filled with background, as CaptureScreen lays it out.
std::vector<DWORD> RenderIcon(HICON icon, int w, int h, DWORD background) {
    ScreenPicture picture(w, h);
    size_t count = static_cast<size_t>(w) * h;
    for (size_t i = 0; i < count; ++i) picture.Bits()[i] = background;
    DrawIconEx(picture.Memory(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
    return picture.Pixels(count);
}

// Number of pixels in which two pictures of the same size differ.
size_t Difference(const std::vector<DWORD>& a, const std::vector<DWORD>& b) {
    size_t d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) d += a[i] != b[i];
    return d;
}

}  // namespace

const char* IconName(Icon icon) {
    switch (icon) {
        case Icon::None: return "none";
        case Icon::Error: return "error";
        case Icon::Question: return "question";
        case Icon::Warning: return "warning";
        case Icon::Information: return "information";
        case Icon::Other: return "other";
    }
    return "?";
}

std::vector<int> DialogInfo::PushButtonIds() const {
    std::vector<int> ids;
    for (const DialogButton& b : buttons)
        if (b.push) ids.push_back(b.id);
    return ids;
}

HWND FindDialog(DWORD pid) {
    for (HWND w : TopLevelWindows(pid))
        if (WindowClass(w) == kDialogClass && IsWindowVisible(w)) return w;
    return nullptr;
}

HWND WaitForDialog(DWORD pid, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindDialog(pid)) != nullptr; }, timeoutMs);
    return found;
}

Icon DialogIcon(HWND dialog) {
    HWND control = IconControl(dialog);
    if (!control) return Icon::None;
    DWORD_PTR icon = 0;
    if (!SendMessageTimeoutA(control, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &icon) || icon == 0)
        return Icon::None;
    // The icon's pixels on the screen, against the system's standard icons drawn in this process
    // on the same background; retried for a while, as the box may not be painted or on top yet.
    struct Candidate { Icon icon; LPCSTR id; };
    const Candidate candidates[] = {{Icon::Error, IDI_HAND}, {Icon::Question, IDI_QUESTION},
                                    {Icon::Warning, IDI_EXCLAMATION}, {Icon::Information, IDI_ASTERISK}};
    int w = GetSystemMetrics(SM_CXICON), h = GetSystemMetrics(SM_CYICON);
    for (int attempt = 0; attempt < 25; ++attempt) {
        BringToForeground(dialog);
        RECT r;
        GetWindowRect(control, &r);
        std::vector<DWORD> shown = CaptureScreen(r.left, r.top, w, h);
        Icon best = Icon::Other;
        size_t bestDifference = shown.size() / 20;  // at most 5 % of the pixels may differ
        for (const Candidate& c : candidates) {
            size_t d = Difference(shown, RenderIcon(LoadIconA(nullptr, c.id), w, h, shown[0]));
            if (d <= bestDifference) best = c.icon, bestDifference = d;
        }
        if (best != Icon::Other) return best;
        Sleep(100);
    }
    return Icon::Other;
}

DialogInfo ReadDialog(HWND dialog) {
    DialogInfo info;
    info.window = dialog;
    info.caption = WindowText(dialog);
    if (HWND text = GetDlgItem(dialog, kMessageTextId)) info.text = WindowText(text);
    for (HWND c : ChildWindows(dialog)) {
        if (!SameName(WindowClass(c), "Button") || !IsWindowVisible(c)) continue;
        LONG type = GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK;
        info.buttons.push_back({GetDlgCtrlID(c), WindowText(c),
                                type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON});
    }
    info.icon = DialogIcon(dialog);
    return info;
}

bool PressButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (!button || !IsWindowVisible(button)) return false;
    // Posted, not sent: a button may open a further modal dialog, and a sent click would not
    // return before that one closes.
    return PostMessageA(button, BM_CLICK, 0, 0) != FALSE;
}

bool PressButton(HWND dialog, const std::string& caption) {
    for (HWND c : ChildWindows(dialog)) {
        if (!SameName(WindowClass(c), "Button") || !IsWindowVisible(c)) continue;
        if (WithoutMnemonic(WindowText(c)) == WithoutMnemonic(caption))
            return PressButton(dialog, GetDlgCtrlID(c));
    }
    return false;
}

}  // namespace e2e
