/*
 * Checks the exact RTF text written for styled paragraphs, including the header, the escapes and
 * the font size.
 */
#include "utils/rtf_writer.h"

#include <gtest/gtest.h>

namespace {

using Utils::RichText;
using Utils::TextStyle;

constexpr TextStyle Plain{};
constexpr TextStyle Bold{true, false, false};
constexpr TextStyle ItalicUnderlined{false, true, true};

const Utils::RtfFont Tahoma8{"Tahoma", 8};

TEST(WriteRtf, WritesHeaderStylesAndOneParEachParagraph) {
    const RichText text = {
        {{"Plain ", Plain}, {"bold", Bold}},
        {},
        {{"both", ItalicUnderlined}, {" back", Plain}},
    };
    EXPECT_EQ(Utils::WriteRtf(text, Tahoma8),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n"
              "\\pard\\f0\\fs16 Plain \\b bold\\par\r\n"
              "\\par\r\n"
              "\\b0 \\i \\ul both\\i0 \\ulnone  back\\par\r\n"
              "}\r\n");
}

TEST(WriteRtf, EscapesSpecialCharactersAndWritesUnicodeAsSigned16BitEscapes) {
    const RichText text = {{{"{a}\\b\tc \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", Plain}}};
    const std::string rtf = Utils::WriteRtf(text, Tahoma8);
    EXPECT_NE(rtf.find("\\{a\\}\\\\b\\tab c \\u233?\\u8364?\\u-10179?\\u-8704?\\par"), std::string::npos) << rtf;
}

TEST(WriteRtf, WritesTheFontSizeInHalfPoints) {
    EXPECT_NE(Utils::WriteRtf({{}}, {"Courier New", 11}).find("{\\f0\\fnil Courier New;}}\r\n\\pard\\f0\\fs22 "),
              std::string::npos);
}

}  // namespace
