#pragma once
// Kestrin's project parameters with Kestrin's own defaults: a field per key of
// the key table (kestrin_keys.def), with its default, then the lists of the QC
// section. The writer (kestrin_writer.h) copies the project's name and folders
// over them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/companions/file_keys.h"
#include "app/project/window_parms.h"

namespace App {

inline constexpr std::size_t ColourKeyCount = 9;
inline constexpr std::size_t ColourKeyEntryCount = 20;
inline constexpr std::size_t IndexColourCount = 100;
inline constexpr std::size_t ScanAttributeCount = 9;
inline constexpr std::size_t CompareSeriesCount = 10;
inline constexpr std::size_t CompareCriterionCount = 5;
inline constexpr std::size_t MapButtonCount = 14;
inline constexpr std::size_t MapInfoCount = 14;

// A colour as Windows stores it: 0x00BBGGRR, red in the low byte.
using kestrin_colour = uint32_t;

// One file of a Kestrin file list.
struct file_data_struct {
    std::string file_name;
    kestrin_colour colour = 0;
    bool visible = false;
};

struct colour_key_struct {
    kestrin_colour colour = 0;
    double value = 0.0;
};

using colour_key_table = std::array<std::array<colour_key_struct, ColourKeyEntryCount>, ColourKeyCount>;

struct compare_series_struct {
    bool plot = false;
    std::array<float, CompareCriterionCount> criteria{};
    int16_t num_criteria = 0;  // may exceed the criteria held; only the first five are ever written
    double spec = 0.0;
    int32_t window = 0;
    double tolerance = 0.0;
};

using compare_series_table = std::array<compare_series_struct, CompareSeriesCount>;

// The first three map buttons start pressed.
struct map_window_struct {
    window_parms_struct window{.visible = true};
    std::array<bool, MapButtonCount> button_down{true, true, true};
};

// Every key of the colour key table starts on the same gradient, with value 0.
colour_key_table DefaultColourKeyTable();

template <typename T, std::size_t N>
constexpr std::array<T, N> FilledArray(T value) {
    std::array<T, N> values{};
    values.fill(value);
    return values;
}

// A QC parameter group, and the groups of a QC test: sub-groups of lists.
using qc_text_list = std::vector<std::string>;
using qc_test_group = std::vector<std::vector<qc_text_list>>;

struct proj_parms_struct {
    template <std::size_t N>
    using Integers = Keys::Integers<N>;
    template <std::size_t N>
    using Flags = Keys::Flags<N>;
    template <std::size_t N>
    using Colours = std::array<kestrin_colour, N>;

#define KESTRIN_KEY(section, key, member, kind, type, source, ...) type member = __VA_ARGS__;
#include "app/companions/kestrin/kestrin_keys.def"
#undef KESTRIN_KEY

    // QC, after the keys above: numbered lists and groups of lists.
    std::vector<qc_text_list> qc_parms;
    std::vector<qc_test_group> qc_test_parms;
};

}  // namespace App
