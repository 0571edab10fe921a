/*
 * Checks the product's name and version and the short form of a version text.
 */
#include "utils/version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, ProductTexts) {
    EXPECT_EQ(Utils::ProductName(), "Corvane");
    EXPECT_EQ(Utils::ProductVersion(), CORVANE_TEST_VERSION);
}

// Parts that are missing or unreadable count as 0, and those after the second are dropped. Two
// digits are a minimum: 3 becomes 03 but 250 stays.
TEST(ShortVersion, FormatsMajorAndTwoDigitMinor) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1.25", "1.25"}, {"2.3.0.1", "2.03"}, {"10", "10.00"}, {"", "0.00"},
        {"a.b", "0.00"},  {" 3 . 7 ", "3.07"}, {"1.250", "1.250"}, {"-1.5", "-1.05"},
        {".5", "0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utils::ShortVersion(c.text), c.expected);
    }
}

}  // namespace
