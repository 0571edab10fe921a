#pragma once
// Kestrin's project parameters with Kestrin's own defaults. Every default of a
// Kestrin project file Corvane creates is named here and nowhere else; the
// writer (kestrin_writer.h) copies the project's name and folders over them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/window_parms.h"

namespace App {

// The file format version Kestrin expects in a project written by Corvane.
inline constexpr double KestrinFileVersion = 6.89;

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
    // APPLICATION
    double version = KestrinFileVersion;

    // PROJECT
    std::string name;
    std::string dir;

    // FILES
    std::string s_folder;
    std::string r_folder;
    std::string x_folder;
    std::string a_folder;
    std::string graphics_file;
    std::vector<file_data_struct> s_files;
    std::vector<file_data_struct> r_files;
    std::vector<file_data_struct> x_files;
    std::vector<file_data_struct> a_files;
    std::vector<file_data_struct> graphics_files;

    // STATIONS
    kestrin_colour source_colour = 0x000000FF;
    kestrin_colour active_source_colour = 0x00FFFFFF;
    kestrin_colour receiver_colour = 0x0000FF00;
    kestrin_colour active_receiver_colour = 0x00FFFFFF;
    kestrin_colour aux_pnt_colour = 0x00C08000;
    kestrin_colour kl_colour = 0x008000FF;
    kestrin_colour selected_pnt_colour = 0x0000FFFF;  // yellow: stands out from every other station colour
    kestrin_colour background_colour = 0x00000000;
    bool use_index_colours = false;

    // KILLED_STATIONS
    std::vector<std::string> killed_codes;
    std::vector<int32_t> killed_indexes;

    // COLOUR_KEYS
    int32_t active_key_num = 0;
    colour_key_table colour_key_values = DefaultColourKeyTable();
    std::array<kestrin_colour, IndexColourCount> index_colour = FilledArray<kestrin_colour, IndexColourCount>(0x00FFFFFF);
    std::array<int32_t, ColourKeyCount> num_colour_keys =
        FilledArray<int32_t, ColourKeyCount>(static_cast<int32_t>(ColourKeyEntryCount));
    bool attribute_plot_exceptions = false;

    // SCAN
    bool check_sources = true;
    bool check_receivers = true;
    bool check_relational = false;
    bool check_integrity = true;
    bool check_line_increment = false;
    bool check_point_increment = true;
    bool check_time_increment = true;
    bool list_missing_points = true;
    bool count_valid_killed_points = true;
    bool check_first_index = true;
    bool check_index_increment = true;
    bool list_index_ranges = true;
    bool check_instrument_codes = true;
    bool check_format = true;
    bool check_header_records = true;
    bool check_data_records = true;
    bool strict_format_check = false;
    bool semicolon_check = true;
    bool microsecond_time = false;
    bool line_number_format = false;
    std::array<bool, ScanAttributeCount> scan_attributes_selected{};
    bool count_shot_gathers = false;
    bool count_rcvr_gathers = false;
    bool relational_stats = false;

    // FORMAT
    bool override_v2_cols = false;
    bool two_digit_point_index = false;
    bool keep_linename = false;
    double sp_inc = 0.0;
    int32_t sline_col = 0;
    int32_t sline_len = 0;
    int32_t seq_col = 0;
    int32_t seq_len = 0;
    double rline_inc = 0.0;
    double rx_inc = 0.0;
    int32_t num_components = 0;
    int32_t rline_col = 0;
    int32_t rline_len = 0;
    int32_t aline_col = 0;
    int32_t aline_len = 0;
    std::vector<std::string> format_list;

    // COMPARE
    std::string compare_folder_1;
    int32_t compare_index_file_1 = 0;
    std::string compare_indices_1;
    int32_t compare_col_file_1 = 0;
    int32_t compare_len_file_1 = 0;
    std::string compare_folder_2;
    int32_t compare_index_file_2 = 0;
    std::string compare_indices_2;
    int32_t compare_col_file_2 = 0;
    int32_t compare_len_file_2 = 0;
    std::array<compare_series_struct, CompareSeriesCount> compare_series{};
    bool separate_instrument_codes = false;
    bool instrument_code_list1_only = false;
    int32_t point_matching_index = 0;
    bool compare_list_missing_points = false;
    bool list_mismatched_instrument_codes = false;
    std::string report_file;
    std::string compare_report_folder;
    int32_t compare_list_1 = 0;
    int32_t compare_list_2 = 0;
    int32_t compare_separate_series = 0;

    // WINDOW
    map_window_struct map_window{.window = {.top = 181, .left = 866, .height = 740, .width = 848, .visible = true}};
    window_parms_struct setup_window{.top = 261, .left = 982, .height = 602, .width = 841, .visible = true};

    // MAP
    int32_t map_type = 0;
    int32_t map_attr = 0;
    std::array<bool, MapInfoCount> map_info_selected{};

    // QC
    int32_t qc_current_category = 0;
    int32_t qc_src_trend_sort = 0;
    std::string qc_src_report_folder;
    int32_t qc_rcvr_trend_sort = 0;
    std::string qc_rcvr_report_folder;
    std::vector<qc_text_list> qc_parms;
    std::vector<qc_test_group> qc_test_parms;
};

}  // namespace App
