// The filter string and the entry split of the file type list, and the plan of the Options
// sheet's OK: what is written, done and announced for a set of running, stored and page values.
#include <gtest/gtest.h>

#include "options/FileTypesLogic.h"
#include "options/OptionsLogic.h"

namespace verbix {
namespace {

TEST(FilterString, EntriesGiveDescriptionAndPatterns) {
    struct Case {
        std::vector<std::string> entries;
        std::string filter;
    } cases[] = {
        {{"Text Files (*.txt)", "All Files (*.*)"}, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
        {{"Install Files (*.inf;*.reg)"}, "Install Files (*.inf;*.reg)|*.inf;*.reg||"},
        // The first "(" separates, also inside a name.
        {{"Notes (old) (*.not)"}, "Notes (old) (*.not)|old) (*.not||"},
        // Without "(", the entry without its last character.
        {{"Readme"}, "Readme|Readm||"},
        {{""}, "|||"},
        {{"("}, "(|||"},
        {{"x"}, "x|||"},
        {{}, "|"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildFilterString(c.entries), c.filter) << c.filter;
}

TEST(FilterEntry, SplitAtFirstParenthesisAndJoinBack) {
    struct Case {
        std::string entry, type, extensions;
    } cases[] = {
        {"Text Files (*.txt)", "Text Files", "*.txt"},
        {"Install Files (*.inf;*.reg)", "Install Files", "*.inf;*.reg"},
        {"Notes (old) (*.not)", "Notes", "old) (*.not"},
        {"Readme", "", "Readm"},
        {"", "", ""},
        {"(*.a)", "", "*.a"},
    };
    for (const Case& c : cases) {
        FilterParts parts = SplitFilterEntry(c.entry);
        EXPECT_EQ(parts.type, c.type) << c.entry;
        EXPECT_EQ(parts.extensions, c.extensions) << c.entry;
    }
    EXPECT_EQ(JoinFilterEntry("Install Files", "*.inf;*.reg"), "Install Files (*.inf;*.reg)");
    FilterParts parts = SplitFilterEntry("Text Files (*.txt)");
    EXPECT_EQ(JoinFilterEntry(parts.type, parts.extensions), "Text Files (*.txt)");
}

OptionEffect W(const char* section, const char* name, int value) {
    return OptionEffect{OptionEffect::Write, section, name, value};
}
OptionEffect A(OptionEffect::Kind kind, int value = 0) { return OptionEffect{kind, "", "", value}; }

// The four Save values that every OK writes, with the values given.
std::vector<OptionEffect> SaveWrites(int minutes = 5, int autoSave = 0, int backup = 0, int recovery = 1) {
    return {W("Save", "AutoSaveTime", minutes), W("Save", "AutoSave", autoSave),
            W("Save", "CreateBackup", backup), W("Save", "Recovery", recovery)};
}

std::vector<OptionEffect> Concat(std::vector<OptionEffect> a, const std::vector<OptionEffect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(OptionsPlan, UnchangedWritesOnlyTheSavePage) {
    OptionValues running;
    OptionValues shown = InitialPageValues(running, RestartValues{}, false);
    OptionsPlan plan = PlanOptions(running, shown, shown);
    EXPECT_EQ(plan.effects, SaveWrites());
    EXPECT_FALSE(plan.restart);
}

TEST(OptionsPlan, EachChangeInItsOrder) {
    OptionValues running;
    OptionValues shown = InitialPageValues(running, RestartValues{}, false);
    OptionValues page = shown;
    page.minimizeToTray = true;
    page.useMDI = true;
    page.flatToolbar = true;
    page.bitmapMenu = true;
    page.alwaysOnTop = true;
    page.rememberPosition = true;
    page.reuseInstance = true;
    page.fileNotification = false;
    page.mdiMaximize = true;
    page.startWithEmpty = false;
    page.preload = true;
    page.autoSave = true;
    page.autoSaveMinutes = 12;
    page.createBackup = true;
    page.recovery = false;
    page.fullCaption = true;
    page.onlyFilename = true;
    page.titlePrefix = false;
    page.useRichEdit20 = true;
    page.plainHTMLHelp = true;
    OptionsPlan plan = PlanOptions(running, shown, page);
    std::vector<OptionEffect> expected = {
        W("General", "MinimizeToTray", 1),
        W("General", "UseMDI", 1),
        W("General", "LoadToolbarPositions", 0),
        W("General", "FlatToolbar", 1),
        A(OptionEffect::ToggleFlatToolbars),
        W("General", "BitmapMenu", 1),
        A(OptionEffect::SetTopMost, 1),
        W("General", "RememberPosition", 1),
        A(OptionEffect::StorePosition),
        W("General", "ReuseInstance", 1),
        W("General", "AutoUpdate", 0),
        W("General", "MDIMaximize", 1),
        W("General", "StartWithEmpty", 0),
        A(OptionEffect::SetPreload, 1),
    };
    expected = Concat(expected, SaveWrites(12, 1, 1, 0));
    expected = Concat(expected, {
        W("General", "FullCaption", 1),
        W("General", "OnlyFilename", 1),
        W("General", "TitlePrefix", 0),
        W("General", "UseRichEdit20", 1),
        W("General", "PlainHTMLHelp", 1),
        A(OptionEffect::RestartMessage),
    });
    EXPECT_EQ(plan.effects, expected);
    EXPECT_TRUE(plan.restart);
    // The running values change for what applies at once; the mode of this run does not.
    EXPECT_FALSE(plan.running.useMDI);
    EXPECT_FALSE(plan.running.bitmapMenu);
    EXPECT_FALSE(plan.running.useRichEdit20);
    EXPECT_FALSE(plan.running.fullCaption);
    EXPECT_TRUE(plan.running.flatToolbar);
    EXPECT_TRUE(plan.running.alwaysOnTop);
    EXPECT_TRUE(plan.running.plainHTMLHelp);
    EXPECT_EQ(plan.running.autoSaveMinutes, 12);
}

// Turning options off: no position store, no flat toggle left out, the top-most flag cleared.
TEST(OptionsPlan, TurningOff) {
    OptionValues running;
    running.flatToolbar = running.alwaysOnTop = running.rememberPosition = true;
    OptionValues shown = InitialPageValues(running, RestartValues{}, true);
    EXPECT_TRUE(shown.preload);
    OptionValues page = shown;
    page.flatToolbar = page.alwaysOnTop = page.rememberPosition = page.preload = false;
    OptionsPlan plan = PlanOptions(running, shown, page);
    std::vector<OptionEffect> expected = {
        W("General", "FlatToolbar", 0),       A(OptionEffect::ToggleFlatToolbars),
        A(OptionEffect::SetTopMost, 0),       W("General", "RememberPosition", 0),
        A(OptionEffect::SetPreload, 0),
    };
    EXPECT_EQ(plan.effects, Concat(expected, SaveWrites()));
    EXPECT_FALSE(plan.restart);
}

// The restart-only options show what the next start reads, so an earlier change of this run
// can be taken back; going back to the running mode restores the saved bar layout.
TEST(OptionsPlan, RestartOnlyOptionsCompareWithTheNextStart) {
    OptionValues running;  // SDI, nothing on
    RestartValues next;
    next.useMDI = true;
    next.bitmapMenu = true;
    next.useRichEdit20 = true;
    next.fullCaption = true;
    next.onlyFilename = true;
    next.titlePrefix = false;
    OptionValues shown = InitialPageValues(running, next, false);
    EXPECT_TRUE(shown.useMDI);
    EXPECT_TRUE(shown.bitmapMenu);
    EXPECT_TRUE(shown.useRichEdit20);
    EXPECT_TRUE(shown.fullCaption);
    EXPECT_TRUE(shown.onlyFilename);
    EXPECT_FALSE(shown.titlePrefix);

    // Left as shown: nothing written besides the Save page, no message.
    EXPECT_EQ(PlanOptions(running, shown, shown).effects, SaveWrites());

    OptionValues page = shown;
    page.useMDI = false;
    page.bitmapMenu = false;
    page.useRichEdit20 = false;
    page.fullCaption = false;
    page.onlyFilename = false;
    page.titlePrefix = true;
    OptionsPlan plan = PlanOptions(running, shown, page);
    std::vector<OptionEffect> expected = {
        W("General", "UseMDI", 0),
        W("General", "LoadToolbarPositions", 1),
        W("General", "BitmapMenu", 0),
    };
    expected = Concat(expected, SaveWrites());
    expected = Concat(expected, {
        W("General", "FullCaption", 0),
        W("General", "OnlyFilename", 0),
        W("General", "TitlePrefix", 1),
        W("General", "UseRichEdit20", 0),
        A(OptionEffect::RestartMessage),
    });
    EXPECT_EQ(plan.effects, expected);
}

// In MDI the two title options are off whatever is stored; the full title shows the next start.
TEST(OptionsPlan, MdiShowsTitleOptionsOff) {
    OptionValues running;
    running.useMDI = true;
    running.onlyFilename = false;
    running.titlePrefix = false;
    RestartValues next;
    next.useMDI = true;
    next.onlyFilename = true;
    next.titlePrefix = true;
    next.fullCaption = true;
    OptionValues shown = InitialPageValues(running, next, false);
    EXPECT_TRUE(shown.useMDI);
    EXPECT_FALSE(shown.onlyFilename);
    EXPECT_FALSE(shown.titlePrefix);
    EXPECT_TRUE(shown.fullCaption);
    EXPECT_EQ(PlanOptions(running, shown, shown).effects, SaveWrites());

    OptionValues page = shown;
    page.useMDI = false;  // SDI at the next start: the saved MDI bar layout does not fit it
    OptionsPlan plan = PlanOptions(running, shown, page);
    std::vector<OptionEffect> expected = {W("General", "UseMDI", 0), W("General", "LoadToolbarPositions", 0)};
    EXPECT_EQ(plan.effects, Concat(Concat(expected, SaveWrites()), {A(OptionEffect::RestartMessage)}));
}

}  // namespace
}  // namespace verbix
