/*
 * Checks that App::WriteProjectFile turns a draymor_parm_struct into the right sections, keys and
 * value texts. The tests start from a common record, change fields where needed and write it to a
 * drive path inside a sandbox. The outcome is compared with a golden file or read back key by key
 * through a new App::IniSettings. The last test covers a path that cannot be opened. The sandbox
 * has to be made before the write, because it holds the files behind those paths.
 */
#include "app/companions/draymor/draymor_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/ini/ini_settings.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

const std::string ProjectFile = "C:\\Quillfen\\Draymor\\Project\\North Sea 3D.dryx";

// What generation passes for the project "North Sea 3D".
App::draymor_parm_struct ProjectRecord() {
    // Fields not set here keep the struct's own defaults, and the golden files are compared with
    // those too. A changed default therefore shows up as a golden mismatch.
    App::draymor_parm_struct parms;
    parms.SegyFile = "D:\\North Sea 3D\\SEGY";
    parms.ExportFile = "D:\\North Sea 3D\\SEGY\\Output\\North Sea 3D";
    return parms;
}

// Builds the fixed-size buffer from bytes. The buffer starts zeroed, so a shorter text is followed
// by zeros; a text that fills it has no closing zero, and bytes beyond its size are dropped.
App::DraymorSpsText SpsText(std::string_view bytes) {
    App::DraymorSpsText buffer{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
    return buffer;
}

// One key to read back. The text is the exact spelling expected in the file, so number formats are
// checked along with the values.
struct ExpectedValue {
    const char* section;
    const char* key;
    const char* text;
};

TEST(DraymorWriter, NewFileHoldsEveryKeyWithItsDefault) {
    Testing::Sandbox sandbox;

    const App::WriteResult result = App::WriteProjectFile(ProjectFile, ProjectRecord());

    EXPECT_EQ(result.status, App::WriteResult::Status::Written);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/draymor/new.dryx");
}

TEST(DraymorWriter, ExistingFileIsUpdatedInPlaceKeepingWhatTheFormatDoesNotList) {
    Testing::Sandbox sandbox;
    // The file must be in place before the write, since the test is about updating an existing
    // file and not making a new one.
    sandbox.WriteFile(ProjectFile, Testing::ReadTestData("app/golden/draymor/update.in.dryx"));

    const App::WriteResult result = App::WriteProjectFile(ProjectFile, ProjectRecord());

    EXPECT_EQ(result.status, App::WriteResult::Status::Written);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/draymor/update.expected.dryx");
}

// Distinct values per field, so a field written under a neighbour's key shows.
TEST(DraymorWriter, EveryFieldReachesItsOwnKey) {
    Testing::Sandbox sandbox;
    App::draymor_parm_struct p = ProjectRecord();
    p.Version = 2.5;
    p.NumTraceHeader = 2;
    p.BigEndian = false;
    p.Cggv = true;
    p.SampleFormat = 5;
    p.RecLenUsed = 6000;
    p.AnnotationNdx = {11, 12, 13, 14, 15, 16};
    p.SortNdx = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    // Colours are expected as decimal numbers: 0x112233 is 17 * 65536 + 8755, written as
    // "1122867".
    p.FillColour = 0x112233;
    p.TraceColour = 0x445566;
    p.InternalPickColour = 0x010203;
    p.ExternalPickColour = 0x0A0B0C;
    p.TraceSorting = true;
    // For the longer arrays the first and last elements are set and checked, here 0 and 19, so a
    // loop that starts late or stops early fails the test.
    p.PanelVisible[0] = false;
    p.PanelVisible[19] = true;
    p.WiggleFill = false;
    p.Polarity = -1;
    p.TimeLines = true;
    // More digits than the file keeps: the expected text is "1.23457". TracesPerCm in the same
    // section comes out as "7.250", so the two fields do not share one number format.
    p.Gain = 1.234567;
    p.TracesPerCm = 7.25;
    p.TracesPerPage = 48;
    p.RecLenPlot = 3000;
    p.InterTrace = false;
    p.Agc = true;
    p.AgcGate = 250;
    p.AgcLevel = 2.5;
    p.AgcFactor = 0.75;
    p.FilterOn = true;
    p.FilterNumFilters = 2;
    p.FilterLength = 12.5;
    p.FilterMP = 1;
    // The outer entries differ from each other and are looked up as FilterType_0 and FilterType_2;
    // the middle one is not checked.
    p.FilterType = {3, 0, 4};
    p.Filter[0] = 8.125;
    p.Filter[17] = -0.5;
    p.OutputFbPicks = true;
    p.NoiseWinFixed = true;
    p.FbNoiseWin = 40;
    p.FbSignalWin = 20;
    p.FbMinSnRatio = 3.5;
    p.FbMinTime = 60;
    p.FbMaxTime = 900;
    p.FbConstrainVelocity = true;
    p.FbMinVelocity = 1400;
    p.FbMaxVelocity = 1600;
    p.NmoVelocity = 1500.5;
    p.NmoOffset = 250;
    p.ExportFormat = 2;
    p.ExportHeaderRow = true;
    p.ExportAppend = false;
    p.ExportFromTrace = 10;
    p.ExportToTrace = 20;
    // The count does not limit what is written: with 3 fields in use, OutputField_99 is still
    // expected in the file. The same holds for NumInputFields and InputField_99 below.
    p.NumOutputFields = 3;
    p.OutputField[0] = 101;
    p.OutputField[99] = 199;
    p.ExportSpsSource = true;
    p.ExportSpsReceiver = false;
    p.ExportSpsRelation = true;
    p.TraceHeaderSourceField[0] = 201;
    p.TraceHeaderSourceField[13] = 213;
    p.TraceHeaderReceiverField[0] = 301;
    p.TraceHeaderReceiverField[13] = 313;
    p.TraceHeaderRelationField[0] = 401;
    p.TraceHeaderRelationField[13] = 413;
    p.ImportFile = "D:\\North Sea 3D\\picks.txt";
    p.PickScale = 0.001;
    p.NumInputFields = 4;
    p.InputField[0] = 501;
    p.InputField[99] = 599;
    p.SrchNdx[0] = 601;
    p.SrchNdx[9] = 609;

    // Stops the test when the write fails, as the lookups below would then only add a long list of
    // follow-on failures.
    ASSERT_TRUE(App::WriteProjectFile(ProjectFile, p));

    // Section, key and text for the values set above, plus SegyFile and ExportFile from
    // ProjectRecord. A new field of the struct needs a distinct value above and a row here, or a
    // swap with a neighbour goes unnoticed.
    const ExpectedValue expected[] = {
        {"GENERAL", "Version", "2.50"},
        {"SETUP", "SegyFile", "D:\\North Sea 3D\\SEGY"},
        {"SETUP", "NumTraceHeader", "2"},
        {"SETUP", "BigEndian", "0"},
        {"SETUP", "Cggv", "1"},
        {"SETUP", "SampleFormat", "5"},
        {"SETUP", "RecLenUsed", "6000"},
        {"SETUP", "AnnotationNdx_0", "11"},
        {"SETUP", "AnnotationNdx_5", "16"},
        {"SETUP", "SortNdx_0", "21"},
        {"SETUP", "SortNdx_9", "30"},
        {"SETUP", "FillColour", "1122867"},
        {"SETUP", "TraceColour", "4478310"},
        {"SETUP", "InternalPickColour", "66051"},
        {"SETUP", "ExternalPickColour", "658188"},
        {"SETUP", "TraceSorting", "1"},
        {"PLOT", "PanelVisible_0", "0"},
        {"PLOT", "PanelVisible_19", "1"},
        {"PLOT", "WiggleFill", "0"},
        {"PLOT", "Polarity", "-1"},
        {"PLOT", "TimeLines", "1"},
        {"PLOT_DISPLAY", "Gain", "1.23457"},
        {"PLOT_DISPLAY", "TracesPerCm", "7.250"},
        {"PLOT_DISPLAY", "TracesPerPage", "48"},
        {"PLOT_DISPLAY", "RecLenPlot", "3000"},
        {"PLOT_DISPLAY", "InterTrace", "0"},
        {"PLOT_AGC", "Agc", "1"},
        {"PLOT_AGC", "AgcGate", "250"},
        {"PLOT_AGC", "AgcLevel", "2.500"},
        {"PLOT_AGC", "AgcFactor", "0.750"},
        {"PLOT_FILTER", "FilterOn", "1"},
        {"PLOT_FILTER", "FilterNumFilters", "2"},
        {"PLOT_FILTER", "FilterLength", "12.500"},
        {"PLOT_FILTER", "FilterMP", "1"},
        {"PLOT_FILTER", "FilterType_0", "3"},
        {"PLOT_FILTER", "FilterType_2", "4"},
        {"PLOT_FILTER", "Filter_0", "8.125"},
        {"PLOT_FILTER", "Filter_17", "-0.500"},
        {"PLOT_FB_PICK", "OutputFbPicks", "1"},
        {"PLOT_FB_PICK", "NoiseWinFixed", "1"},
        {"PLOT_FB_PICK", "FbNoiseWin", "40"},
        {"PLOT_FB_PICK", "FbSignalWin", "20"},
        {"PLOT_FB_PICK", "FbMinSnRatio", "3.500"},
        {"PLOT_FB_PICK", "FbMinTime", "60"},
        {"PLOT_FB_PICK", "FbMaxTime", "900"},
        {"PLOT_FB_PICK", "FbConstrainVelocity", "1"},
        {"PLOT_FB_PICK", "FbMinVelocity", "1400"},
        {"PLOT_FB_PICK", "FbMaxVelocity", "1600"},
        {"PLOT_LMO", "NmoVelocity", "1500.500"},
        {"PLOT_LMO", "NmoOffset", "250"},
        {"EXPORT", "ExportFile", "D:\\North Sea 3D\\SEGY\\Output\\North Sea 3D"},
        {"EXPORT", "ExportFormat", "2"},
        {"EXPORT", "ExportHeaderRow", "1"},
        {"EXPORT", "ExportAppend", "0"},
        {"EXPORT", "ExportFromTrace", "10"},
        {"EXPORT", "ExportToTrace", "20"},
        {"EXPORT", "NumOutputFields", "3"},
        {"EXPORT", "OutputField_0", "101"},
        {"EXPORT", "OutputField_99", "199"},
        {"EXPORT", "ExportSpsSource", "1"},
        {"EXPORT", "ExportSpsReceiver", "0"},
        {"EXPORT", "ExportSpsRelation", "1"},
        {"EXPORT", "TraceHeaderSourceField_0", "201"},
        {"EXPORT", "TraceHeaderSourceField_13", "213"},
        {"EXPORT", "TraceHeaderReceiverField_0", "301"},
        {"EXPORT", "TraceHeaderReceiverField_13", "313"},
        {"EXPORT", "TraceHeaderRelationField_0", "401"},
        {"EXPORT", "TraceHeaderRelationField_13", "413"},
        {"IMPORT", "ImportFile", "D:\\North Sea 3D\\picks.txt"},
        {"IMPORT", "PickScale", "0.001"},
        {"IMPORT", "NumInputFields", "4"},
        {"IMPORT", "InputField_0", "501"},
        {"IMPORT", "InputField_99", "599"},
        {"SEARCH", "SrchNdx_0", "601"},
        {"SEARCH", "SrchNdx_9", "609"},
    };
    // Opened after the write, so the values come from the file and not from the record.
    App::IniSettings store(ProjectFile);
    for (const ExpectedValue& value : expected) {
        SCOPED_TRACE(std::string(value.section) + " " + value.key);
        // The fallback text matches no expected value, so an absent key fails instead of passing
        // as an empty one.
        EXPECT_EQ(store.ReadString(value.section, value.key, "<missing>"), value.text);
    }
}

TEST(DraymorWriter, SpsXConstantsAreTheTextsOfTheirBuffersInTheCodePage) {
    Testing::Sandbox sandbox;
    App::draymor_parm_struct parms = ProjectRecord();
    parms.SpsXConstant[0] = SpsText("X1 2D");
    // The single byte E9 is expected back as the two UTF-8 bytes C3 A9, so the text is converted
    // on its way through the file and not copied byte for byte.
    parms.SpsXConstant[1] = SpsText("Caf\xE9");  // e acute in the 8-bit code page
    // The length has to come from the buffer's size here: looking for a closing zero would run on
    // past the end.
    parms.SpsXConstant[13] = SpsText(std::string(32, 'Z'));  // no room left for the zero byte

    ASSERT_TRUE(App::WriteProjectFile(ProjectFile, parms));

    // Entries 2 to 12 stay empty and must still be in the list, which keeps the last constant at
    // index 13.
    std::vector<std::string> expected(14);
    expected[0] = "X1 2D";
    expected[1] = "Caf\xC3\xA9";
    expected[13] = std::string(32, 'Z');
    App::IniSettings store(ProjectFile);
    EXPECT_EQ(store.ReadStringList("EXPORT", "SpsXConstant"), expected);
    // The count covers empty entries too. A missing key would give -1 and fail.
    EXPECT_EQ(store.ReadInteger("EXPORT", "SpsXConstant_Count", -1), 14);
}

TEST(DraymorWriter, FileThatCannotBeOpenedIsNotWrittenAndSaysWhy) {
    Testing::Sandbox sandbox;

    // Nothing in this test sets up drive Q, and the write is expected to fail there.
    const App::WriteResult result = App::WriteProjectFile("Q:\\Draymor\\Project\\North Sea 3D.dryx", ProjectRecord());

    EXPECT_EQ(result.status, App::WriteResult::Status::NotWritten);
    EXPECT_FALSE(result.reason.empty());
    // The failed write must not create the drive's folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(sandbox.Drive('Q')));
}

}  // namespace
