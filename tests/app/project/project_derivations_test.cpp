// How the option pages keep each other in step: the folders derived from the
// project folder and acquisition system, and the folders copied from one
// program to another. Each case starts from a project whose every text field
// holds a value the user typed; the fields that change are named in the case,
// or for the folders derived from the project's details in a golden file.

#include <gtest/gtest.h>

#include <functional>

#include "app/project/project_fields.h"
#include "app/project/project_manager.h"
#include "app/session/project_session.h"
#include "cli/project_fields.h"
#include "support/golden.h"
#include "support/installation_fixture.h"

namespace {

using App::ProjectSession;
using Lines = std::vector<std::string>;

// Opens a project in D:\Old whose every other text field is "U:\<field>".
void OpenTypedProject(ProjectSession& session, int32_t type) {
    // The field table drives the filling, so a new text field is covered without a change here.
    // Each value contains the name of its field, so a value copied into another field shows where
    // it came from.
    App::ProjectParms typed;
    for (const App::ProjectPageFields& page : App::ProjectPages())
        for (const App::ProjectField& field : page.fields)
            if (std::holds_alternative<std::string>(field.fallback))
                field.set(typed, std::string("U:\\") + field.name);
    // This must follow the loop, which has also put typed text into the name and folder of the
    // project.
    typed.Details = {"Typed", type, "D:\\Old"};
    typed.Lumbra.Use = true;  // so that its folders are read back
    // The project goes through a real save and open, so the session starts from loaded values. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(session.OpenProject(App::ProjectManager().SaveProject(typed).path));
}

class Derivations : public Testing::InstallationTest {};

// The folders each case derives are in the golden file under its heading.
TEST_F(Derivations, ProjectDetailsDeriveFoldersFromWhatChanged) {
    struct Case {
        const char* what;
        int32_t startType;
        App::ProjectDetails details;
    };
    // Each entry is compared with a start of "Typed", startType and D:\Old, so what differs from
    // those is what the user changed. Types 7, 10 and 19 are receivers, 12 is a source, and 0 and
    // 16 are neither.
    const Case cases[] = {
        {"a new name alone derives nothing; Lumbra still follows the type", 0, {"Renamed", 0, "D:\\Old"}},
        {"the same details again change nothing for a receiver system", 7, {"Typed", 7, "D:\\Old"}},
        {"the same details again untick Lumbra for a plain system", 0, {"Typed", 0, "D:\\Old"}},
        {"a new folder for a plain system", 0, {"Typed", 0, "D:\\New"}},
        {"a new folder for a receiver system", 0, {"Typed", 10, "D:\\New"}},
        {"a new folder for a source system", 0, {"Typed", 12, "D:\\New"}},
        {"a new receiver type in the same folder", 0, {"Typed", 19, "D:\\Old"}},
        {"a receiver type changed to a plain one keeps the node folders", 7, {"Typed", 16, "D:\\Old"}},
        {"a folder ending in a backslash doubles it", 0, {"Typed", 0, "D:\\New\\"}},
    };
    std::string derived;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectSession session;
        OpenTypedProject(session, c.startType);
        // The fields are taken as text after opening, so the comparison shows only what
        // SetProjectDetails did.
        const std::string before = Cli::FieldLines(session.GetProjectParms());
        session.SetProjectDetails(c.details);
        // The description becomes the heading in the golden file. Rewording or reordering the
        // cases therefore changes the expected text too.
        derived += std::string("# ") + c.what + "\n" +
                   Testing::ChangedLines(before, Cli::FieldLines(session.GetProjectParms()));
        // Setting the details marks the project as modified even where they equal the old ones.
        EXPECT_TRUE(session.IsModified());
    }
    // The comparison comes once, after the loop, so a mismatch is judged on the output of all
    // cases together.
    Testing::ExpectMatchesGolden(derived, "app/golden/derived_folders.txt");
}

TEST_F(Derivations, PagesHandOnlyChangedFoldersToOtherPrograms) {
    // The changes name the edited fields as well as those that must follow. A field not listed has
    // to keep its value.
    struct Case {
        const char* what;
        std::function<void(ProjectSession&)> edit;
        Lines changes;
    };
    const Case cases[] = {
        {"Tessaly's output folder goes to Orvello, Kestrin and Lumbra",
         [](ProjectSession& c) {
             // This is a copy, so the session still holds the old values when it receives the new
             // ones and can tell which of them changed.
             auto edited = c.GetProjectParms();
             // The reference matters: a copy of the page would take the edit and leave the project
             // passed below as it was.
             auto& page = edited.Tessaly;
             page.OutputFolder = "E:\\Out";
             // One edited folder must reach three other pages, each under a field name of its own.
             c.SetPageParms(App::ptTessaly, edited);
         },
         {"Tessaly.OutputFolder=E:\\Out", "Lumbra.SourcePingerSPSFolder=E:\\Out", "Orvello.ProjectFolder=E:\\Out",
          "Kestrin.SourceFolder=E:\\Out"}},
        {"Tessaly's acoustic folder goes to Lumbra",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Tessaly;
             page.AcousticOutputFolder = "E:\\Acoustic";
             // OutputFolder is unchanged here, so the folders fed from it keep their typed values
             // although they differ from it. A change triggers the copy, not a difference.
             c.SetPageParms(App::ptTessaly, edited);
         },
         {"Tessaly.AcousticOutputFolder=E:\\Acoustic", "Lumbra.AcousticDataFileFolder=E:\\Acoustic"}},
        {"Tessaly's other values stay on its page",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Tessaly;
             page.Use = false;
             page.P2Folder = "E:\\P2";
             page.SPSLineNumStart = 4;
             // Unticking the program hands nothing on either, and the other programs keep their
             // ticks.
             c.SetPageParms(App::ptTessaly, edited);
         },
         {"Tessaly.Use=0", "Tessaly.P2Folder=E:\\P2", "Tessaly.SPSLineNumStart=4"}},
        {"Lumbra's receiver postplot folder goes to Kestrin",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Lumbra;
             page.SPSReceiverPostplotFolder = "E:\\Post";
             // This is the one Lumbra field among these cases that feeds another page.
             c.SetPageParms(App::ptLumbra, edited);
         },
         {"Lumbra.SPSReceiverPostplotFolder=E:\\Post", "Kestrin.ReceiverFolder=E:\\Post"}},
        {"Lumbra's other values stay on its page",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Lumbra;
             page.SPSReceiverPreplotFolder = "E:\\Pre";
             // This field receives Tessaly's output folder, but editing it here must not change
             // Tessaly: the copy runs one way.
             page.SourcePingerSPSFolder = "E:\\Pinger";
             c.SetPageParms(App::ptLumbra, edited);
         },
         {"Lumbra.SPSReceiverPreplotFolder=E:\\Pre", "Lumbra.SourcePingerSPSFolder=E:\\Pinger"}},
        {"Orvello's page is taken as it is",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Orvello;
             page.ProjectFolder = "E:\\Orvello";
             page.SeqFromRight = false;
             // Orvello's project folder is also filled from Tessaly, yet an edit on its own page
             // stands and goes no further.
             c.SetPageParms(App::ptOrvello, edited);
         },
         {"Orvello.ProjectFolder=E:\\Orvello", "Orvello.SeqFromRight=0"}},
        {"Kestrin's source folder does not go back to Tessaly",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Kestrin;
             page.SourceFolder = "E:\\Source";
             c.SetPageParms(App::ptKestrin, edited);
         },
         {"Kestrin.SourceFolder=E:\\Source"}},
        {"Draymor's page is taken as it is",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Draymor;
             page.SEGYFolder = "E:\\SEGY";
             c.SetPageParms(App::ptDraymor, edited);
         },
         {"Draymor.SEGYFolder=E:\\SEGY"}},
        {"Wenlow's station file does not follow its work folder",
         [](ProjectSession& c) {
             auto edited = c.GetProjectParms();
             auto& page = edited.Wenlow;
             page.WorkFolder = "E:\\Wenlow";
             // The station file keeps its typed path even though the work folder beside it moves.
             page.CRSCode = 32631;
             c.SetPageParms(App::ptWenlow, edited);
         },
         {"Wenlow.WorkFolder=E:\\Wenlow", "Wenlow.CRSCode=32631"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectSession session;
        // Type 7 is a receiver system, for which Lumbra stays ticked, so its fields take part in
        // every case.
        OpenTypedProject(session, 7);
        const std::string before = Cli::FieldLines(session.GetProjectParms());
        c.edit(session);
        // The expected text is the state before the edit with the listed lines put in, so an
        // unlisted change fails just like a missing one.
        Testing::ExpectSameFields(Cli::FieldLines(session.GetProjectParms()), Testing::WithLines(before, c.changes));
        EXPECT_TRUE(session.IsModified());
    }
}

}  // namespace
