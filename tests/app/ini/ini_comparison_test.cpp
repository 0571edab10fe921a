// Comparing two versions of an INI file by the store's rules.

#include "app/ini/ini_comparison.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The lines are the changes as text, under a heading for each section that has any. The unchanged
// number counts equal entries and matched other lines together, but no section headings.
struct Case {
    const char* name;
    std::string before;
    std::string after;
    Lines lines;
    int unchanged;
};

TEST(IniComparison, ListsEveryChangeBySectionAndCountsTheRest) {
    // In the case with repeated lines, k=1 is the entry and each later k= is a plain line. One
    // "same" and one k=2 find a partner, which with k=1 makes 3 unchanged; two "same" and one k=2
    // are left as removed. Order does not matter: "not an entry" matches although it moved behind
    // x=1. In the last case the mark makes the bytes C3 A9 read as UTF-8, the same letter as the
    // single byte E9 without it, and the different line ends do not count either.
    const Case cases[] = {
        {"identical files", "[A]\r\nx=1\r\ny=2\r\n", "[A]\r\nx=1\r\ny=2\r\n", {}, 2},
        {"one key changed", "[A]\r\nx=1\r\ny=2\r\n", "[A]\r\nx=1\r\ny=3\r\n", {"[A]", "    changed y: 2 -> 3"}, 1},
        {"keys added and removed",
         "[A]\r\nold=1\r\nkeep=k\r\n",
         "[A]\r\nkeep=k\r\nnew=2\r\n[B]\r\nb=\r\n",
         {"[A]", "    removed old=1", "    added new=2", "[B]", "    added b="},
         1},
        {"a section only in the old file",
         "[Gone]\r\ng=1\r\n[A]\r\nx=1\r\n",
         "[A]\r\nx=1\r\n",
         {"[Gone]", "    removed g=1"},
         1},
        {"names compared without regard to case, spelled as in the old file", "[Sec]\r\nKey=1\r\n",
         "[SEC]\r\nkey=2\r\n", {"[Sec]", "    changed Key: 1 -> 2"}, 0},
        {"the first of repeated keys counts; the others are lines",
         "[A]\r\nk=1\r\nk=2\r\n",
         "[A]\r\nk=1\r\n",
         {"[A]", "    removed line: k=2"},
         1},
        {"comments and foreign lines are lines, also before the first section",
         "; made by hand\r\n[A]\r\n; tuned\r\nnot an entry\r\nx=1\r\n",
         "[A]\r\nx=1\r\nnot an entry\r\n; retuned\r\n",
         {"(before the first section)", "    removed line: ; made by hand", "[A]", "    removed line: ; tuned",
          "    added line: ; retuned"},
         2},
        {"of lines alike, as many as both files hold match, the first ones of each",
         "[A]\r\nsame\r\nsame\r\nsame\r\nk=1\r\nk=2\r\nk=2\r\n",
         "[A]\r\nother\r\nsame\r\nk=1\r\nk=2\r\nother\r\nk=3\r\n",
         {"[A]", "    removed line: same", "    removed line: same", "    removed line: k=2", "    added line: other",
          "    added line: other", "    added line: k=3"},
         3},
        {"blanks around names and values are not changes", "[A]\r\n  x =  1  \r\n", "[A]\r\nx=1\r\n", {}, 1},
        {"a byte-order mark is not a change", "\xEF\xBB\xBF[A]\r\nx=\xC3\xA9\r\n", "[A]\nx=\xE9\n", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const App::IniComparison comparison = App::CompareIniFiles(c.before, c.after);
        EXPECT_EQ(App::ChangeLines(comparison), c.lines);
        EXPECT_EQ(comparison.unchanged, c.unchanged);
    }
}

TEST(IniComparison, ChangesCarryTheirSectionKeyAndBothValues) {
    const App::IniComparison comparison = App::CompareIniFiles("[A]\r\nx=old\r\n", "[A]\r\nx=new\r\n");
    // Ends the test if there is no change, since front() below needs one.
    ASSERT_EQ(comparison.changes.size(), 1u);
    const App::IniChange& change = comparison.changes.front();
    EXPECT_EQ(change.kind, App::IniChange::Kind::Changed);
    EXPECT_EQ(change.section, "A");
    // Tells an entry with key and values from a comment, repeated key or foreign line, which is
    // compared as a whole.
    EXPECT_FALSE(change.isLine);
    EXPECT_EQ(change.key, "x");
    EXPECT_EQ(change.oldValue, "old");
    EXPECT_EQ(change.newValue, "new");
}

}  // namespace
