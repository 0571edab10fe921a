/*
 * Checks how the main form controller runs the Options and About dialogs. Scripted forms stand in
 * for real windows: a callback given to OnOptions plays the user while ShowOptions runs, and the
 * factory logs what was created, shown and destroyed. The tests then compare that log, the
 * settings in memory and the settings file.
 */
#include <gtest/gtest.h>

#include "app/ini/ini_settings.h"
#include "gui/main_window/main_form_controller.h"
#include "support/installation_fixture.h"
#include "support/scripted_form_factory.h"

namespace {

class MainFormDialogs : public Testing::InstallationTest {
protected:
    // The frequency as the settings file holds it now; -1 when it holds none.
    static int StoredFrequency() {
        // The default must differ from 0, because 0 is a frequency that the tests store.
        return App::IniSettings("", App::IniAccess::ReadOnly).ReadInteger("APPLICATION", "UpdateCheckFrequency", -1);
    }

    Testing::ScriptedFormFactory forms;
};

TEST_F(MainFormDialogs, OptionsWritesThroughSettingsThatAreSavedAfterTheDialog) {
    Gui::MainFormController controller;
    for (int32_t type : {App::ptTessaly, App::ptOrvello, App::ptLumbra, App::ptKestrin, App::ptDraymor,
                         App::ptWenlow, App::ptHollin})
        Install(type);
    // Starts at 0 so that the check for -1 below fails if the callback never runs.
    int frequencyWhileOpen = 0;
    forms.OnOptions([&](Gui::SettingsFormController& options) {
        Gui::OptionsEntries entries{options.GetProgramFolders(), "C:\\Corvane", options.GetApplicationSettings()};
        entries.Application.UpdateCheckFrequency = 0;
        EXPECT_TRUE(options.AcceptEntries(entries));
        frequencyWhileOpen = StoredFrequency();
    });

    controller.ShowOptions();

    // Accepting the entries does not touch the file yet; the new value is there only once
    // ShowOptions has returned.
    EXPECT_EQ(frequencyWhileOpen, -1);
    EXPECT_EQ(StoredFrequency(), 0);
    EXPECT_EQ(App::Settings().DefaultProjectPath(), "C:\\Corvane");
    EXPECT_TRUE(messages.Messages().empty());
}

// The callbacks are used in the order they were added, one for each dialog. The second dialog sees
// the folder accepted in the first although that form is already destroyed, so the value lives in
// the settings and not in the form.
TEST_F(MainFormDialogs, EachOptionsCommandMakesAFreshPairAfterTheLastIsGone) {
    Gui::MainFormController controller;
    forms.OnOptions([](Gui::SettingsFormController& options) {
        EXPECT_TRUE(options.AcceptDefaultProjectFolder("C:\\Corvane"));
    });
    std::string secondSees;
    forms.OnOptions([&](Gui::SettingsFormController& options) { secondSees = options.GetDefaultProjectFolder(); });

    controller.ShowOptions();
    controller.ShowOptions();

    EXPECT_EQ(forms.Log(), (std::vector<std::string>{"created 1", "shown 1 with controller", "destroyed 1",
                                                     "created 2", "shown 2 with controller", "destroyed 2"}));
    EXPECT_EQ(secondSees, "C:\\Corvane");
}

TEST_F(MainFormDialogs, AboutShowsTheProductAndItsBuildDateUnderTheCallersCaption) {
    Gui::MainFormController controller;
    controller.ShowAbout("Quillfen - Corvane - " CORVANE_TEST_VERSION);
    controller.ShowAbout("");

    // Ends the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(forms.AboutBoxes().size(), 2u);
    EXPECT_EQ(forms.AboutBoxes()[0].Caption, "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(forms.AboutBoxes()[1].Caption, "");
    for (const auto& about : forms.AboutBoxes()) {
        EXPECT_EQ(about.Info.ProductName, "Corvane");
        EXPECT_EQ(about.Info.BuildDate, 44147);  // 12 November 2020
    }
}

// Uses neither the fixture nor a scripted factory, so there is no form to show. Comparing the
// whole settings file before and after also catches a write of unchanged defaults.
TEST(MainFormDialogsWithoutDesktop, OptionsAndAboutShowNothingAndWriteNothing) {
    // Declared first, so it outlives the controller.
    Testing::Sandbox sandbox;
    Gui::MainFormController controller;
    const std::string settingsPath = App::IniSettings("", App::IniAccess::ReadOnly).FilePath();
    const std::string before = sandbox.ReadFile(settingsPath);

    controller.ShowOptions();
    controller.ShowAbout("Corvane");

    EXPECT_EQ(sandbox.ReadFile(settingsPath), before);
}

}  // namespace
