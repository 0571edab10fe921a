/*
 * Writes a header with one font, then each run as style changes followed by escaped text. Only
 * differences from the previous run's style are written, so the runs must be handled in document
 * order. The output is plain ASCII, as AppendText escapes the rest.
 */
#include "utils/rtf_writer.h"

#include "platform/unicode.h"

namespace Utils {
namespace {

// Control words need a delimiter; a space is eaten by the reader, so the next
// character of text may be anything.
void AppendControl(std::string& rtf, std::string_view word) {
    rtf += '\\';
    rtf += word;
    rtf += ' ';
}

void AppendStyleChanges(std::string& rtf, const TextStyle& from, const TextStyle& to) {
    if (from.bold != to.bold) AppendControl(rtf, to.bold ? "b" : "b0");
    if (from.italic != to.italic) AppendControl(rtf, to.italic ? "i" : "i0");
    if (from.underline != to.underline) AppendControl(rtf, to.underline ? "ul" : "ulnone");
}

// \u takes a signed 16-bit number; "?" is what readers without Unicode show.
void AppendUnicode(std::string& rtf, char16_t unit) {
    rtf += "\\u";
    // A character beyond U+FFFF becomes two escapes, one per surrogate: 0xD83D is written as
    // -10179.
    rtf += std::to_string(static_cast<int16_t>(unit));
    rtf += '?';
}

void AppendText(std::string& rtf, std::string_view utf8) {
    for (char16_t unit : Platform::Utf8ToUtf16(utf8)) {
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(unit);
        } else if (unit == u'\t') {
            AppendControl(rtf, "tab");
        } else if (unit >= 0x20 && unit < 0x7F) {
            rtf += static_cast<char>(unit);
        } else {
            AppendUnicode(rtf, unit);
        }
    }
}

void AppendHeader(std::string& rtf, const RtfFont& font) {
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil ";
    AppendText(rtf, font.name);
    // \fs counts half points: 10 points are written as \fs20.
    rtf += ";}}\r\n\\pard\\f0\\fs" + std::to_string(font.pointSize * 2) + ' ';
}

}  // namespace

std::string WriteRtf(const RichText& text, const RtfFont& font) {
    std::string rtf;
    AppendHeader(rtf, font);
    // Kept across paragraphs, because \par does not reset bold, italic or underline.
    TextStyle current;
    for (const RichParagraph& paragraph : text) {
        for (const TextRun& run : paragraph) {
            AppendStyleChanges(rtf, current, run.style);
            current = run.style;
            AppendText(rtf, run.text);
        }
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

}  // namespace Utils
