#include "utils/rtf_reader.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/unicode.h"
#include "platform/windows_1252.h"

namespace Utils {
namespace {

// Groups whose content is never text of the document.
constexpr std::string_view SkippedDestinations[] = {
    "fonttbl",  "colortbl",  "stylesheet", "info",         "pict",     "object",     "header",
    "headerl",  "headerr",   "headerf",    "footer",       "footerl",  "footerr",    "footerf",
    "footnote", "fldinst",   "listtable",  "listoverridetable",        "revtbl",     "rsidtbl",
    "generator", "xmlnstbl", "themedata",  "colorschememapping",       "datastore",  "latentstyles",
    "filetbl",  "pgdsctbl",  "annotation", "atnid",        "atnauthor", "nonshppict",
};

constexpr std::string_view UnderlineWords[] = {"ul", "uld", "uldb", "ulw", "ulwave", "uldash", "uldashd", "ulth", "ulthd"};

struct NamedCharacter {
    std::string_view word;
    char16_t character;
};

// The characters are single UTF-16 units, as AppendUnit takes them; the wide and narrow spaces
// become ordinary ones.
constexpr NamedCharacter NamedCharacters[] = {
    {"tab", u'\t'},       {"cell", u'\t'},       {"emdash", 0x2014},  {"endash", 0x2013},
    {"lquote", 0x2018},   {"rquote", 0x2019},    {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
    {"bullet", 0x2022},   {"emspace", u' '},     {"enspace", u' '},   {"qmspace", u' '},
};

constexpr std::string_view ParagraphWords[] = {"par", "line", "page", "sect", "row"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
    for (std::string_view candidate : words)
        if (candidate == word) return true;
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What a group inherits from the one around it and loses again at its "}". Because skipped is
// copied too, groups nested in a skipped destination are skipped without being recognised
// themselves.
struct GroupState {
    TextStyle style;
    int unicodeSkip = 1;  // fallback characters after each \u
    bool skipped = false;
};

class RtfParser {
public:
    explicit RtfParser(std::string_view rtf) : rtf_(rtf) {}

    // Can be called once per parser, since it moves the result out.
    RichText Parse() {
        while (position_ < rtf_.size() && !finished_) ReadNext();
        // Text after the last \par is still in run_ at this point.
        FlushRun();
        // EndParagraph opens the next paragraph at once, so "a\par" leaves "a" and an empty one,
        // which is dropped here. Only one goes: "a\par\par" keeps one empty line.
        if (endedWithParagraph_ && text_.size() > 1) text_.pop_back();
        return std::move(text_);
    }

private:
    void ReadNext() {
        const char c = rtf_[position_++];
        switch (c) {
            case '{': return OpenGroup();
            case '}': return CloseGroup();
            case '\\': return ReadControl();
            case '\r':
            // Bare line ends only wrap the RTF source; they are neither text nor counted as
            // fallback characters.
            case '\n': return;
            default: return AppendCodePageByte(static_cast<unsigned char>(c));
        }
    }

    void OpenGroup() {
        fallbackToSkip_ = 0;
        groups_.push_back(state_);
    }

    void CloseGroup() {
        fallbackToSkip_ = 0;
        if (groups_.empty()) {
            finished_ = true;
            return;
        }
        state_ = groups_.back();
        groups_.pop_back();
        // The document's own group has closed: whatever follows is not part of it.
        if (groups_.empty()) finished_ = true;
    }

    void ReadControl() {
        if (position_ >= rtf_.size()) return;
        if (std::isalpha(static_cast<unsigned char>(rtf_[position_]))) return ReadControlWord();
        ReadControlSymbol(rtf_[position_++]);
    }

    void ReadControlWord() {
        const std::size_t start = position_;
        while (position_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[position_]))) ++position_;
        const std::string_view word = rtf_.substr(start, position_ - start);
        const std::optional<int> parameter = ReadParameter();
        // One space belongs to the control word as its delimiter; a second one is text. For \bin
        // this also puts position_ on the first data byte.
        if (position_ < rtf_.size() && rtf_[position_] == ' ') ++position_;
        ApplyControlWord(word, parameter);
    }

    // Returns nullopt when no digit follows, so that "\b" can be told from "\b0". A hyphen without
    // digits is then left unread and becomes text: "\tab-x" gives a tab and "-x".
    std::optional<int> ReadParameter() {
        const bool negative = position_ < rtf_.size() && rtf_[position_] == '-';
        const std::size_t digits = position_ + (negative ? 1 : 0);
        std::size_t end = digits;
        long long value = 0;
        while (end < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[end]))) {
            if (value < 1'000'000'000) value = value * 10 + (rtf_[end] - '0');
            // Digits that no longer count are still consumed, or they would appear as text.
            ++end;
        }
        if (end == digits) return std::nullopt;
        position_ = end;
        return static_cast<int>(negative ? -value : value);
    }

    void ReadControlSymbol(char symbol) {
        switch (symbol) {
            case '\\':
            case '{':
            case '}': return AppendUnit(static_cast<char16_t>(symbol));
            case '~': return AppendUnit(0x00A0);
            case '_': return AppendUnit(0x2011);
            case '\'': return ReadHexByte();
            // Marks a destination that readers may ignore; the rest of the group is dropped,
            // whatever word follows.
            case '*': state_.skipped = true; return;
            case '\r':
            case '\n': return EndParagraph();
            default: return;  // optional hyphen, index and formula marks
        }
    }

    void ReadHexByte() {
        if (position_ + 2 > rtf_.size()) return;
        const int high = HexValue(rtf_[position_]);
        const int low = HexValue(rtf_[position_ + 1]);
        // With bad digits position_ stays just after the quote, so the characters there are read
        // as ordinary input.
        if (high < 0 || low < 0) return;
        position_ += 2;
        // "\'e9" gives 14 * 16 + 9 = 233, which is "é" in Windows-1252.
        AppendCodePageByte(static_cast<unsigned char>(high * 16 + low));
    }

    void ApplyControlWord(std::string_view word, std::optional<int> parameter) {
        // Comes before the tests for fallback and skipped groups: the raw bytes may contain braces
        // or backslashes and must be jumped over even inside a skipped picture.
        if (word == "bin") return SkipBinary(parameter.value_or(0));
        // A control word can itself be the fallback that follows \u.
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        if (state_.skipped) return;
        // A style word without a number switches on: "\b" and "\b1" give true, "\b0" gives false.
        const bool on = parameter.value_or(1) != 0;
        if (IsOneOf(word, SkippedDestinations)) {
            state_.skipped = true;
        } else if (IsOneOf(word, ParagraphWords)) {
            EndParagraph();
        } else if (word == "b") {
            state_.style.bold = on;
        } else if (word == "i") {
            state_.style.italic = on;
        } else if (IsOneOf(word, UnderlineWords)) {
            state_.style.underline = on;
        } else if (word == "ulnone") {
            state_.style.underline = false;
        } else if (word == "plain") {
            state_.style = {};
        } else if (word == "uc") {
            state_.unicodeSkip = std::max(0, parameter.value_or(1));
        } else if (word == "u") {
            AppendUnicode(parameter.value_or(0));
        } else {
            ApplyNamedCharacter(word);
        }
    }

    void ApplyNamedCharacter(std::string_view word) {
        for (const NamedCharacter& named : NamedCharacters)
            if (named.word == word) return AppendUnit(named.character);
    }

    void SkipBinary(int count) {
        const std::size_t left = rtf_.size() - position_;
        // Limited to what is left, so that a count too large for the input stops at its end; a
        // negative count skips nothing.
        position_ += std::min(left, static_cast<std::size_t>(std::max(0, count)));
    }

    void AppendUnicode(int value) {
        // RTF writes units above 32767 as negative numbers: -10179 + 65536 = 55357, or 0xD83D, the
        // first half of a surrogate pair.
        AppendUnit(static_cast<char16_t>(value < 0 ? value + 65536 : value));
        // Set after AppendUnit, which would otherwise take the character itself for its own
        // fallback.
        fallbackToSkip_ = state_.unicodeSkip;
    }

    void AppendCodePageByte(unsigned char byte) {
        if (byte < 0x80) return AppendUnit(byte);
        const std::u16string unit = Platform::Utf8ToUtf16(Platform::Windows1252ToUtf8(std::string(1, byte)));
        // Windows-1252 has one byte per character, and each of its characters fits one UTF-16
        // unit, so the first unit is the whole character.
        if (!unit.empty()) AppendUnit(unit.front());
    }

    // The one way into run_. Fallback characters are counted here, so a plain byte, a \'hh or an
    // escaped brace each uses up one.
    void AppendUnit(char16_t unit) {
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        if (state_.skipped) return;
        // The style is compared only when a character arrives, so style words with no text between
        // them leave no empty run.
        if (state_.style != runStyle_) {
            FlushRun();
            runStyle_ = state_.style;
        }
        run_ += unit;
        endedWithParagraph_ = false;
    }

    void FlushRun() {
        if (run_.empty()) return;
        RichParagraph& paragraph = text_.back();
        std::string text = Platform::Utf16ToUtf8(run_);
        run_.clear();
        if (!paragraph.empty() && paragraph.back().style == runStyle_)
            paragraph.back().text += text;
        else
            paragraph.push_back({std::move(text), runStyle_});
    }

    void EndParagraph() {
        if (state_.skipped) return;
        FlushRun();
        text_.emplace_back();
        endedWithParagraph_ = true;
    }

    std::string_view rtf_;
    std::size_t position_ = 0;
    bool finished_ = false;
    std::vector<GroupState> groups_;
    GroupState state_;
    int fallbackToSkip_ = 0;
    // Starts with one empty paragraph, so text_.back() in FlushRun exists from the beginning.
    RichText text_ = RichText(1);
    std::u16string run_;
    TextStyle runStyle_;
    bool endedWithParagraph_ = false;
};

}  // namespace

// Input shorter than the signature is no special case: substr returns what there is and the
// comparison fails.
bool LooksLikeRtf(std::string_view bytes) {
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

// The parser only views bytes, while the returned RichText owns its strings and may outlive them.
std::optional<RichText> ReadRtf(std::string_view bytes) {
    if (!LooksLikeRtf(bytes)) return std::nullopt;
    return RtfParser(bytes).Parse();
}

}  // namespace Utils
