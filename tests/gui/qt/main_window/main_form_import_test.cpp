// Project, Import From Companion Project...: a file dialog whose filter
// chooses the program, then the changes, taken only on Yes.

#include <QFileDialog>

#include "app/message_boxes.h"
#include "main_form_window.h"

namespace {

using Testing::MainWindowTest;

// These tests import a Wenlow project file through the menu item and the real file dialog, then
// look at the scripted messages and at the cells of the Wenlow page. SetUp leaves a saved project
// open at that page, so a later modified mark can only come from the import. ImportThrough picks
// the filter and the path, and the answer to the question that follows has to be queued before it
// is called.
const std::string WenlowFile = "C:\\Quillfen\\Wenlow\\Project\\North.prj";

class MainWindowImport : public MainWindowTest {
protected:
    // The default project leaves Wenlow unticked, so turning the tick over switches it on. That
    // changes the project, and saving it gives the unmodified start that the assertion checks.
    void SetUp() override {
        sandbox.WriteFile(WenlowFile,
                          "[PROJECT]\r\nCRS_Code=32631\r\nStationFile=D:\\Kept\\s.stn\r\nWorkFolder=D:\\Kept\r\n");
        Open();
        SelectPage(App::ptWenlow);
        TurnOverTickOfSelectedNode();
        form->SaveProjectAction()->trigger();
        ASSERT_FALSE(form->isWindowModified());
    }

    struct Dialog {
        QStringList filters;
        QString selectedFilter;
        QString folder;
    };

    // Triggers the menu item and answers its file dialog with path, chosen
    // under the filter of the program named, after noting how it started.
    Dialog ImportThrough(const QString& programFilter, const std::string& path) {
        Dialog seen;
        // Registered before the trigger, because the modal dialog holds up trigger() until it is
        // answered. The callback can therefore fill the local by reference.
        Testing::WhenModalDialogShows([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            ASSERT_NE(dialog, nullptr);
            // Noted before a filter or file is chosen, since either choice could alter what the
            // dialog reports.
            seen = {dialog->nameFilters(), dialog->selectedNameFilter(), dialog->directory().absolutePath()};
            for (const QString& filter : dialog->nameFilters())
                if (filter.startsWith(programFilter)) dialog->selectNameFilter(filter);
            Testing::ChooseFile(dialog, path);
        });
        form->ImportProjectAction()->trigger();
        return seen;
    }
};

TEST_F(MainWindowImport, TheDialogStartsWithThePageProgramsFilterInItsProjectFolder) {
    // The import goes on to ask about the changes, so this test needs an answer too, although it
    // only looks at the dialog.
    messages.Answer(App::idNo);
    const Dialog seen = ImportThrough("Wenlow", WenlowFile);
    EXPECT_EQ(seen.filters, (QStringList{"Tessaly project files (*.knproj)", "Orvello project files (*.prj)",
                                         "Kestrin project files (*.prj)", "Lumbra project files (*.lumx)",
                                         "Draymor project files (*.dryx)", "Wenlow project files (*.prj)"}));
    EXPECT_EQ(seen.selectedFilter, "Wenlow project files (*.prj)");
    EXPECT_EQ(seen.folder, Testing::QtPath("C:\\Quillfen\\Wenlow\\Project"));
}

TEST_F(MainWindowImport, TheChangesAreShownAndTakenOverOnlyOnYes) {
    const std::string before = Value(0);
    messages.Answer(App::idNo);
    ImportThrough("Wenlow", WenlowFile);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const Testing::RecordedMessage& question = messages.Messages().front();
    EXPECT_EQ(question.buttons, App::mbYesNo);
    // The details group the changes under the program's section, one indented line for each key.
    EXPECT_NE(question.details.find("[WENLOW]\n    changed WorkFolder: "), std::string::npos) << question.details;
    EXPECT_EQ(Value(0), before);
    EXPECT_FALSE(form->isWindowModified());

    messages.Answer(App::idYes);
    ImportThrough("Wenlow", WenlowFile);
    EXPECT_EQ(form->CurrentPage(), App::ptWenlow);
    // Cells follow the page's order and not the file's: WorkFolder is in row 0, StationFile in row
    // 1 and CRS_Code, first in the file, in row 2.
    EXPECT_EQ(Value(0), "D:\\Kept");
    EXPECT_EQ(Value(1), "D:\\Kept\\s.stn");
    EXPECT_EQ(Value(2), "32631");
    EXPECT_TRUE(form->isWindowModified());
}

// Orvello's, Kestrin's and Wenlow's files all end in ".prj": Wenlow's file
// read as Kestrin's holds no Kestrin key.
TEST_F(MainWindowImport, TheChosenFilterDecidesWhoseFileItIsRead) {
    // The Wenlow page is still selected from SetUp, so a refusal naming Kestrin shows that the
    // filter decides and not the page. No answer is queued, as the only message expected is an
    // error.
    ImportThrough("Kestrin", WenlowFile);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const Testing::RecordedMessage& refusal = messages.Messages().front();
    EXPECT_EQ(refusal.kind, App::MessageKind::Error);
    EXPECT_TRUE(refusal.text.starts_with("Unable to open file:")) << refusal.text;
    EXPECT_NE(refusal.text.find("no Kestrin project file"), std::string::npos) << refusal.text;
}

}  // namespace
