/*
 * Checks the real dialogs of the log view: the prompt with a check box and the choice of a file to
 * open or save. Each test queues a handler, then makes the blocking call and compares the answer.
 * The sandbox maps Windows paths to host folders, so what Qt shows is compared as a host path and
 * what the caller gets as a Windows path. On teardown no window may be left visible.
 */
#include "gui/qt/log_view/log_view_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/qt/qt_view_test.h"
#include "support/sandbox.h"

namespace {

class LogViewDialogsTest : public ::testing::Test {
protected:
    LogViewDialogsTest() {
        sandbox.WriteFile("C:\\Logs\\other.log", "x");
        parent.show();
    }
    // The parent is hidden first, as it would otherwise be counted itself; whatever is still
    // visible then is a dialog left behind.
    ~LogViewDialogsTest() override {
        parent.hide();
        Testing::ExpectNoVisibleTopLevelWindow();
    }

    // The sandbox's own host path, as Qt gives paths back: with '/' on every platform.
    QString Host(const std::string& windowsPath) const {
        // Going through UTF-16 keeps characters that the host's narrow encoding might lose.
        return QDir::fromNativeSeparators(QString::fromStdU16String(sandbox.Host(windowsPath).u16string()));
    }

    static Gui::FileDialogRequest Request(const char* title, Gui::LogTextMode mode) {
        return {title, "C:\\Logs\\session.log", Gui::LogFileFilters(mode), Gui::SelectedLogFileFilter(mode)};
    }

    Testing::Sandbox sandbox;
    QWidget parent;
    // Declared after parent, whose address it takes, so it is also destroyed before it.
    Gui::TLogViewDialogs dialogs{&parent};
};

const Gui::CheckBoxPrompt FilterPrompt{"Filter", "Type filter phrase (cancel to remove filter):", "", "Case sensitive"};

// Must be called before the prompt is opened. The handler copies its values, because this function
// has returned by the time it runs.
void AnswerPrompt(const QString& value, bool tick, QDialogButtonBox::StandardButton button) {
    Testing::WhenModalDialogShows([=](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Filter");
        EXPECT_EQ(dialog->findChild<QLabel*>()->text(), "Type filter phrase (cancel to remove filter):");
        EXPECT_EQ(dialog->findChild<QCheckBox*>("ticked")->text(), "Case sensitive");
        dialog->findChild<QLineEdit*>("value")->setText(value);
        dialog->findChild<QCheckBox*>("ticked")->setChecked(tick);
        dialog->findChild<QDialogButtonBox*>()->button(button)->click();
    });
}

TEST_F(LogViewDialogsTest, ThePromptGivesTheTrimmedTextAndTheTick) {
    AnswerPrompt("  disk error  ", true, QDialogButtonBox::Ok);
    const Gui::CheckBoxAnswer accepted = dialogs.AskWithCheckBox(FilterPrompt);
    EXPECT_TRUE(accepted.accepted);
    EXPECT_EQ(accepted.value, "disk error");
    EXPECT_TRUE(accepted.ticked);

    // Cancelling is reported by the accepted flag alone; the typed text still comes back trimmed.
    AnswerPrompt(" kept ", false, QDialogButtonBox::Cancel);
    const Gui::CheckBoxAnswer cancelled = dialogs.AskWithCheckBox(FilterPrompt);
    EXPECT_FALSE(cancelled.accepted);
    EXPECT_EQ(cancelled.value, "kept");
    EXPECT_FALSE(cancelled.ticked);
}

TEST_F(LogViewDialogsTest, TheOpenDialogStartsInTheFolderOfTheFilePath) {
    Testing::WhenModalDialogShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Open File");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->directory().absolutePath(), Host("C:\\Logs"));
        EXPECT_EQ(dialog->nameFilters(), QStringList({"Text files (*.txt)", "Log files (*.log)", "All files (*)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), "Text files (*.txt)");
        // Rejecting the dialog is what yields the empty optional checked below.
        dialog->reject();
    });
    EXPECT_EQ(dialogs.ChooseFileToOpen(Request("Open File", Gui::LogTextMode::Plain)), std::nullopt);
}

TEST_F(LogViewDialogsTest, TheChosenFileComesBackAsAWindowsPath) {
    Testing::WhenModalDialogShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        // The text filter chosen at the start would hide other.log, so the filter is widened
        // before the file is chosen.
        dialog->selectNameFilter("All files (*)");
        Testing::ChooseFile(dialog, "C:\\Logs\\other.log");
    });
    EXPECT_EQ(dialogs.ChooseFileToOpen(Request("Open File", Gui::LogTextMode::Plain)), "C:\\Logs\\other.log");
}

TEST_F(LogViewDialogsTest, TheSaveDialogOffersTheFileNameAndInRichModeRtfFiles) {
    Testing::WhenModalDialogShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save File");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->directory().absolutePath(), Host("C:\\Logs"));
        EXPECT_EQ(dialog->selectedNameFilter(), "Rich Text Files (*.rtf)");
        // The object name is Qt's own, from its widget-based file dialog.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "session.log");
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The name keeps its .log ending although the RTF filter is selected.
    EXPECT_EQ(dialogs.ChooseFileToSave(Request("Save File", Gui::LogTextMode::Rich)), "C:\\Logs\\session.log");
}

}  // namespace
