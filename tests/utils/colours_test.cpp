/*
 * Checks blending of two 0xRRGGBB colours and the colour scale built from light yellow to red.
 */
#include "utils/colours.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// At 0.25 red goes from 0x10 a quarter of the way to 0x30, 16 + 8 = 0x18, and blue falls from 48
// to 40, 0x28.
TEST(BlendColours, BlendsEachChannelRoundingHalfUp) {
    EXPECT_EQ(Utils::BlendColours(0x102030, 0x302010, 0.25f), 0x182028u);
    EXPECT_EQ(Utils::BlendColours(0x000000, 0xFFFFFF, 0.5f), 0x808080u);  // 127.5 + 0.5
    EXPECT_EQ(Utils::BlendColours(0xFFFFFF, 0x000000, 0.5f), 0x808080u);
}

// NaN must give the first colour, as a fraction of 0 does.
TEST(BlendColours, FractionsOutsideTheOpenIntervalGiveAnEnd) {
    const struct {
        float fraction;
        uint32_t expected;
    } cases[] = {
        {0.0f, 0x102030}, {-0.5f, 0x102030}, {1.0f, 0x302010}, {7.0f, 0x302010},
        {std::numeric_limits<float>::quiet_NaN(), 0x102030},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(Utils::BlendColours(0x102030, 0x302010, c.fraction), c.expected);
    }
}

// Nineteen even steps: at 10, green is 255 * 9 / 19 = 120.8, rounded to 0x79.
TEST(ColourKeyColour, RunsFromLightYellowToRed) {
    const struct {
        int i;
        uint32_t expected;
    } cases[] = {
        {0, 0xFFFF80}, {1, 0xFFF279}, {2, 0xFFE473}, {10, 0xFF793D}, {18, 0xFF0D07}, {19, 0xFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(Utils::ColourKeyColour(c.i), c.expected);
    }
}

}  // namespace
