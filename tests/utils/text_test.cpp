/*
 * Checks small text helpers: file names, strict and lenient integers, splitting and counted nouns.
 * The number readers report bad input by returning the caller's fallback, so the tests choose one
 * that is not a valid result in the same table.
 */
#include "utils/text.h"

#include <gtest/gtest.h>

namespace {

// A colon separates too, as in "C:setup.exe", and a path that ends in a separator has an empty
// name.
TEST(FileNameOf, TakesTheTextAfterTheLastSeparator) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Quillfen\\Corvane\\setup.exe", "setup.exe"},
        {"https://example.test/media/Corvane.inf", "Corvane.inf"},
        {"C:setup.exe", "setup.exe"},
        {"mixed/dir\\name", "name"},
        {"setup.exe", "setup.exe"},
        {"C:\\Folder\\", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Utils::FileNameOf(c.path), c.name);
    }
}

TEST(ToInteger, ReadsOnlyAWholeSignedDecimalInteger) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},           {"-17", -17},        {"+8", 8},         {"007", 7},
        {"2147483647", 2147483647},                {"-2147483648", -2147483647 - 1},
        {"2147483648", -1},   {"", -1},            {"-", -1},         {"+", -1},
        {"+-3", -1},          {"--3", -1},         {" 42", -1},       {"42 ", -1},
        {"4 2", -1},          {"12abc", -1},       {"0x10", -1},      {"1.5", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utils::ToInteger(c.text, -1), c.expected);
    }
}

// Blanks inside the number still spoil it, and text of blanks alone holds no number; both give the
// fallback 9.
TEST(TrimToInteger, IgnoresBlanksAroundTheNumberOnly) {
    EXPECT_EQ(Utils::TrimToInteger("  42  ", 0), 42);
    EXPECT_EQ(Utils::TrimToInteger("\t-5\r\n", 0), -5);
    EXPECT_EQ(Utils::TrimToInteger("4 2", 9), 9);
    EXPECT_EQ(Utils::TrimToInteger("   ", 9), 9);
}

// Empty fields are kept, so ".5." with two separators gives three fields and an empty text gives
// one empty field. Trimming works on each field and not just on the ends of the whole text.
TEST(SplitText, GivesOneFieldMoreThanSeparators) {
    using Fields = std::vector<std::string>;
    const struct {
        const char* text;
        bool trim;
        Fields fields;
    } cases[] = {
        {"1.25", true, {"1", "25"}},
        {".5.", true, {"", "5", ""}},
        {"", true, {""}},
        {"a..b", false, {"a", "", "b"}},
        {" a . b ", true, {"a", "b"}},
        {" a . b ", false, {" a ", " b "}},
        {"  whole  ", true, {"whole"}},
        {"  whole  ", false, {"  whole  "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utils::SplitText(c.text, '.', c.trim), c.fields);
    }
}

// An empty plural means the singular with an s. Only exactly 1 is singular, so -1 takes the
// plural, and an empty singular leaves the number alone even when a plural is given.
TEST(CountText, ChoosesSingularOrPlural) {
    EXPECT_EQ(Utils::CountText(1, "replacement", ""), "1 replacement");
    EXPECT_EQ(Utils::CountText(0, "replacement", ""), "0 replacements");
    EXPECT_EQ(Utils::CountText(2, "entry", "entries"), "2 entries");
    EXPECT_EQ(Utils::CountText(1, "entry", "entries"), "1 entry");
    EXPECT_EQ(Utils::CountText(-1, "file", ""), "-1 files");
    EXPECT_EQ(Utils::CountText(3, "", "things"), "3");
}

}  // namespace
