/*
 * Pins down the key names, value formats and key order that KestrinProjectFileIniSettings adds to
 * an ini store for Kestrin's project files. The fixture opens one store on a sandbox path; a test
 * writes through it and then compares the saved text or reads single keys back. Nothing reaches
 * the disk until Save, which SavedText calls before it reads the file. The expected texts are
 * exact, so a change of order, padding or decimals fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "app/companions/kestrin/kestrin_ini_settings.h"
#include "support/sandbox.h"

namespace {

using App::compare_series_struct;
using App::KestrinProjectFileIniSettings;

const std::string StorePath = "C:\\Kestrin\\Project\\layer.prj";

// Gives a test its own empty sandbox and a store opened on a path in it, so no keys carry over
// from one test to the next.
class KestrinSettingsLayer : public ::testing::Test {
protected:
    // The file as saved, with "\n" line ends for readable expectations.
    std::string SavedText() {
        // The file does not exist before the first save, so this has to come before the read.
        store.Save();
        std::string text = sandbox.ReadFile(StorePath);
        std::string lines;
        for (char c : text)
            if (c != '\r') lines += c;
        return lines;
    }

    // Must stay declared before store: members are built in this order and destroyed in reverse,
    // so the sandbox is there for the store's whole life.
    Testing::Sandbox sandbox;
    KestrinProjectFileIniSettings store{StorePath};
};

TEST_F(KestrinSettingsLayer, FileAppearsWhenSaved) {
    EXPECT_TRUE(store.IsOpen());
    // Opening the store alone must not create the file.
    EXPECT_FALSE(sandbox.Exists(StorePath));
    store.Save();
    EXPECT_TRUE(sandbox.Exists(StorePath));
}

TEST_F(KestrinSettingsLayer, FileListPutsTheIndexBeforeTheKey) {
    // The second path has a blank before and after its file name, and both must survive. Colours
    // take eight hex digits, so 0x00FF0000 keeps its leading zeros.
    store.WriteFileList("FILES", "S_Files",
                        {{"C:\\Data\\S\\a.s01", 0x000000FF, true}, {"C:\\Data\\S\\ b.s01 ", 0x00FF0000, false}});
    EXPECT_EQ(SavedText(),
              "[FILES]\n"
              "S_Files_Count=2\n"
              "0_S_Files_Filename=C:\\Data\\S\\a.s01\n0_S_Files_Colour=0x000000FF\n0_S_Files_Visible=1\n"
              "1_S_Files_Filename=C:\\Data\\S\\ b.s01 \n1_S_Files_Colour=0x00FF0000\n1_S_Files_Visible=0\n"
              "\n");
}

TEST_F(KestrinSettingsLayer, ShorterFileListLeavesEarlierEntriesBehindTheNewCount) {
    store.WriteFileList("FILES", "R_Files", {{"r1", 0, true}, {"r2", 0, true}});
    // One entry replaces two: the count drops to 1 and entry 0 becomes "r3", but entry 1 still
    // reads "r2". A reader must therefore stop at the count and not probe for further keys.
    store.WriteFileList("FILES", "R_Files", {{"r3", 0x10, false}});
    EXPECT_EQ(store.ReadInteger("FILES", "R_Files_Count", -1), 1);
    EXPECT_EQ(store.ReadString("FILES", "0_R_Files_Filename", ""), "r3");
    EXPECT_EQ(store.ReadString("FILES", "1_R_Files_Filename", ""), "r2");
}

TEST_F(KestrinSettingsLayer, CountedArraysGiveTheKeysOfAListOfTheSameLength) {
    const App::kestrin_colour colours[] = {0x00FFFFFF, 0x00000001};
    const int32_t counts[] = {20, -3};
    const bool flags[] = {true, false, true};
    // The three calls share one key pattern, a count followed by numbered items, and differ in how
    // a value is spelled: hex colour, signed decimal, 0 or 1.
    store.WriteColourArray("K", "Index_Colour", colours);
    store.WriteIntegerArrayList("K", "Num_Colour_Keys", counts);
    store.WriteFlagList("K", "Flags", flags);
    EXPECT_EQ(SavedText(),
              "[K]\n"
              "Index_Colour_Count=2\nIndex_Colour_0=0x00FFFFFF\nIndex_Colour_1=0x00000001\n"
              "Num_Colour_Keys_Count=2\nNum_Colour_Keys_0=20\nNum_Colour_Keys_1=-3\n"
              "Flags_Count=3\nFlags_0=1\nFlags_1=0\nFlags_2=1\n"
              "\n");
}

TEST_F(KestrinSettingsLayer, FlagListClearsAtLeastAHundredEarlierItems) {
    // Sets items 0 to 99, and the next line adds item 100. Writing nine flags must then replace 0
    // to 8, remove 9 to 99 and leave 100 alone.
    for (int i = 0; i < 100; ++i) store.WriteBool("SCAN", "Scan_Attributes_Selected_" + std::to_string(i), true);
    store.WriteBool("SCAN", "Scan_Attributes_Selected_100", true);
    const bool flags[9] = {};
    store.WriteFlagList("SCAN", "Scan_Attributes_Selected", flags);
    EXPECT_EQ(store.ReadInteger("SCAN", "Scan_Attributes_Selected_Count", -1), 9);
    // The fallback is true, so a missing key fails as well as a wrong value.
    EXPECT_FALSE(store.ReadBool("SCAN", "Scan_Attributes_Selected_8", true));
    EXPECT_FALSE(store.KeyExists("SCAN", "Scan_Attributes_Selected_9"));
    EXPECT_FALSE(store.KeyExists("SCAN", "Scan_Attributes_Selected_99"));
    EXPECT_TRUE(store.KeyExists("SCAN", "Scan_Attributes_Selected_100"));
}

TEST_F(KestrinSettingsLayer, ColourKeysRunKeyByKeyThenEntryByEntry) {
    App::colour_key_table keys{};
    // Entries from the start, middle and end of the table; the rest stay zero and are still
    // written. The first index in a key name is the colour key, the second its entry.
    keys[0][0] = {0x00FFFF80, 1.25};
    keys[3][7] = {0x00000010, -0.5};
    // Values are kept to two decimals, so 12.345678 is written as 12.35.
    keys[8][19] = {0x00FF0000, 12.345678};
    store.WriteColourKeys("COLOUR_KEYS", "Colour_Key_Values", keys);
    const std::string text = SavedText();
    EXPECT_EQ(text.find("[COLOUR_KEYS]\n0_0_Colour_Key_Values_Colour=0x00FFFF80\n0_0_Colour_Key_Values_Value=1.25\n"
                        "0_1_Colour_Key_Values_Colour=0x00000000\n0_1_Colour_Key_Values_Value=0.00\n"),
              0u);
    EXPECT_NE(text.find("\n3_7_Colour_Key_Values_Colour=0x00000010\n3_7_Colour_Key_Values_Value=-0.50\n"),
              std::string::npos);
    const std::string ending = "\n8_19_Colour_Key_Values_Colour=0x00FF0000\n8_19_Colour_Key_Values_Value=12.35\n\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    // One header line, 9 keys * 20 entries * 2 lines = 360, and the blank line that closes the
    // section.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 360 + 1);
}

TEST_F(KestrinSettingsLayer, CompareSeriesWritesAtMostFiveCriteria) {
    struct Case {
        int16_t criteria;
        const char* expected;
    };
    // A count of 7 is capped at the five criteria the series holds. The counts 0 and -2 give no
    // criterion lines, yet -2 itself is written unchanged.
    const Case cases[] = {
        {7,
         "0_S_Plot=1\n0_S_NumCriteria=5\n0_S_Criterion_0=0.5\n0_S_Criterion_1=1.5\n0_S_Criterion_2=12.3\n"
         "0_S_Criterion_3=-4.0\n0_S_Criterion_4=100.0\n0_S_spec=2.5\n0_S_window=30\n0_S_tolerance=0.1\n"},
        {2, "0_S_Plot=1\n0_S_NumCriteria=2\n0_S_Criterion_0=0.5\n0_S_Criterion_1=1.5\n0_S_spec=2.5\n0_S_window=30\n"
            "0_S_tolerance=0.1\n"},
        {0, "0_S_Plot=1\n0_S_NumCriteria=0\n0_S_spec=2.5\n0_S_window=30\n0_S_tolerance=0.1\n"},
        {-2, "0_S_Plot=1\n0_S_NumCriteria=-2\n0_S_spec=2.5\n0_S_window=30\n0_S_tolerance=0.1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        // Without this the keys Criterion_2 to Criterion_4 from the first case could still be in
        // the file when the second case expects two criteria.
        store.EraseSection("C");
        // These values are kept to one decimal: 12.34 becomes 12.3 and 0.125 becomes 0.1.
        compare_series_struct series{.plot = true,
                                     .criteria = {0.5f, 1.5f, 12.34f, -4.0f, 100.0f},
                                     .num_criteria = c.criteria,
                                     .spec = 2.5,
                                     .window = 30,
                                     .tolerance = 0.125};
        store.WriteCompareSeries("C", "S", std::span(&series, 1));
        EXPECT_EQ(SavedText(), std::string("[C]\n") + c.expected + "\n");
        // The cap applies to the file alone; the caller's struct still holds 7 in the first case.
        EXPECT_EQ(series.num_criteria, c.criteria);
    }
}

TEST_F(KestrinSettingsLayer, CompareSeriesAreNumberedFromZeroWithoutCount) {
    const compare_series_struct series[3] = {};
    store.WriteCompareSeries("COMPARE", "CompareSeries", series);
    const std::string text = SavedText();
    // Tolerance is the last key of a series, so the blank line right after it shows that nothing
    // follows series 2.
    EXPECT_NE(text.find("\n2_CompareSeries_tolerance=0.0\n\n"), std::string::npos);
    EXPECT_EQ(text.find("CompareSeries_Count"), std::string::npos);
    EXPECT_EQ(text.find("3_CompareSeries"), std::string::npos);
}

TEST_F(KestrinSettingsLayer, MapWindowIsAPlacementFollowedByItsButtons) {
    // The buttons are not set here, so the expected pattern of three pressed and eleven released
    // is the struct's default.
    App::map_window_struct window;
    window.window = {.top = -8, .left = 1920, .height = 740, .width = 848, .state = 2, .visible = false};
    store.WriteMapWindow("WINDOW", "Map_Window_Parms", window);
    // A plain placement puts its key names straight after the given name, while the map window
    // inserts "_Window" first. The state left out here is written as 0.
    store.WriteWindow("WINDOW", "Setup_Window", {.top = 1, .left = 2, .height = 3, .width = 4, .visible = true});
    EXPECT_EQ(SavedText(),
              "[WINDOW]\n"
              "Map_Window_Parms_Window_Top=-8\nMap_Window_Parms_Window_Left=1920\n"
              "Map_Window_Parms_Window_Height=740\nMap_Window_Parms_Window_Width=848\n"
              "Map_Window_Parms_Window_State=2\nMap_Window_Parms_Window_Visible=0\n"
              "Map_Window_Parms_ButtonDown_Count=14\n"
              "Map_Window_Parms_ButtonDown_0=1\nMap_Window_Parms_ButtonDown_1=1\nMap_Window_Parms_ButtonDown_2=1\n"
              "Map_Window_Parms_ButtonDown_3=0\nMap_Window_Parms_ButtonDown_4=0\nMap_Window_Parms_ButtonDown_5=0\n"
              "Map_Window_Parms_ButtonDown_6=0\nMap_Window_Parms_ButtonDown_7=0\nMap_Window_Parms_ButtonDown_8=0\n"
              "Map_Window_Parms_ButtonDown_9=0\nMap_Window_Parms_ButtonDown_10=0\nMap_Window_Parms_ButtonDown_11=0\n"
              "Map_Window_Parms_ButtonDown_12=0\nMap_Window_Parms_ButtonDown_13=0\n"
              "Setup_Window_Top=1\nSetup_Window_Left=2\nSetup_Window_Height=3\nSetup_Window_Width=4\n"
              "Setup_Window_State=0\nSetup_Window_Visible=1\n"
              "\n");
}

}  // namespace
