/*
 * Exercises writing a Lumbra project file, from a project record or from a ready parameter record,
 * inside a sandbox that stands for the drives. Whole files are compared with golden copies, for a
 * new file as well as for updates of an existing one. Other tests open the result through
 * App::IniSettings to check single values, or search the raw bytes where line layout or encoding
 * matters. Screen metrics are passed in as FullHd, except where the generation entry point takes
 * the registered primary screen.
 */
#include "app/companions/lumbra/lumbra_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ini/ini_settings.h"
#include "platform/primary_screen.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

using App::LumbraProjectManager;
using App::WriteResult;

constexpr const char* ProjectFile = "C:\\Quillfen\\Lumbra\\Project\\North Sea 3D.lumx";
const Platform::ScreenMetrics FullHd{1920, 1080, {0, 0, 1920, 1080}};

// The four folders end up under other names in the file: the pinger folder as Src_Folder, the
// preplot folder as Rx_Folder, the acoustic folder as Fb_Folder and the postplot folder as
// Output_Folder.
App::ProjectParms SurveyProject() {
    App::ProjectParms project;
    project.Details.Name = "North Sea 3D";
    project.Lumbra.Use = true;
    project.Lumbra.SourcePingerSPSFolder = "D:\\Survey\\Pinger SPS";
    project.Lumbra.AcousticDataFileFolder = "D:\\Survey\\Acoustic";
    project.Lumbra.SPSReceiverPreplotFolder = "D:\\Survey\\Preplot";
    project.Lumbra.SPSReceiverPostplotFolder = "D:\\Survey\\Postplot";
    return project;
}

// Copies at most N - 1 characters into a buffer cleared beforehand, so the last byte stays zero.
// Longer text is cut, and strncpy alone would leave it without a terminator.
template <std::size_t N>
void CopyText(std::array<char, N>& buffer, const char* text) {
    buffer.fill('\0');
    std::strncpy(buffer.data(), text, N - 1);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own sandbox and sees
// no project file from another.
class LumbraWriter : public ::testing::Test {
protected:
    Testing::Sandbox sandbox;
};

TEST_F(LumbraWriter, NewFileHoldsLumbrasDefaultsAndTheProjectFolders) {
    const WriteResult result = LumbraProjectManager::WriteProjectFile(ProjectFile, SurveyProject(), FullHd);

    EXPECT_EQ(WriteResult::Status::Written, result.status);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/lumbra/new_project.lumx");
}

TEST_F(LumbraWriter, ExistingFormatsBelow100GiveWayToTheDefaultFormat) {
    // Putting the old file in place first makes the writer update it; without this line the test
    // would only cover a new file.
    sandbox.WriteFile(ProjectFile, Testing::ReadTestData("app/golden/lumbra/format_reset.in"));

    const WriteResult result = LumbraProjectManager::WriteProjectFile(ProjectFile, SurveyProject(), FullHd);

    EXPECT_EQ(WriteResult::Status::Written, result.status);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/lumbra/format_reset.lumx");
}

TEST_F(LumbraWriter, LongerListsAreClearedWhileUnknownEntriesKeepTheirPlace) {
    sandbox.WriteFile(ProjectFile, Testing::ReadTestData("app/golden/lumbra/longer_lists.in"));

    const WriteResult result = LumbraProjectManager::WriteProjectFile(ProjectFile, SurveyProject(), FullHd);

    EXPECT_EQ(WriteResult::Status::Written, result.status);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/lumbra/longer_lists.lumx");
}

TEST_F(LumbraWriter, WrittenValuesReadBackThroughTheStore) {
    LumbraProjectManager::WriteProjectFile(ProjectFile, SurveyProject(), FullHd);

    struct Entry {
        const char* section;
        const char* key;
        const char* text;
        // True for texts stored between << and >>. The reader has to be told, so that it returns
        // the text without the markers.
        bool enclosed;
    };
    const Entry entries[] = {
        {"APPLICATION", "Name", "Lumbra", false},
        {"APPLICATION", "Version", "4.52", false},
        {"SOURCE_FILES", "Src_Folder", "D:\\Survey\\Pinger SPS", false},
        {"RECEIVER_FILES", "Rx_Folder", "D:\\Survey\\Preplot", false},
        {"DATA_FILES", "Fb_Folder", "D:\\Survey\\Acoustic", false},
        {"OUTPUT_SETTINGS", "Output_Folder", "D:\\Survey\\Postplot", false},
        {"COMPUTE_SETTINGS", "Convergence", "0.100", false},
        {"COMPUTE_SETTINGS", "Scale", "1.0000", false},
        {"FBFORMATS", "0_Format", "", true},
        {"FBFORMATS", "0_Delimiter", ",", true},
    };
    App::IniSettings store(ProjectFile);
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.key);
        // The fallback "missing" tells an absent key from an empty value, which matters for
        // 0_Format, whose expected text is empty.
        EXPECT_EQ(entry.text, store.ReadString(entry.section, entry.key, "missing", entry.enclosed));
    }
    EXPECT_EQ(647, store.ReadInteger("FORM_SETTINGS", "Wp_Height", 0));
    EXPECT_EQ(1152, store.ReadInteger("FORM_SETTINGS", "Network_Wp_Left", 0));
    EXPECT_TRUE(store.ReadBool("COMPUTE_SETTINGS", "Compute_Depth", false));
    EXPECT_EQ(2, store.ReadInteger("MISC_SETTINGS", "Source_Matching", 0));
    EXPECT_EQ(std::vector<std::string>{"HG"}, store.ReadStringList("OUTPUT_SETTINGS", "Instr_Codes"));
    EXPECT_TRUE(store.ReadStringList("SOURCE_FILES", "Src_Files").empty());
}

TEST_F(LumbraWriter, EmptyProjectFoldersAreWrittenAsEmptyValues) {
    App::ProjectParms project;
    project.Lumbra.Use = true;

    LumbraProjectManager::WriteProjectFile(ProjectFile, project, FullHd);

    const std::string text = sandbox.ReadFile(ProjectFile);
    for (const char* key : {"Src_Folder", "Rx_Folder", "Fb_Folder", "Output_Folder"}) {
        SCOPED_TRACE(key);
        // Matching the line break on both sides pins the whole line: the key has to start it and
        // nothing may follow the equals sign.
        EXPECT_NE(std::string::npos, text.find("\r\n" + std::string(key) + "=\r\n"));
    }
}

TEST_F(LumbraWriter, GenerationsEntrySizesTheWindowsForTheRegisteredPrimaryScreen) {
    // The entry point called next has no screen argument, so the screen has to be registered
    // before the call. With the work area starting at 40, Wp_Top becomes 50, and Panel_Width_2 is
    // half of 1535 rounded down, 767.
    Platform::SetPrimaryScreen({2560, 1440, {0, 40, 2560, 1400}});
    WriteLumbraProjectFile(SurveyProject(), {"", ProjectFile});
    // Forgotten straight after the write, before any check, so that the registered screen does not
    // reach later tests.
    Platform::ForgetPrimaryScreen();

    App::IniSettings store(ProjectFile);
    EXPECT_EQ(50, store.ReadInteger("FORM_SETTINGS", "Wp_Top", 0));
    EXPECT_EQ(863, store.ReadInteger("FORM_SETTINGS", "Wp_Height", 0));
    EXPECT_EQ(1535, store.ReadInteger("FORM_SETTINGS", "Wp_Width", 0));
    EXPECT_EQ(767, store.ReadInteger("FORM_SETTINGS", "Panel_Width_2", 0));
    EXPECT_EQ(1536, store.ReadInteger("FORM_SETTINGS", "Network_Wp_Left", 0));
    EXPECT_EQ(576, store.ReadInteger("FORM_SETTINGS", "Network_Wp_Height", 0));
}

TEST_F(LumbraWriter, RecordWithoutFormatsGetsTheDefaultFormat) {
    App::lumbra_parms_struct parms;
    App::SetDefaults(parms, FullHd);
    // With the list empty, the format read back below can only have been supplied by the writer.
    parms.Fb_Formats.clear();

    LumbraProjectManager::Write(ProjectFile, parms);

    App::IniSettings store(ProjectFile);
    EXPECT_EQ(6, store.ReadInteger("FBFORMATS", "0_Fileformat", 0));
    EXPECT_EQ(",", store.ReadString("FBFORMATS", "0_Delimiter", "missing", true));
    EXPECT_FALSE(store.KeyExists("FBFORMATS", "1_Format"));
}

TEST_F(LumbraWriter, FormatTextsKeepTheirBlanksAndCodePageLetters) {
    App::lumbra_parms_struct parms;
    App::SetDefaults(parms, FullHd);
    // Entry 0 keeps its other defaults and entry 1 starts out zeroed, so the test sets what it
    // needs in both.
    parms.Fb_Formats.resize(2);
    CopyText(parms.Fb_Formats[0].Name, "  Node picks ");
    CopyText(parms.Fb_Formats[0].Delimiter, "\t");
    // The hex escape ends at the r, which is not a hex digit, so it stands for the single byte E4.
    CopyText(parms.Fb_Formats[1].Name, "M\xE4rz");  // a-umlaut in the 8-bit code page
    CopyText(parms.Fb_Formats[1].Delimiter, " ; ");
    parms.Fb_Formats[1].UseRlineNum = true;
    parms.Fb_Formats[1].RlineNum = 1001.5;

    LumbraProjectManager::Write(ProjectFile, parms);

    EXPECT_NE(std::string::npos, sandbox.ReadFile(ProjectFile).find("\r\n1_Format=<<M\xE4rz>>\r\n"));
    App::IniSettings store(ProjectFile);
    // The leading and trailing blanks survive because the text is enclosed; the same holds for the
    // lone tab and for the blanks around the semicolon.
    EXPECT_EQ("  Node picks ", store.ReadString("FBFORMATS", "0_Format", "missing", true));
    EXPECT_EQ("\t", store.ReadString("FBFORMATS", "0_Delimiter", "missing", true));
    EXPECT_EQ("M\u00E4rz", store.ReadString("FBFORMATS", "1_Format", "missing", true));
    EXPECT_EQ(" ; ", store.ReadString("FBFORMATS", "1_Delimiter", "missing", true));
    EXPECT_TRUE(store.ReadBool("FBFORMATS", "1_Use_Rline_Num", false));
    EXPECT_EQ("1001.5000", store.ReadString("FBFORMATS", "1_Rline_Num", "missing"));
}

// Lists folders as well as files, so a folder left behind by a failed write shows up too. The
// result is sorted because directory iteration has no specified order and the lists are compared
// element by element.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(LumbraWriter, StoreThatCannotBeOpenedWritesNothing) {
    // The parent of the C drive's host folder, so the comparison covers what lies beside that
    // drive as well.
    const auto sandboxRoot = sandbox.Drive('C').parent_path();
    const auto before = FilesUnder(sandboxRoot);

    const WriteResult result =
        WriteLumbraProjectFile(SurveyProject(), {"", "Q:\\Quillfen\\Lumbra\\Project\\North Sea 3D.lumx"});

    EXPECT_EQ(WriteResult::Status::NotWritten, result.status);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(before, FilesUnder(sandboxRoot));
}

}  // namespace
