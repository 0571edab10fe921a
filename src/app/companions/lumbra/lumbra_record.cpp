/*
 * Fills a lumbra_parms_struct with the values a new Lumbra project starts from. SetDefaults sets
 * the fields group by group, has SetWindowDefaults work out the window places from the screen's
 * measures, and ends with AddDefaultFormat.
 */
#include "app/companions/lumbra/lumbra_record.h"

#include <cmath>

namespace App {

namespace {

// The largest integer not above size × factor, taken exactly. Lumbra sizes its
// windows this way, so a 1080-pixel screen and 0.6 give 647: the double
// nearest 0.6 lies just below it, which a rounded product (648) would hide.
int32_t TruncatedProduct(int32_t size, double factor) {
    const double rounded = std::floor(size * factor);
    // fma subtracts from the unrounded product: 1080 × 0.6 less 648 comes out just below 0, so 1
    // is taken off and 647 returned. 1920 × 0.4 lies just above 768 and stays 768.
    const bool roundedUp = std::fma(static_cast<double>(size), factor, -rounded) < 0.0;
    return static_cast<int32_t>(roundedUp ? rounded - 1.0 : rounded);
}

void SetWindowDefaults(lumbra_parms_struct& parms, const Platform::ScreenMetrics& screen) {
    parms.Active_Page = 1;
    parms.Wp = {.top = screen.WorkArea.Top + 10,
                .left = screen.WorkArea.Left + 10,
                .height = TruncatedProduct(screen.Height, 0.6),
                .width = TruncatedProduct(screen.Width, 0.6),
                .state = 0,
                .visible = true};
    // Needs Wp.width from the lines above. The division drops the remainder: a width of 1151 gives
    // 575.
    parms.Panel_Width.fill(parms.Wp.width / 2);
    // Worked out first because both the left edge and the width use it. On a screen 1920 wide it
    // is 768, so the window starts at 1152 and ends at the screen's right edge.
    const int32_t networkWidth = TruncatedProduct(screen.Width, 0.4);
    parms.Network_Wp = {.top = 10,
                        .left = screen.Width - networkWidth,
                        .height = TruncatedProduct(screen.Height, 0.4),
                        .width = networkWidth,
                        .state = 0,
                        .visible = true};
    parms.Pick_Wp = {.top = 10, .left = 10, .height = 100, .width = 200, .state = 0, .visible = true};
    parms.Speedbutton_Down.fill(true);
}

}  // namespace

// Texts and lists are emptied explicitly, so a record already in use can be passed; a field not
// set here keeps its old value.
void SetDefaults(lumbra_parms_struct& parms, const Platform::ScreenMetrics& screen) {
    parms.Src_Folder.clear();
    parms.Src_Files.clear();

    parms.Rx_Folder.clear();
    parms.Rx_Files.clear();
    parms.Rx_Indexes.clear();

    parms.Fb_Folder.clear();
    parms.Fb_Files.clear();
    parms.Fb_Indexes.clear();

    parms.Sline_Parse = false;
    parms.Rline_Parse = false;
    parms.Sline_Col = 2;
    parms.Sline_Len = 10;
    parms.Rline_Col = 2;
    parms.Rline_Len = 10;

    parms.P1_Source = false;
    parms.P1_Id.fill(' ');

    parms.Poly_Order = 3;
    parms.Default_Fb_Sd = 10.0f;
    parms.Max_Iterations = 50;
    parms.Convergence = 0.1f;
    parms.Confidence = 6;
    parms.Power = 4;
    parms.Test_Type = 1;
    parms.Min_Pick_Time = 0.0f;
    parms.Max_Pick_Time = 99999.0f;
    parms.Max_Delta_Pos = 100.0f;
    parms.Max_Sma = 5.0f;
    parms.Max_Extrel = 5.0f;
    parms.Max_Uv = 1.5f;
    parms.Max_Symmetry = 99.0f;
    parms.Use_Cable_Depth = false;
    parms.Cable_Depth = 0.0f;
    parms.Default_Acoustic_Sd = 5.0f;
    parms.Constrained_Sd = 0.0f;
    parms.Scale = 1.0f;
    parms.Tat = 0.0f;
    parms.Default_Bearing_Sd = 1.0f;
    parms.Compute_Depth = true;
    parms.Use_Pinger_Depth = false;
    parms.Pinger_Depth = 0.0f;
    parms.Force_Uv = false;

    SetWindowDefaults(parms, screen);

    parms.Output_Folder.clear();
    parms.Rx_Int = 500.0;
    parms.Suffix.clear();
    parms.Override_Index = false;
    parms.Index_Override.clear();
    parms.Interpolation = 2;
    parms.Interp_Poly_Order = 3;
    parms.Interpolate_Distance = 350.0;
    parms.Extrapolate_Distance = 50.0;
    parms.Output_Receivers = 1;
    parms.Interp_Model = 2;
    parms.Instr_Codes = {"HG"};

    parms.Suppress_Error_Messages = true;
    parms.Sma_Size = {5, 10, 20};
    parms.SPS_Output_Format = 1;
    parms.Source_Matching = 2;
    parms.Transponder_Matching = 0;

    AddDefaultFormat(parms);
}

// assign replaces the whole list, so earlier formats are dropped and a second call still leaves
// exactly one.
void AddDefaultFormat(lumbra_parms_struct& parms) { parms.Fb_Formats.assign(1, fbformat_struct{}); }

}  // namespace App
