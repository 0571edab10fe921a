/*
 * Finds a phrase by trying start positions one after another, downwards or upwards, and comparing
 * code units in place. Both directions leave the decision to MatchesAt, which checks that the
 * phrase fits, then its characters, then the word borders. FindPhrase turns a selection and a
 * direction into such a search, and LineContains reuses the downward one when case does not
 * matter. Nothing is remembered between searches.
 */
#include "gui/log_view/log_view_search.h"

#include <algorithm>
#include <cctype>

#include "platform/case_fold.h"

namespace Gui {
namespace {

bool InRange(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }

// Beyond ASCII every letter of the alphabets above is a word character; the
// punctuation and space blocks are not.
bool IsWordCharacter(char16_t c) {
    if (c < 0x80) return std::isalnum(static_cast<unsigned char>(c)) || c == u'_';
    // Of the Latin-1 signs below the accented letters, only the two ordinal indicators and the
    // micro sign count as letters.
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    // The multiplication and division signs sit among the accented letters, so they are excluded
    // one by one.
    if (c == 0xD7 || c == 0xF7 || c == 0xFEFF) return false;
    return !InRange(c, 0x2000, 0x206F) && !InRange(c, 0x3000, 0x303F);
}

bool SameCharacter(char16_t a, char16_t b, bool matchCase) {
    return a == b || (!matchCase && Platform::FoldCase(a) == Platform::FoldCase(b));
}

bool EqualText(std::u16string_view a, std::u16string_view b, bool matchCase) {
    // Folding works unit by unit, so texts of different lengths can never match and a match is
    // always as long as the phrase.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameCharacter(a[i], b[i], matchCase)) return false;
    return true;
}

bool IsWholeWord(std::u16string_view text, TextRange range) {
    // The start and end of the text count as word borders. "cat" is a whole word in "a cat." but
    // not in "cat_1", where "_" follows it.
    const bool wordBefore = range.start > 0 && IsWordCharacter(text[range.start - 1]);
    const bool wordAfter = range.End() < text.size() && IsWordCharacter(text[range.End()]);
    return !wordBefore && !wordAfter;
}

bool MatchesAt(std::u16string_view text, std::u16string_view phrase, std::size_t position, SearchOptions options) {
    // Keeps substr within the text; FindUpwards relies on this, as it does not compare its own
    // limit with the text's size.
    if (position + phrase.size() > text.size()) return false;
    if (!EqualText(text.substr(position, phrase.size()), phrase, options.matchCase)) return false;
    return !options.wholeWord || IsWholeWord(text, {position, phrase.size()});
}

std::optional<TextRange> FindUpwards(std::u16string_view text, std::u16string_view phrase, std::size_t before,
                                     SearchOptions options) {
    if (before < phrase.size()) return std::nullopt;
    // The position is lowered after the test, so the unsigned counter stops at 0 without wrapping
    // in the loop body. With before 10 and a phrase of 3, the first start tried is 7, whose match
    // ends right at 10.
    for (std::size_t position = before - phrase.size() + 1; position-- > 0;)
        if (MatchesAt(text, phrase, position, options)) return TextRange{position, phrase.size()};
    return std::nullopt;
}

}  // namespace

std::optional<TextRange> FindPhraseWithin(std::u16string_view text, std::u16string_view phrase, std::size_t from,
                                          std::size_t end, SearchOptions options) {
    end = std::min(end, text.size());
    // from > end must be tested before the subtraction, which would wrap to a huge number
    // otherwise.
    if (phrase.empty() || from > end || end - from < phrase.size()) return std::nullopt;
    // MatchesAt gets the whole text, so the word test also sees the character after end: "cat" in
    // "cats" with end 3 is no whole word.
    for (std::size_t position = from; position + phrase.size() <= end; ++position)
        if (MatchesAt(text, phrase, position, options)) return TextRange{position, phrase.size()};
    return std::nullopt;
}

std::optional<TextRange> FindPhrase(std::u16string_view text, std::u16string_view phrase, TextRange selection,
                                    SearchDirection direction, SearchOptions options) {
    if (phrase.empty()) return std::nullopt;
    if (direction == SearchDirection::Up) return FindUpwards(text, phrase, selection.start, options);
    // Starting at the selection's end makes a repeated search move on past the match it selected
    // last.
    return FindPhraseWithin(text, phrase, selection.End(), text.size(), options);
}

bool SamePhrase(std::u16string_view text, std::u16string_view phrase, bool matchCase) {
    return EqualText(text, phrase, matchCase);
}

bool LineContains(std::u16string_view line, std::u16string_view phrase, bool caseSensitive) {
    if (caseSensitive) return line.find(phrase) != std::u16string_view::npos;
    // FindPhraseWithin never finds an empty phrase, so this line gives the same answer as find
    // does in the case-sensitive branch.
    if (phrase.empty()) return true;
    return FindPhraseWithin(line, phrase, 0, line.size(), {false, false}).has_value();
}

}  // namespace Gui
