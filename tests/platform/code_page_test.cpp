/*
 * Checks the conversion between code page bytes and UTF-8 in both directions. The CORVANE_CODEPAGE
 * variable selects the code page, so the tests set or clear it before converting, and without it
 * the Windows-1252 table applies. The two directions fail differently: unreadable bytes turn into
 * replacement characters, while text that the code page cannot hold yields no bytes at all.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include "scoped_variable.h"

namespace {

using Platform::CodePageToUtf8;
using Platform::Utf8ToCodePage;
using Testing::ScopedVariable;

TEST(CodePage, EveryWindows1252ByteSurvivesARoundTrip) {
    ScopedVariable codePage("CORVANE_CODEPAGE", std::nullopt);
    std::string everyByte;
    // The string includes byte 0, so a conversion that stopped at the first null would fail here.
    // The counter is an int because an unsigned char could never reach 256 and end the loop.
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(everyByte)), everyByte);
}

TEST(CodePage, Windows1252BytesMeanWhatTheyMeanOnWindows) {
    ScopedVariable codePage("CORVANE_CODEPAGE", std::nullopt);
    const std::pair<const char*, const char*> cases[] = {
        {"\x80", "\xE2\x82\xAC"},        // euro sign
        {"\x81", "\xC2\x81"},            // unassigned: the control character of the same number
        {"\x9D", "\xC2\x9D"},
        {"\x9F", "\xC5\xB8"},            // capital Y with diaeresis
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
        {"plain", "plain"},
    };
    for (const auto& [bytes, utf8] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(CodePageToUtf8(bytes), utf8);
        EXPECT_EQ(Utf8ToCodePage(utf8), bytes);
    }
}

TEST(CodePage, TextOutsideTheCodePageHasNoBytes) {
    ScopedVariable codePage("CORVANE_CODEPAGE", std::nullopt);
    // One character that does not fit refuses the whole text, even after a plain A. U+0080 is
    // refused because byte 80 already means the euro sign, whereas U+0081 has the unassigned byte
    // 81 to go to.
    for (const char* utf8 : {"A\xC4\x80", "\xF0\x9F\x98\x80", "\xC2\x80", "bad \xFF"}) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(Utf8ToCodePage(utf8), std::nullopt);
    }
}

#ifndef _WIN32
// Windows uses its ANSI code page and nothing else: see win32/code_page_test.cpp.

TEST(CodePage, AnotherCodePageIsNamedByTheEnvironment) {
    for (const char* name : {"CP1251", "1251", "windows-1251"}) {
        SCOPED_TRACE(name);
        ScopedVariable codePage("CORVANE_CODEPAGE", name);
        const std::string russian = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // a greeting in Russian
        EXPECT_EQ(Utf8ToCodePage(russian), "\xCF\xF0\xE8\xE2\xE5\xF2");
        EXPECT_EQ(CodePageToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), russian);
        EXPECT_EQ(Utf8ToCodePage("\xC3\xA9"), std::nullopt);  // e acute has no place in it
    }
}

TEST(CodePage, BytesThatTheNamedCodePageCannotReadBecomeReplacementCharacters) {
    ScopedVariable codePage("CORVANE_CODEPAGE", "SHIFT_JIS");
    // In Shift JIS, 82 is the first byte of a pair. Followed by A0 it gives one character, and
    // alone at the end it gives one replacement character.
    EXPECT_EQ(CodePageToUtf8("\x82\xA0"), "\xE3\x81\x82");  // hiragana a
    EXPECT_EQ(CodePageToUtf8("a\x82"), "a\xEF\xBF\xBD");     // cut off at the end
}

TEST(CodePage, UnknownOrWindows1252NamesUseTheBuiltInTable) {
    for (const char* name : {"no-such-code-page", "windows-1252", "CP1252", ""}) {
        SCOPED_TRACE(name);
        ScopedVariable codePage("CORVANE_CODEPAGE", name);
        EXPECT_EQ(CodePageToUtf8("\x80\x81"), "\xE2\x82\xAC\xC2\x81");
        EXPECT_EQ(Utf8ToCodePage("\xE2\x82\xAC\xC2\x81"), "\x80\x81");
    }
}

#endif

}  // namespace
