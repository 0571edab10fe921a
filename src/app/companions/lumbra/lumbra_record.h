#pragma once
// The Lumbra project record. A constructed record is empty (texts, sequences
// and numbers zero, the three windows normal and visible); Lumbra's defaults,
// some of them taken from the primary screen, come from SetDefaults. Every
// default is part of the file format: Lumbra starts from these values in every
// project file Corvane creates.
//
// lumbra_parms_struct holds one field per key of the project file from
// Src_Folder on, in file order. Field names are the key names; a field that
// spreads over numbered keys (Panel_Width_0 ...) is an array.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/window_parms.h"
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
    // SOURCE_FILES
    std::string Src_Folder;
    std::vector<std::string> Src_Files;

    // RECEIVER_FILES
    std::string Rx_Folder;
    std::vector<std::string> Rx_Files;
    std::vector<int32_t> Rx_Indexes;

    // DATA_FILES
    std::string Fb_Folder;
    std::vector<std::string> Fb_Files;
    std::vector<int32_t> Fb_Indexes;

    // SPS_FILE_SETTINGS
    bool Sline_Parse = false;
    bool Rline_Parse = false;
    int32_t Sline_Col = 0;
    int32_t Sline_Len = 0;
    int32_t Rline_Col = 0;
    int32_t Rline_Len = 0;

    // P190_SETTINGS
    bool P1_Source = false;
    std::array<char, 4> P1_Id{};

    // COMPUTE_SETTINGS
    int32_t Poly_Order = 0;
    float Default_Fb_Sd = 0.0f;
    int32_t Max_Iterations = 0;
    float Convergence = 0.0f;
    int32_t Confidence = 0;
    int32_t Power = 0;
    int32_t Test_Type = 0;
    float Min_Pick_Time = 0.0f;
    float Max_Pick_Time = 0.0f;
    float Max_Delta_Pos = 0.0f;
    float Max_Sma = 0.0f;
    float Max_Extrel = 0.0f;
    float Max_Uv = 0.0f;
    float Max_Symmetry = 0.0f;
    bool Use_Cable_Depth = false;
    float Cable_Depth = 0.0f;
    float Default_Acoustic_Sd = 0.0f;
    float Constrained_Sd = 0.0f;
    float Scale = 0.0f;
    float Tat = 0.0f;
    float Default_Bearing_Sd = 0.0f;
    bool Compute_Depth = false;
    bool Use_Pinger_Depth = false;
    float Pinger_Depth = 0.0f;
    bool Force_Uv = false;

    // FORM_SETTINGS
    int32_t Active_Page = 0;
    window_parms_struct Wp{.visible = true};
    std::array<int32_t, 3> Panel_Width{};
    window_parms_struct Network_Wp{.visible = true};
    window_parms_struct Pick_Wp{.visible = true};
    std::array<bool, 7> Speedbutton_Down{};

    // OUTPUT_SETTINGS
    std::string Output_Folder;
    double Rx_Int = 0.0;
    std::string Suffix;
    bool Override_Index = false;
    std::string Index_Override;
    int16_t Interpolation = 0;
    int32_t Interp_Poly_Order = 0;
    double Interpolate_Distance = 0.0;
    double Extrapolate_Distance = 0.0;
    int16_t Output_Receivers = 0;
    int32_t Interp_Model = 0;
    std::vector<std::string> Instr_Codes;

    // MISC_SETTINGS
    bool Suppress_Error_Messages = false;
    std::array<int32_t, 3> Sma_Size{};
    int32_t SPS_Output_Format = 0;
    int32_t Source_Matching = 0;
    int32_t Transponder_Matching = 0;

    // FBFORMATS
    std::vector<fbformat_struct> Fb_Formats;
};

// Gives every field Lumbra's default for a new project: texts and file lists
// empty, Instr_Codes the one code "HG", the windows sized from the screen, and
// the one default first-break format.
void SetDefaults(lumbra_parms_struct& parms, const Platform::ScreenMetrics& screen);

// Replaces the first-break formats by the one default format.
void AddDefaultFormat(lumbra_parms_struct& parms);

}  // namespace App
