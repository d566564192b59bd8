// The settings store as start-up reads it: the defaults of an empty profile, stale file-type
// entries, and a stored recent-file list length outside the menu's range.
#include <windows.h>

#include "editor.h"
#include "menuprobe/menu_probe.h"
#include "ids.h"

namespace e2e {
namespace {

class Settings : public EditorScenario {
protected:
    // The item of View > MRU Size that carries the check mark, or -1 (several: -2).
    int CheckedMRUSize() {
        std::vector<MenuItem> items = ReadMenuNamed(Frame(), "&View", "MRU Size");
        EXPECT_EQ(items.size(), 17u);
        int checked = -1;
        for (const MenuItem& item : items)
            if (item.Checked()) checked = checked == -1 ? item.id - kMRUSize0 : -2;
        return checked;
    }
};

// An empty profile: single-document mode, a recent-file list of 4, New Instance available.
TEST_F(Settings, EmptyProfileGivesTheDefaults) {
    ASSERT_TRUE(StartEditor());
    Sync();
    EXPECT_EQ(FindChild(Frame(), "MDIClient"), nullptr);
    EXPECT_EQ(CheckedMRUSize(), 4);
    std::vector<MenuItem> tools = ReadMenuNamed(Frame(), "&Tools");
    const MenuItem* newInstance = FindMenuId(tools, kNewInstance);
    ASSERT_NE(newInstance, nullptr);
    EXPECT_FALSE(newInstance->Grayed());
    // Nothing but the file types is written before anything is changed.
    DWORD value = 0;
    EXPECT_FALSE(GetSetting("General", "MRUSize", &value));
    EXPECT_FALSE(GetSetting("General", "UseMDI", &value));
}

// "Number" = 0 with stale entries: start-up writes the two defaults over them.
TEST_F(Settings, StaleFilterEntriesAreOverwritten) {
    const std::string key = std::string(kProfileKey) + "\\Filters";
    ASSERT_TRUE(SetSetting("Filters", "Number", 0));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, key, "0", "Old Files (*.old)"));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, key, "1", "Stale (*.x;*.y)"));
    ASSERT_TRUE(StartEditor());
    Sync();
    ExpectFilters({"Text Files (*.txt)", "All Files (*.*)"});
}

// A non-zero "Number" leaves the user's file types alone.
TEST_F(Settings, ExistingFilterEntriesAreKept) {
    const std::string key = std::string(kProfileKey) + "\\Filters";
    ASSERT_TRUE(SetSetting("Filters", "Number", 1));
    ASSERT_TRUE(RegSetString(HKEY_CURRENT_USER, key, "0", "Logs (*.log)"));
    ASSERT_TRUE(StartEditor());
    Sync();
    ExpectFilters({"Logs (*.log)"});
}

// A stored "MRUSize" outside 0..16 is brought into the range: the running length (the check
// mark) is the nearest end, and with 0 the File menu has no recent-file line.
TEST_F(Settings, MRUSizeOutsideTheRangeIsClamped) {
    const struct {
        DWORD stored;
        int running;
    } cases[] = {{40, 16}, {17, 16}, {0xFFFFFFFFu, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(SetSetting("General", "MRUSize", c.stored));
        ASSERT_TRUE(StartEditor());
        Sync();
        EXPECT_EQ(CheckedMRUSize(), c.running);
        std::vector<MenuItem> file = ReadMenuNamed(Frame(), "&File");
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(FindMenuId(file, kRecentFile) != nullptr, c.running != 0);
        ASSERT_TRUE(CloseEditor());
    }
}

}  // namespace
}  // namespace e2e
