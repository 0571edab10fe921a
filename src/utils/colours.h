#pragma once
// Colours are 24-bit values whose three low bytes are the channels.

#include <cstdint>

namespace Utils {

// Each channel a + fraction * (b - a) + 0.5, truncated; fraction <= 0 gives
// `from`, fraction >= 1 gives `to`.
uint32_t BlendColours(uint32_t from, uint32_t to, float fraction);

// Entry i (0 to 19) of a colour key: from light yellow 0xFFFF80 to 0xFF0000.
uint32_t ColourKeyColour(int i);

}  // namespace Utils
