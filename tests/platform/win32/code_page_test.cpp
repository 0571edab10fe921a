// The 8-bit code page on Windows is the system's ANSI code page. The test
// knows the bytes of a few code pages and checks the one the system has; the
// Windows leg of the test command runs it under each of them.
#include "platform/code_page.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

using Platform::CodePageToUtf8;
using Platform::Utf8ToCodePage;

struct Case {
    UINT codePage;
    const char* bytes;
    const char* utf8;
};

const Case Cases[] = {
    {1252, "\x80", "\xE2\x82\xAC"},  // euro sign
    {1252, "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned: same number
    {1252, "\x9F", "\xC5\xB8"},
    {1252, "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
    {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},  // a Russian greeting
    {1251, "\x88", "\xE2\x82\xAC"},
    {932, "\x82\xA0", "\xE3\x81\x82"},  // hiragana a, two bytes
    {932, "A\x83\x4E", "A\xE3\x82\xAF"},
};

// Text with no place in the code page: it must not be given a look-alike.
const Case Missing[] = {
    {1252, "", "A\xC4\x80"},          // A with macron would best-fit to "A"
    {1252, "", "\xE2\x88\x9E"},       // infinity would best-fit to "8"
    {1252, "", "\xD0\x9F"},
    {1252, "", "\xC2\x80"},
    {1251, "", "\xC3\xA9"},           // e acute would best-fit to "e"
    {932, "", "\xC3\xA9"},
    {1252, "", "\xF0\x9F\x98\x80"},   // outside the basic plane
    {1252, "", "bad \xFF"},           // malformed UTF-8
};

class Win32CodePage : public ::testing::Test {
protected:
    void SetUp() override {
        bool known = false;
        for (const Case& c : Cases) known = known || c.codePage == GetACP();
        if (!known) GTEST_SKIP() << "no cases for code page " << GetACP();
    }
};

TEST_F(Win32CodePage, TheAnsiCodePageDecidesTheBytes) {
    for (const Case& c : Cases) {
        if (c.codePage != GetACP()) continue;
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(CodePageToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCodePage(c.utf8), c.bytes);
    }
}

TEST_F(Win32CodePage, TextOutsideTheCodePageHasNoBytes) {
    for (const Case& c : Missing) {
        if (c.codePage != GetACP()) continue;
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCodePage(c.utf8), std::nullopt);
    }
}

TEST_F(Win32CodePage, EmptyTextStaysEmpty) {
    EXPECT_EQ(CodePageToUtf8(""), "");
    EXPECT_EQ(Utf8ToCodePage(""), "");
}

TEST(Win32CodePage1252, EveryByteSurvivesARoundTrip) {
    if (GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << GetACP();
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(everyByte)), everyByte);
}

}  // namespace
