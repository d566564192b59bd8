// The association rule, the test over the six types, and the folder and link path limits.
#include "shell/AssociationLogic.h"

#include <gtest/gtest.h>

#include <string>

using namespace verbix::shell;

TEST(Association, NamesVerbixExe) {
    // The name counts in any letter case, but only as a complete file name. A quote, slash,
    // backslash, colon, space or the start of the text may stand before it, and a quote, a space
    // or the end after it. That is why MYVERBIX.EXE, verbix.exe.bak and verbix.exe followed by a
    // further path part all fail.
    struct Case { const char* text; bool match; } cases[] = {
        {"\"C:\\Program Files\\Verbix\\VERBIX.EXE\" \"%1\"", true},
        {"\"C:\\Program Files\\Verbix\\verbix.exe\" /p \"%1\"", true},
        {"c:\\tools\\verbix.exe %1", true},
        {"verbix.exe %1", true},
        {"VERBIX.EXE", true},
        {"%SystemRoot%\\Verbix.Exe \"%1\"", true},
        {"C:/tools/verbix.exe \"%1\"", true},
        {"C:verbix.exe", true},
        {"\"verbix.exe\"", true},
        {"C:\\tools\\MYVERBIX.EXE \"%1\"", false},
        {"C:\\tools\\verbix.exe.bak \"%1\"", false},
        {"C:\\tools\\verbix.exe2 %1", false},
        {"C:\\tools\\verbix.exe\\notepad.exe %1", false},
        {"C:\\tools\\xverbix.exe verbix.exe", true},  // the second name counts
        {"verbix.ex", false},
        {"NOTEPAD \"%1\"", false},
        {"%SystemRoot%\\system32\\NOTEPAD.EXE %1", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesVerbixExe(c.text, std::char_traits<char>::length(c.text)), c.match) << c.text;
}

TEST(Association, CommandValueLimitsAndTypes) {
    // The command is 22 bytes long. Padding it in front keeps the name at the very end, so a
    // reader that stops early would miss the match.
    const std::string command = "\"C:\\x\\verbix.exe\" \"%1\"";
    // A value padded in front to n bytes, zero not counted.
    auto padded = [&](size_t n) { return std::string(n - command.size(), ' ') + command; };
    // textBytes leaves out the closing zero: 511 with a zero is stored as 512 bytes, and 512 with
    // a zero as 513. The found column plays the result of the registry query.
    struct Case { size_t textBytes; bool withZero; bool found; bool match; } cases[] = {
        {511, true, true, true},    // 512 bytes with its zero: fits
        {512, false, true, true},   // 512 bytes without a zero: terminated by the reader
        {512, true, false, false},  // 513 bytes: the query fails, not associated
        {513, false, false, false},
    };
    for (const auto& c : cases) {
        std::string data = padded(c.textBytes);
        if (c.withZero) data += '\0';
        // A failed query delivers no size, so those rows pass 0 and must be refused although the
        // buffer holds a matching command.
        size_t stored = c.found ? data.size() : 0;
        EXPECT_EQ(IsVerbixCommandValue(c.found, kRegSz, data.data(), stored), c.match) << c.textBytes;
    }
    // What follows the zero does not count; only string types do; a missing value never matches.
    std::string hidden = std::string("NOTEPAD %1") + '\0' + command;
    EXPECT_FALSE(IsVerbixCommandValue(true, kRegSz, hidden.data(), hidden.size()));
    EXPECT_TRUE(IsVerbixCommandValue(true, kRegExpandSz, command.data(), command.size()));
    EXPECT_FALSE(IsVerbixCommandValue(true, 3 /* REG_BINARY */, command.data(), command.size()));
    EXPECT_FALSE(IsVerbixCommandValue(true, 7 /* REG_MULTI_SZ */, command.data(), command.size()));
    EXPECT_FALSE(IsVerbixCommandValue(false, kRegSz, command.data(), command.size()));
    // The stated size is one past the limit and far more than the 22 bytes behind the pointer, so
    // the refusal must come from the size, before the data is read to that length.
    EXPECT_FALSE(IsVerbixCommandValue(true, kRegSz, command.data(), kCommandValueBytes + 1));
}

TEST(Association, TableAndKeys) {
    const char* keys[] = {"txtfile\\shell\\open\\command", "inifile\\shell\\open\\command",
                          "batfile\\shell\\edit\\command", "inffile\\shell\\open\\command",
                          "regfile\\shell\\edit\\command", "cmdfile\\shell\\edit\\command"};
    // The order of the table matters: the tests below address regfile as index 4 and cmdfile as
    // index 5. The label ids run on from 1024 in the same order, so cmdfile has 1029.
    for (size_t i = 0; i < kFileTypeCount; ++i) {
        EXPECT_EQ(EditCommandKey(kFileTypes[i]), keys[i]);
        EXPECT_EQ(kFileTypes[i].labelId, 1024 + i);
    }
    EXPECT_EQ(PrintCommandKey(kFileTypes[0]), "txtfile\\shell\\print\\command");
    // The flag picks the minimized verb. The verb key is the same path without the final command
    // part.
    EXPECT_EQ(SpeakCommandKey(kFileTypes[5], false), "cmdfile\\shell\\Speak\\command");
    EXPECT_EQ(SpeakCommandKey(kFileTypes[5], true), "cmdfile\\shell\\Speak (Minimized)\\command");
    EXPECT_EQ(SpeakVerbKey(kFileTypes[1], true), "inifile\\shell\\Speak (Minimized)");
    // Only a count is returned, so with the flag false a caller that lists the table from the
    // front stops before index 5, cmdfile.
    EXPECT_EQ(ListedTypeCount(true), 6u);
    EXPECT_EQ(ListedTypeCount(false), 5u);
}

// Each type alone in each state, the others associated, on NT and on Windows 9x.
TEST(Association, AllFilesAssociatedPerType) {
    using S = VerbState;
    // Two systems, six types and three states give 36 combinations.
    for (bool nt : {true, false}) {
        for (size_t i = 0; i < kFileTypeCount; ++i) {
            for (S s : {S::Missing, S::Elsewhere, S::Verbix}) {
                // The array is rebuilt for each state, so exactly one type can differ from Verbix.
                S states[kFileTypeCount] = {S::Verbix, S::Verbix, S::Verbix,
                                            S::Verbix, S::Verbix, S::Verbix};
                states[i] = s;
                bool counts = i != 4 && (i != 5 || nt);  // regfile never; cmdfile on NT only
                // Only a counted type that belongs to another program spoils the result; a missing
                // key does not. With cmdfile set to Elsewhere the result is false on NT and true
                // on 9x.
                bool expected = !(counts && s == S::Elsewhere);
                EXPECT_EQ(AllFilesAssociated(states, nt), expected)
                    << "nt " << nt << " type " << i << " state " << static_cast<int>(s);
            }
        }
    }
    // A fresh prefix after Yes: txt and ini associated, the other keys missing.
    S fresh[kFileTypeCount] = {S::Verbix, S::Verbix, S::Missing, S::Missing, S::Missing, S::Missing};
    EXPECT_TRUE(AllFilesAssociated(fresh, true));
    // One change to a counted type is enough to turn the answer round, while the four missing keys
    // stay as they are.
    fresh[1] = S::Elsewhere;
    EXPECT_FALSE(AllFilesAssociated(fresh, true));
}

TEST(Association, FolderAndLinkPathLimits) {
    std::string out;
    // The limit of 260 includes the closing zero, so the longest accepted result has 259
    // characters. A backslash is added only where the folder does not end in one already.
    EXPECT_TRUE(FolderWithBackslash("C:\\Users\\a\\SendTo", 260, &out));
    EXPECT_EQ(out, "C:\\Users\\a\\SendTo\\");
    EXPECT_TRUE(FolderWithBackslash("C:\\", 260, &out));
    EXPECT_EQ(out, "C:\\");
    // An empty folder is refused instead of becoming a lone backslash, which would name the root
    // of the current drive.
    EXPECT_FALSE(FolderWithBackslash("", 260, &out));
    EXPECT_TRUE(FolderWithBackslash(std::string(258, 'a'), 260, &out));  // 259 + zero
    EXPECT_FALSE(FolderWithBackslash(std::string(259, 'a'), 260, &out));
    // The last success left 259 characters in out, so this shows that a failure clears the result
    // and no old path can be used by mistake.
    EXPECT_TRUE(out.empty());

    const std::string folder = "C:\\" + std::string(240, 'f') + "\\";  // 244 bytes
    EXPECT_TRUE(JoinFolderAndName(folder, "Verbix.LNK", 260, &out));     // 254 + zero
    EXPECT_EQ(out, folder + "Verbix.LNK");
    // The name has 23 characters: 244 + 23 = 267, over the limit, although the shorter link name
    // fitted in the same folder.
    EXPECT_FALSE(JoinFolderAndName(folder, "Preload Verbix DLLs.lnk", 260, &out));
    EXPECT_TRUE(out.empty());
    // The folder has no backslash at its end and the sum counts none, 254 + 5 = 259, so joining
    // adds no separator. Callers need a folder that already ends in one, as FolderWithBackslash
    // returns it.
    EXPECT_TRUE(JoinFolderAndName(std::string(254, 'x'), "a.lnk", 260, &out));   // 259
    EXPECT_FALSE(JoinFolderAndName(std::string(255, 'x'), "a.lnk", 260, &out));  // 260
}
