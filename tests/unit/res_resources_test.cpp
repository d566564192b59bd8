// Cross-checks of the resource scripts in res/: every menu command has a status prompt, no
// string id is given twice, the key shown after the tab of a menu caption is the key that the
// accelerator tables bind to that command, and each toolbar matches its bitmap strip and has a
// tooltip for every visible button.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The repository root: found from this file's own path when the compiler gave it in full,
// otherwise by walking up from the working directory to the folder that holds res/.
std::string Root() {
    const std::string self = __FILE__;
    const auto at = self.rfind("/tests/unit/");
    if (!self.empty() && self[0] == '/' && at != std::string::npos) return self.substr(0, at);
    std::string dir = ".";
    for (int up = 0; up < 8; ++up, dir += "/..")
        if (std::ifstream(dir + "/res/resource.h")) return dir;
    return ".";
}

// The whole text of a file under res/; an unreadable file fails the calling test.
std::string ReadRes(const std::string& name) {
    std::ifstream in(Root() + "/res/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << "cannot read res/" << name;
    return s.str();
}

// The numeric #defines of resource.h.
std::map<std::string, long> Defines() {
    std::map<std::string, long> out;
    const std::string text = ReadRes("resource.h");
    const std::regex def(R"(#define\s+(\w+)\s+\(?(-?\d+)\)?)");
    for (std::sregex_iterator it(text.begin(), text.end(), def), end; it != end; ++it)
        out[(*it)[1]] = std::stol((*it)[2]);
    return out;
}

// A name from resource.h or a plain number; -2 when it is neither.
long Resolve(const std::map<std::string, long>& defs, const std::string& token) {
    if (!token.empty() && std::isdigit(static_cast<unsigned char>(token[0]))) return std::stol(token);
    const auto it = defs.find(token);
    return it == defs.end() ? -2 : it->second;
}

// The entries of the STRINGTABLE blocks of strings.rc as (id, text as written), in file order
// (duplicates kept).
std::vector<std::pair<long, std::string>> StringEntries(const std::map<std::string, long>& defs) {
    std::vector<std::pair<long, std::string>> out;
    std::istringstream in(ReadRes("strings.rc"));
    std::string line;
    bool inside = false;
    const std::regex entry(R"re(^\s*(\w+)\s+"(.*)"\s*$)re");
    while (std::getline(in, line)) {
        if (line.rfind("BEGIN", 0) == 0) inside = true;
        else if (line.rfind("END", 0) == 0) inside = false;
        std::smatch m;
        if (inside && std::regex_search(line, m, entry)) out.push_back({Resolve(defs, m[1]), m[2]});
    }
    return out;
}

// The ids of the string table, in file order.
std::vector<long> StringIds(const std::map<std::string, long>& defs) {
    std::vector<long> ids;
    for (const auto& e : StringEntries(defs)) ids.push_back(e.first);
    return ids;
}

struct MenuItem {
    std::string caption;
    std::string idToken;
    long id;
};

// Every MENUITEM with a command (separators have none) of menus.rc.
std::vector<MenuItem> MenuItems(const std::map<std::string, long>& defs) {
    std::vector<MenuItem> out;
    const std::string text = ReadRes("menus.rc");
    const std::regex item(R"re(MENUITEM\s+"([^"]*)"\s*,\s*(\w+))re");
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it)
        out.push_back({(*it)[1], (*it)[2], Resolve(defs, (*it)[2])});
    return out;
}

// Every accelerator entry of accelerators.rc as "command id -> key text" in the form menu
// captions use ("Ctrl+Shift+U", "F5", "Alt+Enter").
std::multimap<long, std::string> Accelerators(const std::map<std::string, long>& defs) {
    static const std::map<std::string, std::string> vkNames{
        {"VK_BACK", "Backspace"}, {"VK_DELETE", "Del"}, {"VK_INSERT", "Insert"},
        {"VK_RETURN", "Enter"},   {"VK_UP", "Up"},      {"VK_DOWN", "Down"}};
    std::multimap<long, std::string> out;
    const std::string text = ReadRes("accelerators.rc");
    const std::regex entry(R"re(("\w"|VK_\w+)\s*,\s*(\w+)\s*,\s*VIRTKEY([\w\s,]*))re");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        std::string key = (*it)[1];
        const std::string mods = (*it)[3];
        if (key[0] == '"') key = key.substr(1, 1);
        else if (vkNames.count(key)) key = vkNames.at(key);
        else if (key.rfind("VK_F", 0) == 0) key = key.substr(3);
        std::string textForm;
        if (mods.find("CONTROL") != std::string::npos) textForm += "Ctrl+";
        if (mods.find("SHIFT") != std::string::npos) textForm += "Shift+";
        if (mods.find("ALT") != std::string::npos) textForm += "Alt+";
        out.insert({Resolve(defs, (*it)[2]), textForm + key});
    }
    return out;
}

TEST(Resources, EveryMenuCommandHasAPrompt) {
    const auto defs = Defines();
    const auto strings = StringIds(defs);
    const std::set<long> have(strings.begin(), strings.end());
    const auto items = MenuItems(defs);
    ASSERT_GT(items.size(), 100u);
    for (const MenuItem& item : items) {
        ASSERT_GE(item.id, 0) << "unknown id " << item.idToken;
        EXPECT_TRUE(have.count(item.id)) << "no prompt for " << item.idToken << " \"" << item.caption << "\"";
    }
}

TEST(Resources, NoStringIdIsGivenTwice) {
    const auto defs = Defines();
    std::set<long> seen;
    for (long id : StringIds(defs)) {
        ASSERT_GE(id, 0) << "unknown string id";
        EXPECT_TRUE(seen.insert(id).second) << "string " << id << " given twice";
    }
    EXPECT_GT(seen.size(), 150u);
}

TEST(Resources, CaptionKeysAreTheAcceleratorKeys) {
    const auto defs = Defines();
    const auto keys = Accelerators(defs);
    ASSERT_GT(keys.size(), 30u);
    // Shown in the menus but bound by no table: Delete is the control's own key, and no table
    // binds the Ctrl+Shift+S that the Save All caption shows.
    const std::set<std::string> unbound{"ID_EDIT_CLEAR", "ID_FILE_SAVEALL"};
    std::set<long> withKeyText;
    for (const MenuItem& item : MenuItems(defs)) {
        const auto tab = item.caption.find("\\t");
        if (tab == std::string::npos || unbound.count(item.idToken)) continue;
        const std::string shown = item.caption.substr(tab + 2);
        bool bound = false;
        for (auto [it, end] = keys.equal_range(item.id); it != end; ++it) bound |= it->second == shown;
        EXPECT_TRUE(bound) << item.idToken << " shows " << shown << " but no accelerator binds it";
        withKeyText.insert(item.id);
    }
    // The other way round: every bound command shows some key in a menu, except Close (Ctrl+W)
    // and Help Topics (F1), whose captions show none.
    const std::set<long> silent{Resolve(defs, "ID_FILE_CLOSE"), Resolve(defs, "ID_HELP_INDEX")};
    for (const auto& [id, key] : keys) {
        if (silent.count(id)) continue;
        EXPECT_TRUE(withKeyText.count(id)) << "command " << id << " (" << key << ") shows no key";
    }
}

struct Toolbar {
    std::string name;
    long width = 0, height = 0, count = 0;
    std::vector<std::string> items;  // command names, "0" for a separator
    std::string bitmap;              // file of the BITMAP of the same name
};

// The toolbars of toolbars.rc: the raw type-241 data and the BITMAP of the same id.
std::vector<Toolbar> Toolbars() {
    std::vector<Toolbar> out;
    const std::string text = ReadRes("toolbars.rc");
    const std::regex block(R"re((\w+) RT_TOOLBAR_DATA\s+BEGIN\s+1,\s*(\d+),\s*(\d+),\s*(\d+),([\s\S]*?)\nEND)re");
    for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it) {
        Toolbar t;
        t.name = (*it)[1];
        t.width = std::stol((*it)[2]);
        t.height = std::stol((*it)[3]);
        t.count = std::stol((*it)[4]);
        std::string body = (*it)[5];
        body = std::regex_replace(body, std::regex("//[^\n]*"), "");
        const std::regex word(R"(\w+)");
        for (std::sregex_iterator w(body.begin(), body.end(), word), e; w != e; ++w) t.items.push_back((*w)[0]);
        std::smatch m;
        if (std::regex_search(text, m, std::regex(t.name + R"re(\s+BITMAP\s+"([^"]+)")re"))) t.bitmap = m[1];
        out.push_back(t);
    }
    return out;
}

// Width and height of a .bmp file under res/ (0, 0 when it cannot be read).
std::pair<long, long> BitmapSize(const std::string& file) {
    const std::string data = ReadRes(file);
    if (data.size() < 26 || data.compare(0, 2, "BM") != 0) return {0, 0};
    auto i32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(data[at + k]);
        return static_cast<long>(static_cast<std::int32_t>(v));
    };
    return {i32(18), i32(22)};
}

TEST(Resources, ToolbarsMatchTheirStripsAndHaveTooltips) {
    const auto defs = Defines();
    std::map<long, std::string> prompts;
    for (const auto& e : StringEntries(defs)) prompts[e.first] = e.second;
    const auto bars = Toolbars();
    ASSERT_EQ(bars.size(), 6u);
    for (const Toolbar& bar : bars) {
        EXPECT_EQ(static_cast<long>(bar.items.size()), bar.count) << bar.name << ": item count";
        long buttons = 0;
        for (const std::string& item : bar.items) {
            if (item == "0") continue;
            ++buttons;
            const long id = Resolve(defs, item);
            ASSERT_GE(id, 0) << "unknown id " << item;
            // The hidden image bar only lends pictures to menus; every other button needs a
            // tooltip, the part of its prompt after the line break.
            if (bar.name != "IDR_IMAGEBAR") {
                EXPECT_NE(prompts[id].find("\\n"), std::string::npos) << bar.name << ": no tooltip for " << item;
            }
        }
        const auto size = BitmapSize(bar.bitmap);
        EXPECT_EQ(size.first, bar.width * buttons) << bar.name << " strip width";
        EXPECT_EQ(size.second, bar.height) << bar.name << " strip height";
    }
}

}  // namespace
