// The Windows test tree runs under Wine at all: a window class registers and a window opens.
#include <windows.h>
#include <gtest/gtest.h>

TEST(Smoke, WindowOpensUnderWine) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VerbixSmoke";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND w = CreateWindowA("VerbixSmoke", "smoke", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                           nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(DestroyWindow(w));
}
