// spell_bench.exe: figures of the spelling engine under Wine. Suggestion quality on
// tests/fixtures/spelling/misspellings.tsv (top-1 and top-5, ms per suggestion), words checked
// per second on 1 MB of text, the dictionary's load time, and F7 to the completion message (1036)
// in the editor on a 1 MB document without errors. Run by tools/bench.sh; prints figures, asserts nothing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/WindowClass.h"
#include "e2e_driver.h"
#include "platform/spelleng/SpellEngine.h"

namespace {

// Seconds as a fraction, so only the difference of two calls means anything. The counter's
// frequency is fixed while the system runs, so it is read once, on the first call.
double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// These two wrap the system's ANSI character tests in the plain function form that CharClass
// takes, so letters outside ASCII follow the system's locale.
bool IsLetter(unsigned char c) { return IsCharAlphaA(static_cast<CHAR>(c)) != 0; }
bool IsUpper(unsigned char c) { return IsCharUpperA(static_cast<CHAR>(c)) != 0; }

struct Pair {
    std::string typo, correction;
};

// Splits each line at its first tab, typo before it and correction after it; a line without a tab
// is skipped. Only the LF is cut off, so the file needs LF line ends for the corrections to
// compare equal.
std::vector<Pair> ReadPairs(const std::string& path) {
    std::vector<Pair> pairs;
    std::string bytes = e2e::ReadFileBytes(path);
    size_t i = 0;
    while (i < bytes.size()) {
        size_t end = bytes.find('\n', i);
        // A last line without an LF runs to the end of the bytes; end + 1 then lies past the size
        // and ends the loop.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(i, end - i);
        size_t tab = line.find('\t');
        if (tab != std::string::npos) pairs.push_back({line.substr(0, tab), line.substr(tab + 1)});
        i = end + 1;
    }
    return pairs;
}

// F7 to the completion message (1036) in the editor on the file; seconds, or -1.
double EditorCheck(const std::string& file) {
    e2e::ResetUserProfile();
    // Without the start-up association check, whose dialog would stand in front of the check.
    e2e::RegSetDword(HKEY_CURRENT_USER, "Software\\Marrowby\\Verbix\\General", "CheckAssociation", 0);
    e2e::Process editor = e2e::Process::Start("\"" + e2e::ProgramPath("verbix.exe") + "\" \"" +
                                              file + "\"");
    HWND frame = e2e::WaitForTopLevel(editor.Id(), verbix::kWindowClass, nullptr, 60000);
    if (!frame) return -1;
    HWND edit = nullptr;
    for (int i = 0; i < 600 && !edit; ++i) {
        for (HWND child : e2e::ChildWindows(frame))
            if (e2e::WindowClass(child).find("RICHEDIT") != std::string::npos ||
                e2e::WindowClass(child).find("RichEdit") != std::string::npos)
                edit = child;
        if (!edit) Sleep(100);
    }
    // Wait until the whole text is in.
    for (int i = 0; i < 600 && SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0) < 1000000; ++i) Sleep(100);
    DWORD_PTR r = 0;
    SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &r);
    double start = Now();
    e2e::PostKey(edit, VK_F7);
    // The completion message, not the first dialog: the engine may show its own on the way.
    HWND box = nullptr;
    for (int i = 0; i < 12000 && !box; ++i) {
        HWND w = e2e::FindDialog(editor.Id());
        if (w && e2e::ReadDialog(w).text.find("The spelling check is complete.") == 0) box = w;
        else Sleep(5);
    }
    double seconds = box ? Now() - start : -1;
    if (box) {
        std::string text = e2e::ReadDialog(box).text;
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';
        std::printf("  message: %s\n", text.c_str());
        e2e::PressButton(box, IDOK);
    }
    editor.Kill();
    e2e::ResetUserProfile();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: spell_bench <misspellings.tsv>\n");
        return 2;
    }
    e2e::ResetUserProfile();
    spelleng::Speller& speller = spelleng::TheSpeller();
    double t0 = Now();
    if (!speller.Ensure(nullptr)) return 1;
    std::printf("dictionary load: %.0f ms\n", (Now() - t0) * 1000);

    std::vector<Pair> pairs = ReadPairs(argv[1]);
    int top1 = 0, top5 = 0, classics1 = 0, classics5 = 0;
    double t1 = Now();
    for (size_t i = 0; i < pairs.size(); ++i) {
        std::vector<std::string> s = speller.Suggest(pairs[i].typo);
        int rank = -1;
        for (size_t k = 0; k < s.size(); ++k)
            if (s[k] == pairs[i].correction) {
                rank = static_cast<int>(k);
                break;
            }
        std::printf("rank\t%s\t%d\n", pairs[i].typo.c_str(), rank);
        if (rank == 0) ++top1, classics1 += i < 40;
        if (rank >= 0 && rank < 5) ++top5, classics5 += i < 40;
    }
    double per = (Now() - t1) * 1000 / (pairs.empty() ? 1 : pairs.size());
    std::printf("engine: top-1 %d/%zu (classics %d/40), top-5 %d/%zu (classics %d/40), %.1f ms per "
                "suggestion\n",
                top1, pairs.size(), classics1, top5, pairs.size(), classics5, per);

    // 1 MB of correct words, ten to a line.
    std::string text;
    size_t words = 0;
    while (text.size() < 1000000) {
        const Pair& p = pairs[words % pairs.size()];
        text += p.correction;
        text += (++words % 10) ? " " : "\r\n";
    }
    spelleng::CharClass cls{IsLetter, IsUpper};
    double t2 = Now();
    std::vector<spelleng::Token> tokens = spelleng::Tokenize(text, cls, spelleng::CheckOptions());
    size_t known = 0;
    for (const spelleng::Token& t : tokens)
        known += speller.IsKnown(text.substr(t.offset, t.length));
    double seconds = Now() - t2;
    std::printf("speed: %zu words (%zu known) of %zu bytes in %.3f s: %.0f words/s\n",
                tokens.size(), known, text.size(), seconds, tokens.size() / seconds);

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string file = e2e::JoinPath(temp, "verbix_spell_bench.txt");
    e2e::WriteFileBytes(file, text);
    double f7 = EditorCheck(file);
    std::printf("editor: F7 to the completion message 1036 on %zu bytes: %.3f s\n", text.size(), f7);
    DeleteFileA(file.c_str());
    return 0;
}
