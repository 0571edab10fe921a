#pragma once
// Writes a RichText as an RTF document that word processors open with the
// same paragraphs, bold, italic and underline. Characters outside ASCII are
// written as Unicode escapes, so nothing is lost whatever the reader's code
// page; every paragraph ends with \par.

#include <string>

#include "utils/rtf_document.h"

namespace Utils {

struct RtfFont {
    std::string name;  // the font every paragraph is shown in
    int pointSize = 0;
};

std::string WriteRtf(const RichText& text, const RtfFont& font);

}  // namespace Utils
