#pragma once
// The primary screen as the desktop program last reported it. The core has no
// display of its own: the desktop program registers the screen at start-up and
// whenever its geometry changes; without a display (command line, tests) a
// 1920 x 1080 screen whose work area is the whole screen stands in.

#include <cstdint>

namespace Platform {

// A rectangle in pixels, as the desktop reports it.
struct ScreenArea {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

struct ScreenMetrics {
    int32_t Width = 0;
    int32_t Height = 0;
    ScreenArea WorkArea;  // the screen less task bars and docked tool bars
};

// The last registered screen, or the 1920 x 1080 stand-in.
ScreenMetrics PrimaryScreen();

void SetPrimaryScreen(const ScreenMetrics& screen);

// For a desktop left without any screen (every display disconnected): the
// stand-in applies again.
void ForgetPrimaryScreen();

}  // namespace Platform
