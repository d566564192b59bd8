// The spelling engine's text logic, free of Windows: splitting a text into the words to check,
// the walk of one check through them (counters, Ignore All, Change All, shifted positions) and
// the user word list file format.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace spelleng {

// Which words a check passes over.
struct CheckOptions {
    bool ignoreCaps = true;       // words of two or more letters, all in capitals
    bool ignoreDigits = true;     // words holding a digit
    bool ignoreAddresses = true;  // words inside a web, mail or file address
};

// The character classes of the text's code page (on Windows IsCharAlpha and IsCharUpper).
struct CharClass {
    bool (*isLetter)(unsigned char c);
    bool (*isUpper)(unsigned char c);
};

// One word of the text: where it is and whether the options pass over it.
struct Token {
    size_t offset = 0;
    size_t length = 0;
    bool skipped = false;
    bool operator==(const Token& o) const {
        return offset == o.offset && length == o.length && skipped == o.skipped;
    }
};

// The words of an ANSI text: runs of letters and digits, joined by single inner apostrophes
// (' and the typographic 0x92); anything else, hyphens included, separates words.
std::vector<Token> Tokenize(const std::string& text, const CharClass& cls,
                            const CheckOptions& options);

// One check of a text. The caller asks for the next unknown word, shows it, and answers with
// one of the decisions; replacements go through the replace hook at the word's current
// position (the original offset shifted by earlier changes).
class CheckSession {
public:
    struct Hooks {
        std::function<bool(const std::string& word)> isKnown;
        // Replaces oldWord at pos by newWord; false when the text there is no longer oldWord.
        std::function<bool(size_t pos, const std::string& oldWord, const std::string& newWord)>
            replace;
    };

    // ignoreAll: the words accepted for the rest of the process, shared between checks.
    CheckSession(const std::string& text, std::vector<Token> tokens, Hooks hooks,
                 std::set<std::string>& ignoreAll);

    // Moves to the next word that needs the user, carrying out Change All decisions on the
    // way; false at the end of the text.
    bool Next();
    const std::string& Word() const { return word_; }
    size_t Position() const { return position_; }  // of the current word in the control

    void Ignore() {}
    void IgnoreAll() { ignoreAll_.insert(word_); }
    void Change(const std::string& to);
    void ChangeAll(const std::string& to);

    // The text as it was when the check began (token offsets refer to it).
    const std::string& OriginalText() const { return text_; }
    // Goes on with new tokens of the original text (other options), after the current word.
    void Retokenize(std::vector<Token> tokens);

    unsigned long Checked() const { return checked_; }
    unsigned long Errors() const { return errors_; }
    unsigned long Changed() const { return changed_; }

private:
    void Replace(const std::string& to);

    std::string text_;
    std::vector<Token> tokens_;
    Hooks hooks_;
    std::set<std::string>& ignoreAll_;
    std::map<std::string, std::string> changeAll_;
    size_t next_ = 0;
    long long shift_ = 0;
    std::string word_;
    size_t position_ = 0;
    unsigned long checked_ = 0, errors_ = 0, changed_ = 0;
};

// The longest line a user word list keeps, in bytes.
constexpr size_t kMaxWordBytes = 100;

// The words of a user word list file: one per line, any line end (CR LF, LF, CR); blank,
// duplicate, over-long lines and lines with control bytes are dropped.
std::vector<std::string> ParseWordList(const std::string& bytes);
// The file form of a word list: every word followed by CR LF.
std::string FormatWordList(const std::vector<std::string>& words);
// True when a word can be stored in a list (not empty, not too long, no control bytes).
bool IsStorableWord(const std::string& word);

}  // namespace spelleng
