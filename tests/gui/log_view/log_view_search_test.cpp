/*
 * Checks the phrase search of the log view on UTF-16 text. Positions and lengths count UTF-16
 * units from zero, and a result is a start with a length, or nullopt when there is no match. The
 * tests cover searching up or down from a selection, searching inside a fixed range, comparing a
 * whole phrase, and testing a single line. The selection passed in stands for the last match, so
 * repeated searches move on from it.
 */
#include "gui/log_view/log_view_search.h"

#include <gtest/gtest.h>

namespace {

using Gui::SearchDirection;
using Gui::SearchOptions;
using Gui::TextRange;

// The first flag asks for matching letter case, the second for whole words.
constexpr SearchOptions AnyCase{false, false};
constexpr SearchOptions ExactCase{true, false};
constexpr SearchOptions WholeWords{false, true};

struct FindCase {
    const char* name;
    std::u16string_view text;
    std::u16string_view phrase;
    TextRange selection;
    SearchDirection direction;
    SearchOptions options;
    std::optional<TextRange> found;
};

// Down starts at the end of the selection, and up accepts only matches that end at or before its
// start. With the selection {3, 2}, the "or" at 3 would end at 5, so up finds nothing; with the
// caret at 3, "err" ends exactly there and is found. Neither direction wraps around at the end of
// the text. Ignoring case also works beyond ASCII.
TEST(FindPhrase, FindsTheNextOccurrenceInEitherDirection) {
    //                                 0         1         2
    //                                 0123456789012345678901234
    constexpr std::u16string_view text = u"error one\nError two\nerror";
    const FindCase cases[] = {
        {"down from the caret", text, u"error", {0, 0}, SearchDirection::Down, AnyCase, TextRange{0, 5}},
        {"down starts after the selection", text, u"error", {0, 5}, SearchDirection::Down, AnyCase, TextRange{10, 5}},
        {"down with match case skips Error", text, u"error", {0, 5}, SearchDirection::Down, ExactCase,
         TextRange{20, 5}},
        {"down past the last finds nothing", text, u"error", {20, 5}, SearchDirection::Down, AnyCase, std::nullopt},
        {"up finds the nearest before", text, u"error", {20, 5}, SearchDirection::Up, AnyCase, TextRange{10, 5}},
        {"up skips matches overlapping the selection", text, u"or", {3, 2}, SearchDirection::Up, AnyCase,
         std::nullopt},
        {"up takes a match ending at the selection", text, u"err", {3, 0}, SearchDirection::Up, AnyCase,
         TextRange{0, 3}},
        {"up from the start finds nothing", text, u"error", {0, 0}, SearchDirection::Up, AnyCase, std::nullopt},
        {"up with match case", text, u"Error", {25, 0}, SearchDirection::Up, ExactCase, TextRange{10, 5}},
        {"an empty phrase is never found", text, u"", {0, 0}, SearchDirection::Down, AnyCase, std::nullopt},
        {"a phrase longer than the text", u"ab", u"abc", {0, 0}, SearchDirection::Down, AnyCase, std::nullopt},
        {"Cyrillic in either case", u"\u0416\u0443\u0440\u043D\u0430\u043B", u"\u0436\u0423\u0420", {0, 0},
         SearchDirection::Down, AnyCase, TextRange{0, 3}},
        {"accented Latin in either case", u"caf\u00C9", u"\u00E9", {0, 0}, SearchDirection::Down, AnyCase,
         TextRange{3, 1}},
    };
    for (const FindCase& c : cases) {
        // Names the failing row in the test output, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gui::FindPhrase(c.text, c.phrase, c.selection, c.direction, c.options), c.found);
    }
}

// Letters, including those beyond ASCII, and the underscore join a word; brackets and spaces do
// not. Searching down from 3 therefore rejects the matches at 7, 11 and 17 (concat, cat_x, cats)
// and takes the one at 23 inside the brackets. After that only the match at 29 is left, and the
// accented letter before it rules it out.
TEST(FindPhrase, WholeWordNeedsNoWordCharacterOnEitherSide) {
    //                                 0         1         2         3
    //                                 0123456789012345678901234567890123
    constexpr std::u16string_view text = u"cat concat cat_x cats (cat) \u00E9cat";
    const FindCase cases[] = {
        {"the first word", text, u"cat", {0, 0}, SearchDirection::Down, WholeWords, TextRange{0, 3}},
        {"skips parts of words and joins with _", text, u"cat", {0, 3}, SearchDirection::Down, WholeWords,
         TextRange{23, 3}},
        {"a letter beyond ASCII joins a word", text, u"cat", {23, 3}, SearchDirection::Down, WholeWords,
         std::nullopt},
        {"up the same way", text, u"cat", {23, 3}, SearchDirection::Up, WholeWords, TextRange{0, 3}},
        {"without whole word the part counts", text, u"cat", {0, 3}, SearchDirection::Down, AnyCase,
         TextRange{7, 3}},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gui::FindPhrase(c.text, c.phrase, c.selection, c.direction, c.options), c.found);
    }
}

// The two numbers are a start and an exclusive end, not a length. The match at 4 ends at 7, so an
// end of 6 excludes it. An end beyond the text, such as 99 for 11 characters, is accepted, and an
// end before the start finds nothing.
TEST(FindPhraseWithin, FindsOnlyMatchesEndingInsideTheRange) {
    constexpr std::u16string_view text = u"aXa aXa aXa";
    EXPECT_EQ(Gui::FindPhraseWithin(text, u"axa", 1, 11, AnyCase), (TextRange{4, 3}));
    EXPECT_EQ(Gui::FindPhraseWithin(text, u"axa", 1, 6, AnyCase), std::nullopt);
    EXPECT_EQ(Gui::FindPhraseWithin(text, u"axa", 8, 99, AnyCase), (TextRange{8, 3}));
    EXPECT_EQ(Gui::FindPhraseWithin(text, u"axa", 9, 4, AnyCase), std::nullopt);
}

TEST(SamePhrase, IgnoresLetterCaseOnlyWithoutMatchCase) {
    EXPECT_TRUE(Gui::SamePhrase(u"Error", u"error", false));
    EXPECT_FALSE(Gui::SamePhrase(u"Error", u"error", true));
    EXPECT_TRUE(Gui::SamePhrase(u"error", u"error", true));
    // The phrases must be equal as a whole; a shared beginning is not enough.
    EXPECT_FALSE(Gui::SamePhrase(u"errors", u"error", false));
}

TEST(LineContains, MatchesCaseOnlyWhenCaseSensitive) {
    EXPECT_TRUE(Gui::LineContains(u"Disk ERROR on D:", u"error", false));
    EXPECT_FALSE(Gui::LineContains(u"Disk ERROR on D:", u"error", true));
    EXPECT_TRUE(Gui::LineContains(u"Disk ERROR on D:", u"ERROR", true));
    EXPECT_FALSE(Gui::LineContains(u"warning", u"error", false));
    // An empty phrase is contained in any line, even an empty one, whereas FindPhrase never finds
    // it.
    EXPECT_TRUE(Gui::LineContains(u"anything", u"", false));
    EXPECT_TRUE(Gui::LineContains(u"", u"", true));
}

}  // namespace
