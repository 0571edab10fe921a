// The program states beside the project tree, as a person sees them change:
// after a value changes, after Create Project Files and a restore, when a
// program is unticked, and why a file cannot be written.

#include <QFontMetrics>
#include <QPushButton>

#include "gui/program_states_refresh.h"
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
        for (int page = 1; page <= 6; ++page)
            states.push_back(Tree().NodeOf(page)->text(ProjectTree::StateColumn).toStdString());
        return states;
    }

    std::string Tooltip(int page) const {
        return Tree().NodeOf(page)->toolTip(ProjectTree::StateColumn).toStdString();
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
    EXPECT_EQ(Tooltip(App::ptDraymor), "C:\\Quillfen\\Draymor\\Project\\default.dryx");
    EXPECT_EQ(Tooltip(App::ptTessaly), "C:\\Quillfen\\Tessaly\\Tessaly.exe");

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
    EXPECT_EQ(Tooltip(App::ptDraymor), "X:\\Draymor\\Project\\default.dryx\nThe drive X: does not exist.");
}

TEST_F(MainWindowStates, TheTreeHasRoomForEveryNameBesideItsWidestState) {
    Open();
    const QFontMetrics metrics = Tree().fontMetrics();
    const int stateRoom = Tree().viewport()->width() - Tree().columnWidth(ProjectTree::NameColumn);
    for (const char* state : {"program not found", "cannot be written", "999 changes"})
        EXPECT_GE(stateRoom, metrics.horizontalAdvance(state)) << state;
    EXPECT_GE(Tree().width(), ProjectTree::DesignWidth);
}

}  // namespace
