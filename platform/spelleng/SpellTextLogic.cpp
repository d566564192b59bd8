// The spelling engine's text logic: tokenizer, check walk and word list format.
#include "platform/spelleng/SpellTextLogic.h"

#include <utility>

namespace spelleng {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x92; }
// Control bytes, NUL included, count as blanks here, so a tab or line end closes an address run
// just as a space does.
bool IsSpace(unsigned char c) { return c <= ' '; }

bool IsWordChar(const CharClass& cls, unsigned char c) { return IsDigit(c) || cls.isLetter(c); }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// True when the run of text [begin, end) looks like a web, mail or file address.
bool IsAddressRun(const std::string& text, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c == '@' || c == '\\') return true;
        if (c == ':' && i + 2 < end && text[i + 1] == '/' && text[i + 2] == '/') return true;
        if (i + 4 <= end && Lower(c) == 'w' && Lower(text[i + 1]) == 'w' &&
            Lower(text[i + 2]) == 'w' && text[i + 3] == '.')
            return true;
    }
    return false;
}

}  // namespace

std::vector<Token> Tokenize(const std::string& text, const CharClass& cls,
                            const CheckOptions& options) {
    std::vector<Token> tokens;
    const size_t n = text.size();
    size_t runEnd = 0;        // end of the blank-delimited run holding the current word
    bool runIsAddress = false;
    size_t i = 0;
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!IsWordChar(cls, c)) {
            ++i;
            continue;
        }
        if (i >= runEnd) {
            // The walk goes back because a run may open with characters that are not part of a
            // word, such as the backslashes of "\\server".
            size_t runBegin = i;
            while (runBegin > 0 && !IsSpace(static_cast<unsigned char>(text[runBegin - 1])))
                --runBegin;
            runEnd = i;
            while (runEnd < n && !IsSpace(static_cast<unsigned char>(text[runEnd]))) ++runEnd;
            runIsAddress = IsAddressRun(text, runBegin, runEnd);
        }
        size_t j = i;
        bool digit = false, lower = false;
        int letters = 0;
        for (;;) {
            while (j < n && IsWordChar(cls, static_cast<unsigned char>(text[j]))) {
                unsigned char w = static_cast<unsigned char>(text[j]);
                if (IsDigit(w)) {
                    digit = true;
                } else {
                    ++letters;
                    // A letter without case counts as lower, so it keeps a word from passing as
                    // all capitals.
                    if (!cls.isUpper(w)) lower = true;
                }
                ++j;
            }
            // The apostrophe joins only when a word character follows: "don't" is one token of
            // length 5, while "dogs'" ends after 4.
            if (j + 1 < n && IsApostrophe(static_cast<unsigned char>(text[j])) &&
                IsWordChar(cls, static_cast<unsigned char>(text[j + 1]))) {
                ++j;
                continue;
            }
            break;
        }
        Token t;
        t.offset = i;
        t.length = j - i;
        t.skipped = (options.ignoreDigits && digit) ||
                    (options.ignoreCaps && letters >= 2 && !lower) ||
                    (options.ignoreAddresses && runIsAddress);
        tokens.push_back(t);
        i = j;
    }
    return tokens;
}

CheckSession::CheckSession(const std::string& text, std::vector<Token> tokens, Hooks hooks,
                           std::set<std::string>& ignoreAll)
    : text_(text), tokens_(std::move(tokens)), hooks_(std::move(hooks)), ignoreAll_(ignoreAll) {}

bool CheckSession::Next() {
    while (next_ < tokens_.size()) {
        // next_ moves on before the word is judged, so the current word is always tokens_[next_ -
        // 1]; Retokenize relies on this.
        const Token& t = tokens_[next_++];
        if (t.skipped) continue;
        ++checked_;
        std::string word = text_.substr(t.offset, t.length);
        if (ignoreAll_.count(word) || hooks_.isKnown(word)) continue;
        ++errors_;
        word_ = word;
        // Offsets belong to the original text. In "teh cat zzz", changing "teh" to "their" makes
        // shift_ 2, so "zzz" at offset 8 is found at 10. The sum is signed because shorter
        // replacements make shift_ negative.
        position_ = static_cast<size_t>(static_cast<long long>(t.offset) + shift_);
        auto all = changeAll_.find(word);
        if (all != changeAll_.end()) {
            Replace(all->second);
            continue;
        }
        return true;
    }
    word_.clear();
    return false;
}

void CheckSession::Retokenize(std::vector<Token> tokens) {
    // Token starts do not depend on the options, so going one past the current word's start skips
    // it and all before it. The counters, shift_ and Change All decisions carry on.
    size_t after = next_ > 0 ? tokens_[next_ - 1].offset + 1 : 0;
    tokens_ = std::move(tokens);
    next_ = 0;
    while (next_ < tokens_.size() && tokens_[next_].offset < after) ++next_;
}

void CheckSession::Replace(const std::string& to) {
    if (to == word_) return;
    // A refused replacement leaves shift_ alone, since the text length did not change.
    if (!hooks_.replace(position_, word_, to)) return;
    ++changed_;
    shift_ += static_cast<long long>(to.size()) - static_cast<long long>(word_.size());
}

void CheckSession::Change(const std::string& to) { Replace(to); }

void CheckSession::ChangeAll(const std::string& to) {
    // Stored before replacing, so later occurrences, matched by exact case, follow the decision
    // even if this replacement is refused.
    changeAll_[word_] = to;
    Replace(to);
}

bool IsStorableWord(const std::string& word) {
    if (word.empty() || word.size() > kMaxWordBytes) return false;
    // The bytes are read as unsigned; as signed values, accented letters would be negative and
    // fail the test.
    for (unsigned char c : word)
        if (c < ' ' || c == 0x7F) return false;
    return true;
}

std::vector<std::string> ParseWordList(const std::string& bytes) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        size_t end = i;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        std::string line = bytes.substr(i, end - i);
        size_t a = line.find_first_not_of(" \t");
        size_t b = line.find_last_not_of(" \t");
        line = a == std::string::npos ? std::string() : line.substr(a, b - a + 1);
        // Trimming comes first, so lines differing only in outer blanks are duplicates; the first
        // one keeps its place.
        if (IsStorableWord(line) && seen.insert(line).second) words.push_back(line);
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') ++end;
        i = end + 1;
    }
    return words;
}

std::string FormatWordList(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += w + "\r\n";
    return out;
}

}  // namespace spelleng
