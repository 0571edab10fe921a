#include "utils/colours.h"

namespace Utils {
namespace {

uint32_t BlendChannel(uint32_t from, uint32_t to, float fraction, int shift) {
    const double a = (from >> shift) & 0xFF;
    const double b = (to >> shift) & 0xFF;
    return static_cast<uint32_t>(a + fraction * (b - a) + 0.5) << shift;
}

}  // namespace

uint32_t BlendColours(uint32_t from, uint32_t to, float fraction) {
    // Written as !(fraction > 0) so that a NaN fraction gives `from` as well.
    if (!(fraction > 0)) return from;
    if (fraction >= 1) return to;
    return BlendChannel(from, to, fraction, 16) | BlendChannel(from, to, fraction, 8) |
           BlendChannel(from, to, fraction, 0);
}

uint32_t ColourKeyColour(int i) { return BlendColours(0xFFFF80, 0xFF0000, static_cast<float>(i) / 19.0f); }

}  // namespace Utils
