/*
 * Checks how the options dialog's controller accepts entries and fills its pages. Most tests start
 * from entries that pass without a question, spoil some of them, queue the answers in the
 * ScriptedPresenter and call Accept. The result is then read from the settings file through
 * StoredSettings, not from the Settings object that wrote it. Acceptance goes in steps, first the
 * program folders as one group, then the default project folder, then the update frequency, and a
 * refusal ends it at that step.
 */
#include "gui/options/settings_form_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/wine_prefix.h"
#include "platform/file_system.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

using App::idCancel;
using App::idNo;
using App::idYes;

constexpr const char* ProgramsSection = "PROGRAM FOLDERS";

std::string InstalledFolder(const char* program) { return std::string("D:\\Programs\\") + program; }

// What the settings file holds once every store on it has ended.
class StoredSettings {
public:
    StoredSettings() : file_("", App::IniAccess::ReadOnly) {}
    bool HasProgramFolders() const { return file_.SectionExists(ProgramsSection); }
    std::string ProgramFolder(const char* program) const { return file_.ReadString(ProgramsSection, program, "<none>"); }
    bool HasKey(const char* section, const char* key) const { return file_.KeyExists(section, key); }
    std::string DefaultProjectPath() const { return file_.ReadString("PROJECTS", "DefaultProjectPath", "<none>"); }
    int UpdateCheckFrequency() const { return file_.ReadInteger("APPLICATION", "UpdateCheckFrequency", -1); }

private:
    App::IniSettings file_;
};

class OptionsAccept : public ::testing::Test {
protected:
    // Every program installed in D:\Programs\<name>, an existing default folder
    // and a frequency that differs from the default.
    Gui::OptionsEntries InstalledEntries() const {
        Gui::OptionsEntries entries;
        for (const Gui::ProgramFolderRow& row : Gui::ProgramFolderRows) {
            // Folder is a pointer to member: each table row names the field of ProgramFolders it
            // belongs to. A program added to the table is therefore installed here without further
            // change.
            entries.ProgramFolders.*row.Folder = InstalledFolder(row.Label);
            sandbox.WriteFile(InstalledFolder(row.Label) + "\\" + row.Executable, "MZ");
        }
        Platform::CreateFolders("D:\\Surveys");
        entries.DefaultProjectFolder = "D:\\Surveys";
        entries.Application.UpdateCheckFrequency = 1;
        return entries;
    }

    // Accepts entries in a dialog of its own, closing the settings afterwards as ShowOptions does.
    bool Accept(const Gui::OptionsEntries& entries) {
        // Ends when the function returns, after the entries were accepted; the tests open
        // StoredSettings only after that.
        App::Settings settings;
        return Gui::SettingsFormController(settings).AcceptEntries(entries);
    }

    // Gives the texts in the order they were asked, so comparing the whole list also shows that no
    // further question came.
    std::vector<std::string> AskedTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : messages.Messages()) texts.push_back(message.text);
        return texts;
    }

    // Members are destroyed in reverse order, so the sandbox outlives the prefix and the
    // presenter.
    Testing::Sandbox sandbox;
    Testing::WinePrefix noRegistry;
    Testing::ScriptedPresenter messages;
};

TEST_F(OptionsAccept, EverythingFoundIsWrittenWithoutAQuestion) {
    EXPECT_TRUE(Accept(InstalledEntries()));

    EXPECT_TRUE(messages.Messages().empty());
    const StoredSettings stored;
    for (const Gui::ProgramFolderRow& row : Gui::ProgramFolderRows)
        EXPECT_EQ(stored.ProgramFolder(row.Label), InstalledFolder(row.Label));
    EXPECT_EQ(stored.DefaultProjectPath(), "D:\\Surveys");
    EXPECT_EQ(stored.UpdateCheckFrequency(), 1);
}

TEST_F(OptionsAccept, MissingProgramIsAWarningQuestionNamingExecutableAndFolder) {
    Gui::OptionsEntries entries = InstalledEntries();
    entries.ProgramFolders.Orvello = "D:\\Elsewhere";
    messages.Answer(App::idYes);

    EXPECT_TRUE(Accept(entries));

    // Fatal, because the lines below read the first message.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Warning);
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbYesNo);
    EXPECT_EQ(messages.Messages()[0].text, "Orvello.exe not found in D:\\Elsewhere.\nUse directory anyway?");
    // Yes stores the folder just as entered, although the program is not in it.
    EXPECT_EQ(StoredSettings().ProgramFolder("Orvello"), "D:\\Elsewhere");
}

TEST_F(OptionsAccept, NoForKestrinWritesNoProgramFolderAtAllAndNothingAfter) {
    Gui::OptionsEntries entries = InstalledEntries();
    entries.ProgramFolders.Tessaly = "D:\\T";
    entries.ProgramFolders.Orvello = "D:\\O";
    entries.ProgramFolders.Kestrin = "D:\\K";
    entries.ProgramFolders.Lumbra = "D:\\L";
    // Three answers for four missing programs: the No for Kestrin ends the check, so Lumbra is
    // never asked about.
    messages.Answer(App::idYes);
    messages.Answer(App::idYes);
    messages.Answer(App::idNo);

    EXPECT_FALSE(Accept(entries));

    EXPECT_EQ(AskedTexts(), (std::vector<std::string>{"Tessaly.exe not found in D:\\T.\nUse directory anyway?",
                                                      "Orvello.exe not found in D:\\O.\nUse directory anyway?",
                                                      "Kestrin.exe not found in D:\\K.\nUse directory anyway?"}));
    const StoredSettings stored;
    // The folders are written together or not at all. Tessaly's and Orvello's were confirmed with
    // Yes and still are not stored, nor are those of the programs that were found.
    EXPECT_FALSE(stored.HasProgramFolders());
    EXPECT_FALSE(stored.HasKey("PROJECTS", "DefaultProjectPath"));
    EXPECT_FALSE(stored.HasKey("APPLICATION", "UpdateCheckFrequency"));
}

TEST_F(OptionsAccept, RefusedDefaultFolderKeepsTheProgramFoldersButNotTheFrequency) {
    Gui::OptionsEntries entries = InstalledEntries();
    entries.DefaultProjectFolder = "D:\\Not There";
    messages.Answer(App::idNo);

    EXPECT_FALSE(Accept(entries));

    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"Folder \"D:\\Not There\" does not exist.\nUse folder anyway?"});
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbYesNo);
    const StoredSettings stored;
    // The refusal takes back nothing that an earlier step has stored. The frequency belongs to a
    // later step, so its entry of 1 never reaches the file.
    EXPECT_EQ(stored.ProgramFolder("Hollin"), InstalledFolder("Hollin"));
    EXPECT_FALSE(stored.HasKey("PROJECTS", "DefaultProjectPath"));
    EXPECT_FALSE(stored.HasKey("APPLICATION", "UpdateCheckFrequency"));
}

TEST_F(OptionsAccept, MissingDefaultFolderAcceptedWithYesIsWritten) {
    Gui::OptionsEntries entries = InstalledEntries();
    entries.DefaultProjectFolder = "D:\\Later";
    messages.Answer(App::idYes);

    EXPECT_TRUE(Accept(entries));

    EXPECT_EQ(StoredSettings().DefaultProjectPath(), "D:\\Later");
    // Yes also lets acceptance go on to the step after the folder.
    EXPECT_EQ(StoredSettings().UpdateCheckFrequency(), 1);
}

// A question closed with Escape is not a Yes.
TEST_F(OptionsAccept, CancelledQuestionRefusesLikeNo) {
    Gui::OptionsEntries missingProgram = InstalledEntries();
    missingProgram.ProgramFolders.Draymor = "D:\\Nothing";
    messages.Answer(App::idCancel);
    EXPECT_FALSE(Accept(missingProgram));
    // Has to be checked before the second Accept: there all programs are found, so their folders
    // are stored and the section exists even though the default folder is refused.
    EXPECT_FALSE(StoredSettings().HasProgramFolders());

    Gui::OptionsEntries missingFolder = InstalledEntries();
    missingFolder.DefaultProjectFolder = "D:\\Nothing";
    messages.Answer(App::idCancel);
    EXPECT_FALSE(Accept(missingFolder));
    EXPECT_FALSE(StoredSettings().HasKey("PROJECTS", "DefaultProjectPath"));
}

TEST_F(OptionsAccept, EmptyFolderMeansTheRootOfTheCurrentDrive) {
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const std::filesystem::path savedFolder = std::filesystem::current_path();
    Platform::CreateFolders("D:\\Work");
    ASSERT_TRUE(Platform::SetCurrentFolder("D:\\Work"));
    App::Settings settings;
    Gui::SettingsFormController controller(settings);

    messages.Answer(App::idNo);
    EXPECT_FALSE(controller.CheckProgramFolder("", "Tessaly.exe"));
    sandbox.WriteFile("D:\\Tessaly.exe", "MZ");
    EXPECT_TRUE(controller.CheckProgramFolder("", "Tessaly.exe"));

    // One question for two checks, as the second one finds the file. The folder's name is empty,
    // so the sentence's full stop follows directly on "in ".
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"Tessaly.exe not found in .\nUse directory anyway?"});
    std::filesystem::current_path(savedFolder);
}

TEST_F(OptionsAccept, ApplicationPageHidesTheDatabasesFolderAndShowsTheStoredFrequency) {
    App::Settings settings;
    const Gui::SettingsFormController controller(settings);
    EXPECT_EQ(controller.GetApplicationSettings().UpdateCheckFrequency, App::DefaultUpdateCheckFrequency);

    // Changed after the controller was made: the controller has to read the settings at each call,
    // since a copy taken at the start would still show the default.
    settings.SetUpdateCheckFrequency(4);
    const App::ApplicationSettings page = controller.GetApplicationSettings();
    EXPECT_EQ(page.DatabasesFolder, "");
    EXPECT_FALSE(page.ShowDatabasesFolder);
    EXPECT_EQ(page.UpdateCheckFrequency, 4);
}

// Stands apart from the OptionsAccept fixture because it needs a prefix with a registry entry of
// its own.
TEST(OptionsValues, FoldersComeFromSettingsThenRegistryThenDefault) {
    Testing::Sandbox sandbox;
    Testing::WinePrefix registry(Testing::WinePrefix::SystemReg({{"Orvello", "D:\\Installed\\Orvello"}}));
    App::Settings settings;
    settings.SetProgramFolder(App::ptTessaly, "D:\\Mine\\Tessaly");
    settings.SetDefaultProjectPath("D:\\Surveys");
    const Gui::SettingsFormController controller(settings);

    // One program for each source: Tessaly is in the settings, Orvello only in the registry, and
    // Hollin in neither, which leaves the default C:\Quillfen\Hollin.
    const App::ProgramFolders folders = controller.GetProgramFolders();
    EXPECT_EQ(folders.Tessaly, "D:\\Mine\\Tessaly");
    EXPECT_EQ(folders.Orvello, "D:\\Installed\\Orvello");
    EXPECT_EQ(folders.Hollin, "C:\\Quillfen\\Hollin");
    EXPECT_EQ(controller.GetDefaultProjectFolder(), "D:\\Surveys");
}

}  // namespace
