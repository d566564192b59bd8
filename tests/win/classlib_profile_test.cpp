// The profile functions on HKEY_CURRENT_USER\Software\<company>\<application> and the
// recent-file list kept there and shown in the File menu.
#include "classlib.h"
#include <gtest/gtest.h>

namespace {
// One company key per process, so that parallel runs do not meet.
const CString& Company() {
    static CString name = [] {
        CString n;
        n.Format("ClassLibProfileTest%lu", GetCurrentProcessId());
        return n;
    }();
    return name;
}

class CProfileApp : public CWinApp {
public:
    CProfileApp() : CWinApp("Verbose App") {}
};
CProfileApp theApp;

class Profile : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxWinInit(GetModuleHandleA(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL); }
    void SetUp() override {
        Wipe();
        theApp.SetRegistryKey(Company());
    }
    void TearDown() override {
        delete theApp.m_pRecentFileList;
        theApp.m_pRecentFileList = nullptr;
        Wipe();
    }
    static void Wipe() { DeleteTree(HKEY_CURRENT_USER, CString("Software\\") + Company()); }
    static void DeleteTree(HKEY parent, const CString& name) {
        HKEY h;
        if (RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return;
        char sub[256];
        while (RegEnumKeyA(h, 0, sub, sizeof sub) == ERROR_SUCCESS) DeleteTree(h, sub);
        RegCloseKey(h);
        RegDeleteKeyA(parent, name);
    }

    // The raw registry value: its type and bytes.
    static bool Raw(LPCSTR section, LPCSTR entry, DWORD& type, std::string& bytes) {
        CString key;
        key.Format("Software\\%s\\Verbose App\\%s", Company().GetString(), section);
        HKEY h;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
        char buf[256];
        DWORD size = sizeof buf;
        bool ok = RegQueryValueExA(h, entry, nullptr, &type, (LPBYTE)buf, &size) == ERROR_SUCCESS;
        RegCloseKey(h);
        bytes.assign(buf, ok ? size : 0);
        return ok;
    }
};
}

// Values land under Software\<company>\<application>\<section> with the registry types of
// their kind, read back as written, and missing ones read as their defaults.
TEST_F(Profile, ValuesRoundTripWithTheirRegistryTypes) {
    EXPECT_EQ(theApp.m_pszProfileName, CString("Verbose App"));
    EXPECT_EQ(theApp.GetProfileInt("General", "WordWrap", 7), 7u);
    EXPECT_EQ(theApp.GetProfileString("DefaultFont", "FaceName", "Courier New"), "Courier New");
    LPBYTE data = nullptr;
    UINT n = 99;
    EXPECT_FALSE(theApp.GetProfileBinary("General", "Margin", &data, &n));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(n, 0u);

    EXPECT_TRUE(theApp.WriteProfileInt("General", "WordWrap", 1));
    EXPECT_TRUE(theApp.WriteProfileInt("Save", "AutoSaveTime", -3));
    EXPECT_TRUE(theApp.WriteProfileString("DefaultFont", "FaceName", "Lucida Console"));
    const int margins[4] = {400, 400, 720, 1440};
    EXPECT_TRUE(theApp.WriteProfileBinary("General", "Margin", (LPBYTE)margins, sizeof margins));

    EXPECT_EQ(theApp.GetProfileInt("General", "WordWrap", 0), 1u);
    EXPECT_EQ((int)theApp.GetProfileInt("Save", "AutoSaveTime", 5), -3);
    EXPECT_EQ(theApp.GetProfileString("DefaultFont", "FaceName", "x"), "Lucida Console");
    ASSERT_TRUE(theApp.GetProfileBinary("General", "Margin", &data, &n));
    ASSERT_EQ(n, sizeof margins);
    EXPECT_EQ(memcmp(data, margins, n), 0);
    delete[] data;

    DWORD type;
    std::string bytes;
    ASSERT_TRUE(Raw("General", "WordWrap", type, bytes));
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    ASSERT_TRUE(Raw("DefaultFont", "FaceName", type, bytes));
    EXPECT_EQ(type, (DWORD)REG_SZ);
    EXPECT_EQ(bytes, std::string("Lucida Console", 15));
    ASSERT_TRUE(Raw("General", "Margin", type, bytes));
    EXPECT_EQ(type, (DWORD)REG_BINARY);

    // A value of another type reads as the default; a null value removes the entry.
    EXPECT_EQ(theApp.GetProfileInt("DefaultFont", "FaceName", 42), 42u);
    EXPECT_TRUE(theApp.WriteProfileString("DefaultFont", "FaceName", nullptr));
    EXPECT_EQ(theApp.GetProfileString("DefaultFont", "FaceName", "gone"), "gone");

    HKEY app = theApp.GetAppRegistryKey();
    ASSERT_NE(app, nullptr);
    RegCloseKey(app);
}

// The list keeps the newest first, moves a reopened file up, drops the oldest beyond its
// size, and round-trips through "Recent File List" File1..FileN (removed entries go too).
TEST_F(Profile, RecentFileListKeepsOrderAndPersists) {
    theApp.LoadStdProfileSettings(3);
    ASSERT_NE(theApp.m_pRecentFileList, nullptr);
    CRecentFileList& list = *theApp.m_pRecentFileList;
    EXPECT_EQ(list.GetSize(), 3);
    for (LPCSTR p : {"C:\\one.txt", "C:\\two.txt", "C:\\three.txt", "C:\\one.txt", "C:\\four.txt"}) theApp.AddToRecentFileList(p);
    EXPECT_EQ(list[0], "C:\\four.txt");
    EXPECT_EQ(list[1], "C:\\one.txt");
    EXPECT_EQ(list[2], "C:\\three.txt");
    theApp.SaveStdProfileSettings();
    EXPECT_EQ(theApp.GetProfileString("Recent File List", "File2", ""), "C:\\one.txt");

    list.Remove(0);
    theApp.SaveStdProfileSettings();
    theApp.LoadStdProfileSettings(3);
    CRecentFileList& again = *theApp.m_pRecentFileList;
    EXPECT_EQ(again[0], "C:\\one.txt");
    EXPECT_EQ(again[1], "C:\\three.txt");
    EXPECT_TRUE(again[2].IsEmpty());

    theApp.LoadStdProfileSettings(0);
    EXPECT_EQ(theApp.m_pRecentFileList, nullptr);
}

// The placeholder item becomes the numbered entries; an empty list shows it greyed.
TEST_F(Profile, RecentFileMenuReplacesThePlaceholder) {
    theApp.LoadStdProfileSettings(4);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, ID_FILE_OPEN, "&Open");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, ID_FILE_MRU_FILE1, "Recent File");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, ID_APP_EXIT, "E&xit");
    CCmdUI state;
    state.m_pMenu = CMenu::FromHandle(menu);
    state.m_nIndex = 2;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = 5;
    theApp.OnUpdateRecentFileMenu(&state);
    EXPECT_EQ(GetMenuItemCount(menu), 5);
    EXPECT_TRUE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_GRAYED);

    theApp.AddToRecentFileList("C:\\a&b.txt");
    theApp.AddToRecentFileList("C:\\second.txt");
    state.m_nIndex = 2;
    theApp.OnUpdateRecentFileMenu(&state);
    ASSERT_EQ(GetMenuItemCount(menu), 6);
    char text[128];
    GetMenuStringA(menu, 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&1 C:\\second.txt");
    GetMenuStringA(menu, 3, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 C:\\a&&b.txt");
    EXPECT_EQ(GetMenuItemID(menu, 3), (UINT)ID_FILE_MRU_FILE2);
    EXPECT_EQ(state.m_nIndex, 3u);          // the walk goes on after the last entry
    EXPECT_EQ(state.m_nIndexMax, 6u);
    DestroyMenu(menu);
}
