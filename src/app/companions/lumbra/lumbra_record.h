#pragma once
// The Lumbra project record: every setting of a Lumbra project file, one
// field per key, named after the key, in file order, section by section, each
// with Lumbra's default for a new project: the rows of the key table
// (lumbra_keys.def), then the first-break formats. A field that spreads over
// numbered keys (Panel_Width_0 ...) is an array.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/companions/file_keys.h"
#include "app/project/window_parms.h"
#include "platform/primary_screen.h"

namespace App {

// One layout of the first-break data files Lumbra can read.
struct fbformat_struct {
    std::array<char, 256> Name{};  // zero-terminated, code page text
    int32_t FieldType = 0;
    int32_t FileFormat = 6;
    std::array<char, 9> Delimiter{','};  // zero-terminated, code page text
    bool IgnoreConsecutiveDelimiters = true;
    bool UseRlineNum = false;
    double RlineNum = 0.0;
    bool SlopeRange = false;
};

struct lumbra_parms_struct {
    template <std::size_t N>
    using Integers = Keys::Integers<N>;
    template <std::size_t N>
    using Flags = Keys::Flags<N>;
    template <std::size_t N>
    using Characters = Keys::Characters<N>;

#define LUMBRA_KEY(section, key, member, kind, type, source, ...) type member = __VA_ARGS__;
#include "app/companions/lumbra/lumbra_keys.def"
#undef LUMBRA_KEY

    // FBFORMATS: the one default format
    std::vector<fbformat_struct> Fb_Formats = std::vector<fbformat_struct>(1);
};

// Gives every field Lumbra's default for a new project, with the main window
// and its panels sized from the screen.
void SetDefaults(lumbra_parms_struct& parms, const Platform::ScreenMetrics& screen);

}  // namespace App
