/*
 * Checks that RTF is read into paragraphs of styled UTF-8 runs. The writer's own output must come
 * back unchanged, documents of other programs must lose only what cannot be shown, and broken ones
 * must still give their text. Only input that does not begin as RTF is refused.
 */
#include "utils/rtf_reader.h"

#include <gtest/gtest.h>

#include "utils/rtf_writer.h"

namespace {

using Utils::RichText;
using Utils::TextStyle;

constexpr TextStyle Plain{};
constexpr TextStyle Bold{true, false, false};
constexpr TextStyle Italic{false, true, false};
constexpr TextStyle Underlined{false, false, true};
constexpr TextStyle BoldItalic{true, true, false};

// A refused document fails the test but gives an empty text, so the caller's comparison still
// runs.
RichText Read(std::string_view rtf) {
    const std::optional<RichText> text = Utils::ReadRtf(rtf);
    EXPECT_TRUE(text.has_value()) << rtf;
    return text.value_or(RichText{});
}

TEST(ReadRtf, GivesBackEveryDocumentTheWriterWrites) {
    const RichText documents[] = {
        {{}},
        {{}, {}},
        {{{"one line", Plain}}},
        {{{"last line empty", Plain}}, {}},
        {{{"a", Bold}, {"b", Italic}, {"c", Underlined}, {"d", BoldItalic}}, {{"next", Plain}}},
        {{{"{braces} \\ back\tslash", Plain}}},
        {{{"  leading blanks", Bold}}},
        {{{"\xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80 \xD0\x96", Italic}}},
        {{{"1", Plain}}, {}, {}, {{"4", Plain}}},
    };
    for (const RichText& document : documents) {
        const std::string rtf = Utils::WriteRtf(document, {"Tahoma", 8});
        SCOPED_TRACE(rtf);
        EXPECT_EQ(Read(rtf), document);
    }
}

TEST(ReadRtf, ReadsAWordProcessorDocumentSkippingWhatItDoesNotShow) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang2057"
        "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fswiss Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\cf1\\f0\\fs22\\lang9 Caf\\'e9 \\b bold\\b0  and \\i italic\\i0\\par\r\n"
        "\\ul under\\ulnone  \\u8364\\'80 \\ldblquote q\\rdblquote\\par\r\n"
        "{\\pict\\wmetafile8 0123456789abcdef}\\par\r\n"
        "}\r\n";
    // The font and colour tables, the generator and the picture leave no text, yet the picture's
    // paragraph stays as an empty one. The last \par closes that paragraph and does not open a
    // fourth. After \b0 the first of two blanks ends the control word and the second is text.
    const RichText expected = {
        {{"Caf\xC3\xA9 ", Plain}, {"bold", Bold}, {" and ", Plain}, {"italic", Italic}},
        {{"under", Underlined}, {" \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D", Plain}},
        {},
    };
    EXPECT_EQ(Read(rtf), expected);
}

// The blank after each control word belongs to the word, hence "textmore" without a gap.
TEST(ReadRtf, SkipsUnknownControlWordsAndKeepsTheirText) {
    EXPECT_EQ(Read("{\\rtf1\\madeup123 text\\other-4 more}"), (RichText{{{"textmore", Plain}}}));
}

TEST(ReadRtf, GroupsRestoreTheStyleAroundThem) {
    EXPECT_EQ(Read("{\\rtf1 a{\\b b{\\i c}d}e\\plain}"),
              (RichText{{{"a", Plain}, {"b", Bold}, {"c", BoldItalic}, {"d", Bold}, {"e", Plain}}}));
}

TEST(ReadRtf, SkipsTheFallbackCharactersAfterUnicodeEscapes) {
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1\\uc1\\u233?x}", "\xC3\xA9x"},
        {"{\\rtf1\\uc2\\u233\\'e9\\'e9x}", "\xC3\xA9x"},
        {"{\\rtf1\\uc0\\u233 x}", "\xC3\xA9x"},
        {"{\\rtf1\\u233 {?}x}", "\xC3\xA9?x"},
        {"{\\rtf1\\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(Read(c.rtf), (RichText{{{c.text, Plain}}}));
    }
}

// \line, \row and a backslash before a line end all close a paragraph, while \cell gives a tab.
TEST(ReadRtf, TurnsBreaksIntoParagraphsAndTabs) {
    EXPECT_EQ(Read("{\\rtf1 a\\line b\\tab c\\cell d\\row e\\\nf\\~g}"),
              (RichText{{{"a", Plain}}, {{"b\tc\td", Plain}}, {{"e", Plain}}, {{"f\xC2\xA0g", Plain}}}));
}

// The three braces are the data of \bin3 and must not be counted as ends of groups.
TEST(ReadRtf, SkipsBinaryDataAndOptionalDestinations) {
    EXPECT_EQ(Read("{\\rtf1 a{\\*\\unknown {nested} text}\\bin3 }}}b}"), (RichText{{{"ab", Plain}}}));
}

TEST(ReadRtf, ToleratesBrokenDocuments) {
    EXPECT_EQ(Read("{\\rtf1 unfinished {\\b group"), (RichText{{{"unfinished ", Plain}, {"group", Bold}}}));
    EXPECT_EQ(Read("{\\rtf1 done} ignored text"), (RichText{{{"done", Plain}}}));
    // zz is no hexadecimal number, so only the escape is dropped and its letters stay.
    EXPECT_EQ(Read("{\\rtf1 a\\'zz\\"), (RichText{{{"azz", Plain}}}));
}

TEST(ReadRtf, RefusesTextThatIsNotRtf) {
    EXPECT_FALSE(Utils::ReadRtf("plain text").has_value());
    EXPECT_FALSE(Utils::ReadRtf("").has_value());
    EXPECT_FALSE(Utils::ReadRtf("{\\pard}").has_value());
    EXPECT_TRUE(Utils::ReadRtf(" \r\n{\\rtf1}").has_value());
}

}  // namespace
