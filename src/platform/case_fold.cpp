/*
 * Folds single UTF-16 units by fixed ranges, independent of any locale, and compares UTF-8 texts
 * unit by unit after converting them.
 */
#include "platform/case_fold.h"

#include <string>

#include "platform/unicode.h"

namespace Platform {
namespace {

bool InRange(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }

// Latin Extended-A pairs each capital with the small letter after it; the
// parity of the capitals changes at U+0139 and again at U+014A.
char16_t FoldLatinExtendedA(char16_t c) {
    if (c == 0x0178) return 0x00FF;
    // These have no partner beside them in the block, so the parity rule must not reach them.
    if (c == 0x0130 || c == 0x0131 || c == 0x0138 || c == 0x0149 || c == 0x017F) return c;
    const bool capitalIsEven = c < 0x0139 || InRange(c, 0x014A, 0x0177);
    const bool isEven = c % 2 == 0;
    // U+0141 is odd where capitals are odd and becomes U+0142, which itself stays.
    return isEven == capitalIsEven ? static_cast<char16_t>(c + 1) : c;
}

}  // namespace

char16_t FoldCase(char16_t c) {
    if (InRange(c, u'A', u'Z')) return c + 32;
    // U+00D7 is the multiplication sign amid the letters.
    if (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 32;
    if (InRange(c, 0x0100, 0x017F)) return FoldLatinExtendedA(c);
    if (InRange(c, 0x0391, 0x03A9) && c != 0x03A2) return c + 32;
    if (InRange(c, 0x0400, 0x040F)) return c + 80;
    if (InRange(c, 0x0410, 0x042F)) return c + 32;
    return c;
}

bool EqualIgnoringCase(std::string_view utf8a, std::string_view utf8b) {
    if (utf8a == utf8b) return true;
    const std::u16string a = Utf8ToUtf16(utf8a);
    const std::u16string b = Utf8ToUtf16(utf8b);
    // Folding maps one unit to one unit, so texts of different lengths cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

}  // namespace Platform
