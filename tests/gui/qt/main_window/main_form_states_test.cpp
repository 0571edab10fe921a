// The program states beside the project tree, as a person sees them change:
// after a value changes, after Create Project Files and a restore, when a
// program is unticked, and why a file cannot be written.

#include <QPushButton>
#include <QToolTip>

#include "gui/main_window/program_states_refresh.h"
#include "main_form_window.h"

namespace {

using Gui::ProjectTree;
using Strings = std::vector<std::string>;

// Answers as its script says, once the states in hand are shown: a question
// during Create Project Files then comes after the refresh that the command
// started with, as it may for a person who takes a moment to answer.
class AnswersAfterTheStates : public Testing::ScriptedPresenter {
public:
    explicit AnswersAfterTheStates(const Gui::TMainForm& form) : form_(form) {}

    int Present(App::MessageKind kind, const std::string& text, int buttons, const std::string& details) override {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form_.ProgramStates()->IsBusy(); }, 60000));
        return ScriptedPresenter::Present(kind, text, buttons, details);
    }

private:
    const Gui::TMainForm& form_;
};

class MainWindowStates : public Testing::MainWindowTest {
protected:
    void Install(int32_t type) const {
        sandbox.WriteFile(ProgramFolder(type) + "\\" + App::ProgramName(type) + ".exe", "MZ");
    }

    // The state column of nodes 1 to 6 once the states in hand are shown.
    Strings ShownStates() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->ProgramStates()->IsBusy(); }, 60000));
        return StatesNow();
    }

    Strings StatesNow() const {
        Strings states;
        for (int page = 1; page <= 6; ++page) {
            const QTreeWidgetItem* line = Tree().StateLineOf(page);
            states.push_back(line ? line->text(0).toStdString() : "");
        }
        return states;
    }

    // As the pointer resting on the state line shows it.
    std::string Tooltip(int page) const {
        const QTreeWidgetItem* line = Tree().StateLineOf(page);
        if (!line) return "";
        const QPoint point = Tree().visualItemRect(line).center();
        QHelpEvent help(QEvent::ToolTip, point, Tree().viewport()->mapToGlobal(point));
        QApplication::sendEvent(Tree().viewport(), &help);
        const std::string shown = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        return shown;
    }

    void PressCreate() const { QTest::mouseClick(form->CreateProjectButton(), Qt::LeftButton); }
};

const std::string NotFound = "program not found";

// Nodes: Tessaly, Orvello, Lumbra, Kestrin, Draymor, Wenlow; the default
// project ticks all but Lumbra and Wenlow.
TEST_F(MainWindowStates, EachTickedProgramShowsWhatCreateWouldDoToItsFile) {
    Install(App::ptDraymor);
    Open();
    EXPECT_EQ(ShownStates(), (Strings{NotFound, NotFound, "", NotFound, "new file", ""}));
    EXPECT_EQ(Tooltip(App::ptDraymor), "new file\nC:\\Quillfen\\Draymor\\Project\\default.dryx");
    EXPECT_EQ(Tooltip(App::ptTessaly), "program not found\nC:\\Quillfen\\Tessaly\\Tessaly.exe");

    TypeIntoCell(2, "D:\\North");
    PressCreate();
    EXPECT_EQ(ShownStates(), (Strings{NotFound, NotFound, "", NotFound, "up to date", ""}));

    SelectPage(App::ptDraymor);
    TypeIntoCell(0, "D:\\Elsewhere");
    EXPECT_EQ(ShownStates(), (Strings{NotFound, NotFound, "", NotFound, "1 change", ""}));

    AnswersAfterTheStates answers(*form);
    for (int question = 0; question < 4; ++question) answers.Answer(App::idYes);  // overwrite each file
    PressCreate();
    EXPECT_EQ(ShownStates(), (Strings{NotFound, NotFound, "", NotFound, "up to date", ""}));
    answers.Answer(App::idYes);  // put the copies back
    form->RestoreProjectFilesAction()->trigger();
    EXPECT_EQ(ShownStates()[App::ptDraymor - 1], "1 change") << "the file from before the last Create is back";

    SelectPage(App::ptTessaly);
    TurnOverTickOfSelectedNode();
    EXPECT_EQ(StatesNow()[0], "") << "an unticked program's state goes at once";
    EXPECT_EQ(ShownStates(), (Strings{"", NotFound, "", NotFound, "1 change", ""}));
}

TEST_F(MainWindowStates, AFileThatCannotBeWrittenShowsWhyAsTheTooltip) {
    App::Settings().SetProgramFolder(App::ptDraymor, "X:\\Draymor");
    Open();
    EXPECT_EQ(ShownStates()[App::ptDraymor - 1], "cannot be written");
    EXPECT_EQ(Tooltip(App::ptDraymor),
              "cannot be written\nX:\\Draymor\\Project\\default.dryx\nThe drive X: does not exist.");
}

// The states take no width from the pages: the tree keeps its designed
// width, and a state that does not fit is cut short with its whole text in
// the tooltip.
TEST_F(MainWindowStates, TheStatesKeepTheTreeAtItsDesignedWidth) {
    App::Settings().SetProgramFolder(App::ptDraymor, "X:\\Draymor");
    Open();
    ASSERT_EQ(ShownStates(), (Strings{NotFound, NotFound, "", NotFound, "cannot be written", ""}));
    EXPECT_EQ(Tree().width(), ProjectTree::DesignWidth);
}

// The lines under the names are no nodes of their own: the keys and the mouse
// go from program to program.
TEST_F(MainWindowStates, TheKeysAndTheMousePassTheStateLinesBy) {
    Open();
    ASSERT_EQ(ShownStates()[App::ptTessaly - 1], NotFound);
    SelectPage(App::ptTessaly);
    QTest::keyClick(&Tree(), Qt::Key_Down);
    EXPECT_EQ(form->CurrentPage(), App::ptOrvello);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {},
                      Tree().visualItemRect(Tree().StateLineOf(App::ptTessaly)).center());
    EXPECT_EQ(form->CurrentPage(), App::ptOrvello);
    EXPECT_TRUE(Tree().IsTicked(App::ptTessaly));
    QTest::keyClick(&Tree(), Qt::Key_Up);
    EXPECT_EQ(form->CurrentPage(), App::ptTessaly);
}

}  // namespace
