/*
 * Drives the prompt dialog in two ways. Tests of layout and visibility build the dialog directly
 * and look at its widgets, while tests of the outcome go through the blocking call that shows it,
 * with a queued handler playing the user. The widgets are looked up by type and order, which works
 * in every tested mode because unused fields are hidden and not left out. The result carries the
 * text and the tick even when the dialog was cancelled.
 */
#include "gui/qt/dialogs/prompt_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "gui/qt/qt_view_test.h"
#include "support/sandbox.h"

namespace {

using Gui::DialogParms;
using Gui::DialogResult;

// Fills the parts for all modes at once, so a field that is missing from view was hidden by the
// mode and not for lack of a caption.
DialogParms Parms() {
    DialogParms parms;
    parms.Caption = "Filter";
    parms.FirstPrompt = "Text:";
    parms.FirstValue = "first";
    parms.SecondPrompt = "Replace with:";
    parms.SecondValue = "second";
    parms.CheckBoxCaption = "Match case";
    return parms;
}

// The dialog's parts, found by what they are.
struct Parts {
    // Both line edits must exist, whatever the mode, because at() does not allow an index past the
    // end. The first one found is taken as the first field, so the order in which the dialog
    // creates them matters here.
    explicit Parts(QWidget* dialog) {
        const auto edits = dialog->findChildren<QLineEdit*>();
        first = edits.at(0);
        second = edits.at(1);
        browse = dialog->findChild<QToolButton*>();
        checkBox = dialog->findChild<QCheckBox*>();
        // Every push button not captioned "OK" is taken for Cancel. The browse button does not get
        // in the way, since a QToolButton is not a QPushButton.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            (button->text() == "OK" ? ok : cancel) = button;
    }
    QLineEdit* first;
    QLineEdit* second;
    QToolButton* browse;
    QCheckBox* checkBox;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

class PromptDialog : public Testing::QtViewTest {
protected:
    // Shows the prompt and lets the user act on it; the user must close it.
    static DialogResult Show(int mode, const DialogParms& parms, std::function<void(QWidget*, Parts&)> user) {
        // Queued before the dialog exists; the parts can only be looked up once the handler
        // receives it.
        Testing::WhenModalDialogShows([user](QWidget* dialog) {
            Parts parts(dialog);
            user(dialog, parts);
        });
        return Gui::ShowPromptDialog(mode, parms);
    }
};

TEST_F(PromptDialog, EachModeShowsItsFields) {
    struct Case {
        int mode;
        bool first, browse, second, checkBox;
    };
    // Mode 9 expects the same as mode 0: the first field alone.
    const Case cases[] = {
        {0, true, false, false, false}, {1, true, true, false, false}, {2, false, false, false, true},
        {3, true, false, false, true},  {4, true, false, true, false},  {9, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Gui::TDialog dialog(c.mode, Parms());
        Parts parts(&dialog);
        // The dialog is never shown here, so isVisible() would be false for all its parts.
        // isVisibleTo() tells whether a part would appear if the dialog did.
        EXPECT_EQ(parts.first->isVisibleTo(&dialog), c.first);
        EXPECT_EQ(parts.browse->isVisibleTo(&dialog), c.browse);
        EXPECT_EQ(parts.second->isVisibleTo(&dialog), c.second);
        EXPECT_EQ(parts.checkBox->isVisibleTo(&dialog), c.checkBox);
        EXPECT_TRUE(parts.cancel->isVisibleTo(&dialog));
    }
}

TEST_F(PromptDialog, BrowseModeIsTwiceAsWideAndTwoFieldsTheFullHeight) {
    Gui::TDialog plain(Gui::pmField, Parms());
    Gui::TDialog browse(Gui::pmFieldWithBrowse, Parms());
    Gui::TDialog twoFields(Gui::pmTwoFields, Parms());
    // The sizes are read after showing, when the layout has been applied. The casts give the list
    // one common element type.
    for (QWidget* dialog : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&browse), static_cast<QWidget*>(&twoFields)})
        dialog->show();
    EXPECT_EQ(plain.width(), 380);
    EXPECT_EQ(browse.width(), 2 * 380);
    EXPECT_EQ(twoFields.height(), 167);
    EXPECT_LT(plain.height(), twoFields.height());
}

TEST_F(PromptDialog, LongPromptWidensTheWindowTo30PixelsPastIt) {
    DialogParms parms = Parms();
    // A prompt of 120 wide letters does not fit the usual 380 pixels, so the window has to grow.
    parms.FirstPrompt = std::string(120, 'W') + ":";
    Gui::TDialog dialog(Gui::pmField, parms);
    dialog.show();
    // The label stretches with the window; its text ends where its size hint does.
    const QLabel* prompt = dialog.findChildren<QLabel*>().at(0);
    EXPECT_GE(dialog.width(), prompt->x() + prompt->sizeHint().width() + 30);
}

TEST_F(PromptDialog, OkGivesBothFieldsTrimmedAndTheTick) {
    // The check box is ticked although this mode is about two fields: the tick is reported all the
    // same. Trimming takes blanks and tabs off the ends only, so "  a b \t" becomes "a b" with its
    // inner space kept.
    const DialogResult result = Show(Gui::pmTwoFields, Parms(), [](QWidget*, Parts& parts) {
        parts.first->setText("  a b \t");
        parts.second->setText(" c ");
        parts.checkBox->setChecked(true);
        parts.ok->click();
    });
    EXPECT_TRUE(result.Accepted);
    EXPECT_EQ(result.FirstValue, "a b");
    EXPECT_EQ(result.SecondValue, "c");
    EXPECT_TRUE(result.Ticked);
}

TEST_F(PromptDialog, CancelAndEscapeAreNotAcceptedButKeepTheTrimmedText) {
    // Three ways out that must count alike: the button, the Escape key and closing the window.
    const std::function<void(QWidget*, Parts&)> closers[] = {
        [](QWidget*, Parts& parts) { parts.cancel->click(); },
        [](QWidget* dialog, Parts&) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [](QWidget* dialog, Parts&) { dialog->close(); },
    };
    for (const auto& close : closers) {
        // Each way gets a fresh dialog. Capturing by reference is fine, as Show does not return
        // before the handler has run and the dialog is closed.
        const DialogResult result = Show(Gui::pmField, Parms(), [&](QWidget* dialog, Parts& parts) {
            parts.first->setText(" typed ");
            close(dialog, parts);
        });
        EXPECT_FALSE(result.Accepted);
        EXPECT_EQ(result.FirstValue, "typed");
    }
}

TEST_F(PromptDialog, HideCancelLeavesOnlyOk) {
    DialogParms parms = Parms();
    parms.HideCancel = true;
    Gui::TDialog dialog(Gui::pmFieldAndCheckBox, parms);
    Parts parts(&dialog);
    EXPECT_FALSE(parts.cancel->isVisibleTo(&dialog));
    EXPECT_TRUE(parts.ok->isVisibleTo(&dialog));
}

TEST_F(PromptDialog, PromptWithCheckBoxShowsFieldCheckBoxAndCancelWithTheFirstFieldFocused) {
    bool firstFocused = false, cancelShown = false, checkBoxShown = false;
    QString caption, value, checkCaption;
    // Queued directly, because Show would call ShowPromptDialog and this test is about the other
    // entry point.
    Testing::WhenModalDialogShows([&](QWidget* dialog) {
        Parts parts(dialog);
        // The dialog's own focusWidget() is asked, which does not need the window to be active as
        // the application's would.
        firstFocused = dialog->focusWidget() == parts.first;
        cancelShown = parts.cancel->isVisible();
        checkBoxShown = parts.checkBox->isVisible();
        caption = dialog->windowTitle();
        value = parts.first->text();
        checkCaption = parts.checkBox->text();
        parts.checkBox->setChecked(true);
        parts.ok->click();
    });
    const DialogResult result = Gui::ShowPromptWithCheckBox("Filter", "Show lines with:", "error", "Remove lines");

    EXPECT_TRUE(firstFocused);
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(checkBoxShown);
    EXPECT_EQ(caption, "Filter");
    EXPECT_EQ(value, "error");
    EXPECT_EQ(checkCaption, "Remove lines");
    EXPECT_TRUE(result.Accepted);
    // The text was not touched, so the value passed in comes back.
    EXPECT_EQ(result.FirstValue, "error");
    EXPECT_TRUE(result.Ticked);
}

TEST_F(PromptDialog, BrowseStartsInTheFieldsFolderAndPutsTheChosenFileInTheField) {
    Testing::Sandbox sandbox;
    // Writing the file also creates the folder in which the file dialog is to start. The field
    // names old.p190, which is not there: only its folder counts.
    sandbox.WriteFile("D:\\Data\\line.p190", "H");
    DialogParms parms = Parms();
    parms.FirstValue = "D:\\Data\\old.p190";
    QString startedIn;

    const DialogResult result = Show(Gui::pmFieldWithBrowse, parms, [&](QWidget*, Parts& parts) {
        // The second handler has to be queued before the click on browse, which blocks until the
        // file dialog is closed. Only then is the prompt itself accepted.
        Testing::WhenModalDialogShows([&](QWidget* dialog) {
            // Read before the choice is made, since choosing a file may change the directory.
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) startedIn = files->directory().absolutePath();
            Testing::ChooseFile(dialog, "D:\\Data\\line.p190");
        });
        parts.browse->click();
        parts.ok->click();
    });

    // Qt reports host paths with forward slashes, so the expected folder is translated, while the
    // result stays a Windows path.
    EXPECT_EQ(startedIn, Testing::QtPath("D:\\Data"));
    EXPECT_EQ(result.FirstValue, "D:\\Data\\line.p190");
}

}  // namespace
