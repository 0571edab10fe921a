#pragma once
// A window placement as the companion programs store it.

#include <cstdint>

struct window_parms_struct {
    int32_t top = 0;
    int32_t left = 0;
    int32_t height = 0;
    int32_t width = 0;
    int32_t state = 0;  // 0 normal, 1 minimised, 2 maximised
    bool visible = false;
};
