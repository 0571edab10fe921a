/*
 * Converts between UTF-8 and UTF-16 one code point at a time and checks text for valid UTF-8 or
 * plain ASCII. DecodeUtf8 does the strict reading for both Utf8ToUtf16 and IsValidUtf8, so what
 * one replaces the other rejects. The other direction pairs surrogates itself and writes through
 * AppendUtf8.
 */
#include "platform/unicode.h"

#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The allowed range of the second byte rules out overlong forms, encoded
// surrogates and values above U+10FFFF; later bytes are plain continuations.
struct LeadByte {
    int length = 0;  // 0: not a lead byte
    char32_t bits = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

LeadByte ClassifyLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    // 0x80 to 0xBF are continuations, and 0xC0 and 0xC1 could only begin overlong forms of ASCII.
    if (byte < 0xC2) return {};
    if (byte < 0xE0) return {2, char32_t(byte & 0x1F)};
    // E0 80 80 would be an overlong form; the first value that needs three bytes is E0 A0 80,
    // U+0800.
    if (byte == 0xE0) return {3, 0, 0xA0, 0xBF};
    // ED A0 80 would be the surrogate U+D800, so the second byte ends at 0x9F.
    if (byte == 0xED) return {3, 0xD, 0x80, 0x9F};
    if (byte < 0xF0) return {3, char32_t(byte & 0x0F)};
    if (byte == 0xF0) return {4, 0, 0x90, 0xBF};
    if (byte < 0xF4) return {4, char32_t(byte & 0x07)};
    // F4 8F BF BF is U+10FFFF, the last code point.
    if (byte == 0xF4) return {4, 4, 0x80, 0x8F};
    return {};
}

// Decodes the character at position and moves past it; a malformed sequence
// is consumed up to the first byte that does not fit and gives U+FFFD, and
// sets malformed when given.
char32_t DecodeUtf8(std::string_view text, std::size_t& position, bool* malformed = nullptr) {
    const auto bad = [&] {
        if (malformed) *malformed = true;
        return Replacement;
    };
    const auto lead = static_cast<unsigned char>(text[position++]);
    const LeadByte form = ClassifyLead(lead);
    if (form.length == 0) return bad();
    char32_t value = form.bits;
    for (int i = 1; i < form.length; ++i) {
        if (position >= text.size()) return bad();
        const auto byte = static_cast<unsigned char>(text[position]);
        const bool fits = i == 1 ? byte >= form.secondLow && byte <= form.secondHigh : IsContinuation(byte);
        // The byte that does not fit stays unread and is decoded next: E2 41 gives U+FFFD and then
        // "A".
        if (!fits) return bad();
        // Each continuation adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        value = (value << 6) | (byte & 0x3F);
        ++position;
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, position);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper ten bits 0x3D and lower ten 0x200 give
            // D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// The flag decides, not the decoded value, because a U+FFFD properly encoded in the text is valid.
bool IsValidUtf8(std::string_view text) {
    bool malformed = false;
    for (std::size_t position = 0; position < text.size() && !malformed;) DecodeUtf8(text, position, &malformed);
    return !malformed;
}

// Eight bytes at a time: whole files go through here on every load and save.
bool IsAscii(std::string_view text) {
    constexpr std::uint64_t HighBits = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // Copied because the text need not be aligned for a 64-bit read.
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & HighBits) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a first guess: one unit can take three bytes, and the string then grows.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            // The increment consumes the low surrogate too, so the loop does not meet it again as
            // a lone one.
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[++i]) - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace Platform
