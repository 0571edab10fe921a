#include "platform/unicode.h"

#include <gtest/gtest.h>

namespace {

using Platform::Utf16ToUtf8;
using Platform::Utf8ToUtf16;

struct Pair {
    const char* utf8;
    std::u16string utf16;
};

TEST(Unicode, WellFormedTextConvertsBothWays) {
    const Pair cases[] = {
        {"", u""},
        {"Tessaly", u"Tessaly"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},                  // two-byte forms
        {"\xE2\x82\xAC 5", u"\u20AC 5"},                          // three bytes
        {"\xEF\xBF\xBF", u"\uFFFF"},                              // top of the basic plane
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},                    // a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},                    // U+10FFFF, the last character
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Unicode, EachMalformedUtf8SequenceBecomesOneReplacementCharacter) {
    const Pair cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},                                // a byte that never starts a character
        {"\x80", u"\uFFFD"},                                       // a lone continuation byte
        {"\xC0\x80", u"\uFFFD\uFFFD"},                             // an overlong zero
        {"\xE2\x82", u"\uFFFD"},                                   // cut off at the end
        {"\xE2\x82" "x", u"\uFFFDx"},                              // cut off inside the text
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},                   // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},         // above U+10FFFF
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(Unicode, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf16ToUtf8(u"a\xD83D" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(u"x\xD83D"), "x\xEF\xBF\xBD");
}

}  // namespace
