/*
 * Checks how App::SetDefaults fills a Lumbra record from a screen's metrics and what the platform
 * reports as the primary screen. ScreenCases runs several screens through SetDefaults and compares
 * the resulting windows field by field. Another test hands it a record full of old values to show
 * that they are replaced. The last one registers a screen and forgets it again; that registration
 * outlives a single call, so the test has to undo it before it ends.
 */
#include "app/companions/lumbra/lumbra_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/primary_screen.h"

namespace {

using App::lumbra_parms_struct;
using Platform::ScreenMetrics;

// Sizes follow the full screen, while the main window's position follows the work area. In the QHD
// row the height 863 comes from 1440 * 0.6, not from the 1400 high work area, and the top is 40 +
// 10 = 50. The network window's top stays at 10 there.
struct ScreenCase {
    const char* name;
    ScreenMetrics screen;
    window_parms_struct main;
    // Half the main window's width, rounded down: 1151 / 2 gives 575 and 819 / 2 gives 409.
    int32_t panelWidth;
    window_parms_struct network;
};

// The double nearest 0.6 lies below it and the one nearest 0.4 above it, so
// sizes whose product lands on a whole number fall one pixel short for 0.6.
const ScreenCase ScreenCases[] = {
    {"full HD",
     {1920, 1080, {0, 0, 1920, 1080}},
     {10, 10, 647, 1151, 0, true},
     575,
     {10, 1152, 432, 768, 0, true}},
    {"QHD with the task bar on top",
     {2560, 1440, {0, 40, 2560, 1400}},
     {50, 10, 863, 1535, 0, true},
     767,
     {10, 1536, 576, 1024, 0, true}},
    {"laptop with the task bar on the left",
     {1366, 768, {60, 0, 1306, 768}},
     {10, 70, 460, 819, 0, true},
     409,
     {10, 820, 307, 546, 0, true}},
};

void ExpectWindow(const window_parms_struct& expected, const window_parms_struct& actual) {
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.height, actual.height);
    EXPECT_EQ(expected.width, actual.width);
    EXPECT_EQ(expected.state, actual.state);
    EXPECT_EQ(expected.visible, actual.visible);
}

TEST(LumbraDefinitions, WindowsAreSizedFromTheScreenRoundingTheExactProductDown) {
    for (const auto& c : ScreenCases) {
        SCOPED_TRACE(c.name);
        lumbra_parms_struct parms;
        App::SetDefaults(parms, c.screen);
        ExpectWindow(c.main, parms.Wp);
        EXPECT_EQ((std::array<int32_t, 3>{c.panelWidth, c.panelWidth, c.panelWidth}), parms.Panel_Width);
        ExpectWindow(c.network, parms.Network_Wp);
        ExpectWindow({10, 10, 100, 200, 0, true}, parms.Pick_Wp);
    }
}

TEST(LumbraDefinitions, SetDefaultsReplacesEverythingAnEarlierProjectLeft) {
    lumbra_parms_struct parms;
    parms.Src_Folder = "E:\\Old";
    parms.Src_Files = {"a.sps", "b.sps"};
    parms.Rx_Indexes = {3, 4};
    parms.Fb_Files = {"fb.csv"};
    parms.Suffix = "_x";
    parms.P1_Id = {'A', 'B', 'C', 'D'};
    parms.Instr_Codes = {"AX", "BZ"};
    parms.Source_Matching = 7;
    // Three entries, so the size check below shows the list being cut back to one, not just its
    // first entry being reset.
    parms.Fb_Formats.resize(3);
    parms.Fb_Formats[0].FileFormat = 1;

    App::SetDefaults(parms, {1920, 1080, {0, 0, 1920, 1080}});

    EXPECT_EQ("", parms.Src_Folder);
    EXPECT_TRUE(parms.Src_Files.empty());
    EXPECT_TRUE(parms.Rx_Indexes.empty());
    EXPECT_TRUE(parms.Fb_Files.empty());
    EXPECT_EQ("", parms.Suffix);
    EXPECT_EQ((std::array<char, 4>{' ', ' ', ' ', ' '}), parms.P1_Id);
    EXPECT_EQ(std::vector<std::string>{"HG"}, parms.Instr_Codes);
    EXPECT_EQ(2, parms.Source_Matching);
    // A wrong count ends the test here, because indexing an empty list on the next line would be
    // undefined behaviour.
    ASSERT_EQ(1u, parms.Fb_Formats.size());
    const auto& format = parms.Fb_Formats[0];
    EXPECT_EQ('\0', format.Name[0]);
    EXPECT_EQ(0, format.FieldType);
    EXPECT_EQ(6, format.FileFormat);
    // Comparing through data() reads the buffer as a C string, so this also relies on a
    // terminating zero after the comma.
    EXPECT_EQ(std::string(","), format.Delimiter.data());
    EXPECT_TRUE(format.IgnoreConsecutiveDelimiters);
    EXPECT_FALSE(format.UseRlineNum);
    EXPECT_EQ(0.0, format.RlineNum);
    EXPECT_FALSE(format.SlopeRange);
}

void ExpectScreen(const ScreenMetrics& expected, const ScreenMetrics& actual) {
    EXPECT_EQ(expected.Width, actual.Width);
    EXPECT_EQ(expected.Height, actual.Height);
    EXPECT_EQ(expected.WorkArea.Left, actual.WorkArea.Left);
    EXPECT_EQ(expected.WorkArea.Top, actual.WorkArea.Top);
    EXPECT_EQ(expected.WorkArea.Width, actual.WorkArea.Width);
    EXPECT_EQ(expected.WorkArea.Height, actual.WorkArea.Height);
}

TEST(LumbraDefinitions, PrimaryScreenIsFullHdWhileTheDesktopHasRegisteredNone) {
    const ScreenMetrics standIn{1920, 1080, {0, 0, 1920, 1080}};
    const ScreenMetrics qhd{2560, 1440, {0, 40, 2560, 1400}};
    ExpectScreen(standIn, Platform::PrimaryScreen());

    Platform::SetPrimaryScreen(qhd);
    ExpectScreen(qhd, Platform::PrimaryScreen());

    // The checks in ExpectScreen do not abort the test, so this line is reached even after a
    // mismatch and the QHD screen does not leak into later tests.
    Platform::ForgetPrimaryScreen();
    ExpectScreen(standIn, Platform::PrimaryScreen());
}

}  // namespace
