/*
 * Opens the Options dialog through the main form controller and checks what it shows and what
 * reaches the settings file. The fixture stores known settings and sets the form factory; a test
 * then hands ShowOptions a callback that plays the user inside the running modal dialog. Values
 * needed later are copied out of the callback and checked, with the stored settings and the
 * scripted messages, once the dialog has closed. To press OK without a "not found" question, a
 * test creates the executables and also enters their folders.
 */
#include "gui/qt/options/settings_form.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "app/wine_prefix.h"
#include "gui/main_window/main_form_controller.h"
#include "gui/qt/desktop_form_factory.h"
#include "gui/qt/options/application_settings_frame.h"
#include "gui/qt/options/path_browse_edit.h"
#include "gui/qt/qt_view_test.h"
#include "platform/file_system.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

// Column 0 holds the program's label, column 1 its folder.
constexpr int FolderColumn = 1;

// "Lumbra" gives D:\Programs\Lumbra. The drive differs from the C:\Quillfen folders shown by
// default, so a folder that was stored can be told from one that was not.
std::string InstalledFolder(const char* program) { return std::string("D:\\Programs\\") + program; }

class OptionsDialog : public Testing::QtViewTest {
protected:
    // The tests count on these values: D:\Old and frequency 1 are what the dialog must show at
    // first, and D:\Surveys exists so that it can be entered as the new default folder.
    OptionsDialog() {
        Gui::SetFormFactory(&factory);
        Platform::CreateFolders("D:\\Surveys");
        App::Settings settings;
        settings.SetDefaultProjectPath("D:\\Old");
        settings.SetUpdateCheckFrequency(1);
    }
    // The factory is a member and is destroyed after this body has run, so the global pointer to
    // it has to be cleared first.
    ~OptionsDialog() override { Gui::SetFormFactory(nullptr); }

    // Puts a file under each program's expected executable name. The settings still point
    // elsewhere until EnterInstalledFolders has filled the grid and OK has been pressed.
    void InstallAll() const {
        for (const Gui::ProgramFolderRow& row : Gui::ProgramFolderRows)
            sandbox.WriteFile(InstalledFolder(row.Label) + "\\" + row.Executable, "MZ");
    }

    // Tools, Options from the main window, with the user acting on the dialog.
    void ShowOptions(std::function<void(Gui::TSettingsForm&)> user) {
        // Registered before the dialog opens, because the call that opens a modal dialog does not
        // return until it is closed.
        Testing::WhenModalDialogShows([user](QWidget* dialog) {
            auto* form = qobject_cast<Gui::TSettingsForm*>(dialog);
            // A wrong dialog is closed as well as reported; left open, it would keep the modal
            // call below from returning.
            if (!form) {
                ADD_FAILURE() << "not the Options dialog";
                dialog->close();
                return;
            }
            user(*form);
        });
        Gui::MainFormController().ShowOptions();
    }

    // Sets the cells directly, without an editor. One row number serves both the grid and
    // ProgramFolderRows, so the two must keep the same order: row 3 gets D:\Programs\Lumbra.
    static void EnterInstalledFolders(Gui::TSettingsForm& form) {
        for (int row = 0; row < form.OptionsGrid()->rowCount(); ++row)
            form.OptionsGrid()->item(row, FolderColumn)->setText(
                QString::fromStdString(InstalledFolder(Gui::ProgramFolderRows[row].Label)));
    }

    // The file's whole text, so that comparing two readings also shows a change to a setting the
    // test does not name. The settings are opened read-only, just to learn the path.
    std::string SettingsFile() const { return sandbox.ReadFile(App::IniSettings("", App::IniAccess::ReadOnly).FilePath()); }

    Testing::Sandbox sandbox;
    Testing::WinePrefix noRegistry;
    Testing::ScriptedPresenter messages;
    Gui::DesktopFormFactory factory;
};

TEST_F(OptionsDialog, ShowsTheStoredSettingsWithTheDatabasesFolderHidden) {
    // One folder is stored and the others are not, so the grid has to show both kinds:
    // D:\Mine\Kestrin in row 2, and C:\Quillfen\Tessaly, for example, in row 0.
    App::Settings().SetProgramFolder(App::ptKestrin, "D:\\Mine\\Kestrin");
    ShowOptions([](Gui::TSettingsForm& form) {
        EXPECT_EQ(form.windowTitle(), "Options");
        EXPECT_EQ(form.DefaultProjectFolder()->text(), "D:\\Old");
        const QStringList labels{"Tessaly", "Orvello", "Kestrin", "Lumbra", "Draymor", "Wenlow", "Hollin"};
        ASSERT_EQ(form.OptionsGrid()->rowCount(), labels.size());
        for (int row = 0; row < labels.size(); ++row) {
            EXPECT_EQ(form.OptionsGrid()->item(row, 0)->text(), labels[row]);
            const QString expected = labels[row] == "Kestrin" ? "D:\\Mine\\Kestrin" : "C:\\Quillfen\\" + labels[row];
            EXPECT_EQ(form.OptionsGrid()->item(row, FolderColumn)->text(), expected);
        }
        QComboBox* frequency = form.Frame()->UpdateCheckFrequencySelection();
        QStringList items;
        for (int i = 0; i < frequency->count(); ++i) items << frequency->itemText(i);
        EXPECT_EQ(items, QStringList({"Always", "Every Day", "Every Week", "Every Month", "Never"}));
        // The stored frequency is the position in the list: the fixture's 1 selects "Every Day".
        EXPECT_EQ(frequency->currentIndex(), 1);
        // isVisible is also false for a child of a window that is not shown, so this check means
        // something only while the dialog is up.
        EXPECT_FALSE(form.Frame()->DatabasesPath()->isVisible());
        bool linkFound = false;
        for (const QLabel* label : form.findChildren<QLabel*>())
            linkFound = linkFound || label->text() == "All products can be downloaded from the <a "
                                                      "href=\"https://www.quillfen.example/downloads\">Quillfen website</a>";
        EXPECT_TRUE(linkFound);
        form.CancelButton()->click();
    });
}

TEST_F(OptionsDialog, EntriesAreWrittenOnlyWhenOkIsPressed) {
    InstallAll();
    // Read after InstallAll and before the dialog opens, so that a difference can only come from
    // the dialog.
    const std::string before = SettingsFile();
    bool closed = false;
    ShowOptions([&](Gui::TSettingsForm& form) {
        EnterInstalledFolders(form);
        form.DefaultProjectFolder()->setText("D:\\Surveys");
        form.Frame()->UpdateCheckFrequencySelection()->setCurrentIndex(4);
        // Every entry has been made by now but OK has not been pressed, so the file must still be
        // unchanged.
        EXPECT_EQ(SettingsFile(), before);
        form.OKButton()->click();
        closed = !form.isVisible();
    });

    EXPECT_TRUE(closed);
    // The entered folders hold their executables and D:\Surveys exists, so OK had nothing to ask.
    EXPECT_TRUE(messages.Messages().empty());
    const App::Settings stored;
    EXPECT_EQ(stored.ProgramFolder(App::ptLumbra), InstalledFolder("Lumbra"));
    EXPECT_EQ(stored.ProgramFolder(App::ptHollin), InstalledFolder("Hollin"));
    EXPECT_EQ(stored.DefaultProjectPath(), "D:\\Surveys");
    EXPECT_EQ(stored.UpdateCheckFrequency(), 4);
}

TEST_F(OptionsDialog, RefusedQuestionKeepsTheDialogOpenAndCancelWritesNothingMore) {
    const std::string before = SettingsFile();
    // Nothing is installed here, so OK asks about the folders one after another. Two are accepted
    // and the third, Kestrin in row 2, is refused. Exactly three messages means that the four rows
    // after it were not asked about.
    messages.Answer(App::idYes);
    messages.Answer(App::idYes);
    messages.Answer(App::idNo);
    bool openAfterOk = false;
    ShowOptions([&](Gui::TSettingsForm& form) {
        form.Frame()->UpdateCheckFrequencySelection()->setCurrentIndex(0);
        form.OKButton()->click();
        openAfterOk = form.isVisible();
        form.CancelButton()->click();
    });

    EXPECT_TRUE(openAfterOk);
    ASSERT_EQ(messages.Messages().size(), 3u);
    EXPECT_EQ(messages.Messages()[2].text, "Kestrin.exe not found in C:\\Quillfen\\Kestrin.\nUse directory anyway?");
    // Neither the two accepted folders nor the changed frequency may have been written before the
    // refusal.
    EXPECT_EQ(SettingsFile(), before);
}

TEST_F(OptionsDialog, CancelAndTheCloseBoxWriteNothing) {
    InstallAll();
    const std::string before = SettingsFile();
    const std::function<void(Gui::TSettingsForm&)> closers[] = {
        [](Gui::TSettingsForm& form) { form.CancelButton()->click(); },
        [](Gui::TSettingsForm& form) { form.close(); },
    };
    // The entries are valid ones that OK would store, so an unchanged file is due to the way the
    // dialog was closed. Both rounds compare with the same text, since the first must not write
    // either.
    for (const auto& close : closers) {
        ShowOptions([&](Gui::TSettingsForm& form) {
            EnterInstalledFolders(form);
            form.DefaultProjectFolder()->setText("D:\\Surveys");
            close(form);
        });
        EXPECT_EQ(SettingsFile(), before);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(OptionsDialog, FolderBeingTypedCountsWhenOkIsPressed) {
    InstallAll();
    messages.Answer(App::idYes);
    ShowOptions([](Gui::TSettingsForm& form) {
        EnterInstalledFolders(form);
        form.DefaultProjectFolder()->setText("D:\\Surveys");
        QTableWidget* grid = form.OptionsGrid();
        grid->setCurrentCell(0, FolderColumn);
        grid->editItem(grid->item(0, FolderColumn));
        auto* editor = grid->findChild<Gui::PathBrowseEdit*>();
        ASSERT_NE(editor, nullptr);
        // The text is now in the open editor and not yet in the cell. click() does not move the
        // focus, so the editor is not left first, and OK itself has to take over what was typed.
        editor->lineEdit()->setText("D:\\Typed");
        form.OKButton()->click();
        // If OK left the dialog open, cancelling lets ShowOptions return and the checks below
        // report the failure.
        if (form.isVisible()) form.CancelButton()->click();
    });

    // Only D:\Typed lacks its executable, so there is one question, and the scripted Yes lets the
    // folder be stored.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Tessaly.exe not found in D:\\Typed.\nUse directory anyway?");
    EXPECT_EQ(App::Settings().ProgramFolder(App::ptTessaly), "D:\\Typed");
}

TEST_F(OptionsDialog, BrowseButtonOfACellPicksTheFolderFromTheCellsFolder) {
    InstallAll();
    QString caption, startShown, cellAfterChoice, cellAfterCancel;
    ShowOptions([&](Gui::TSettingsForm& form) {
        EnterInstalledFolders(form);
        QTableWidget* grid = form.OptionsGrid();
        grid->setCurrentCell(3, FolderColumn);
        grid->editItem(grid->item(3, FolderColumn));
        auto* editor = grid->findChild<Gui::PathBrowseEdit*>();
        ASSERT_NE(editor, nullptr);

        // The folder dialog is modal too and runs inside the click on the browse button, so its
        // callback must be in place before that click.
        Testing::WhenModalDialogShows([&](QWidget* folders) {
            caption = folders->windowTitle();
            startShown = folders->findChild<QLineEdit*>()->text();
            folders->findChild<QLineEdit*>()->setText("D:\\Programs\\Lumbra 2");
            folders->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        editor->browseButton()->click();
        cellAfterChoice = editor->text();

        // The second round closes the folder dialog without a choice. The cell must keep the first
        // round's choice, not fall back to D:\Programs\Lumbra.
        Testing::WhenModalDialogShows([](QWidget* folders) { folders->close(); });
        editor->browseButton()->click();
        cellAfterCancel = editor->text();
        form.CancelButton()->click();
    });

    EXPECT_EQ(caption, "Select Folder");
    EXPECT_EQ(startShown, "D:\\Programs\\Lumbra");
    EXPECT_EQ(cellAfterChoice, "D:\\Programs\\Lumbra 2");
    EXPECT_EQ(cellAfterCancel, "D:\\Programs\\Lumbra 2");
}

TEST_F(OptionsDialog, CancellingTheFolderDialogOnAMissingFolderLeavesTheCellAlone) {
    // Only the upper folder exists. From D:\Programs\Gone\Kestrin the folder dialog must go up two
    // levels to find a place to start, while the cell keeps its own text.
    Platform::CreateFolders("D:\\Programs");
    QString startShown, cellAfterCancel;
    ShowOptions([&](Gui::TSettingsForm& form) {
        QTableWidget* grid = form.OptionsGrid();
        grid->item(2, FolderColumn)->setText("D:\\Programs\\Gone\\Kestrin");
        grid->setCurrentCell(2, FolderColumn);
        grid->editItem(grid->item(2, FolderColumn));
        auto* editor = grid->findChild<Gui::PathBrowseEdit*>();
        // Cancels before leaving, because ShowOptions returns only when the dialog is closed.
        if (!editor) {
            ADD_FAILURE() << "no folder editor";
            form.CancelButton()->click();
            return;
        }
        Testing::WhenModalDialogShows([&](QWidget* folders) {
            startShown = folders->findChild<QLineEdit*>()->text();
            folders->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        editor->browseButton()->click();
        cellAfterCancel = editor->text();
        form.CancelButton()->click();
    });
    EXPECT_EQ(startShown, "D:\\Programs") << "the nearest folder that exists";
    EXPECT_EQ(cellAfterCancel, "D:\\Programs\\Gone\\Kestrin");
}

TEST_F(OptionsDialog, TheFirstClickOnAFolderCellShowsItsBrowseButton) {
    ShowOptions([](Gui::TSettingsForm& form) {
        QTableWidget* grid = form.OptionsGrid();
        const QRect cell = grid->visualItemRect(grid->item(4, FolderColumn));
        // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
        // coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        auto* editor = qobject_cast<Gui::PathBrowseEdit*>(grid->indexWidget(grid->model()->index(4, FolderColumn)));
        EXPECT_NE(editor, nullptr) << "one click opens the cell";
        if (editor) {
            EXPECT_TRUE(editor->browseButton()->isVisible());
        }
        form.CancelButton()->click();
    });
}

// Each part as high as what it holds: the default project folder's edit
// directly above the program folders, the grid ending with its last row.
TEST_F(OptionsDialog, NoBlankBandUnderTheDefaultFolderAndNoEmptyStripUnderTheLastRow) {
    ShowOptions([](Gui::TSettingsForm& form) {
        QTableWidget* grid = form.OptionsGrid();
        // The height of all the rows together; the viewport may be at most one pixel higher.
        const int rows = grid->verticalHeader()->length();
        EXPECT_LE(grid->viewport()->height() - rows, 1);
        QWidget* projectPanel = form.DefaultProjectFolder()->parentWidget();
        EXPECT_LE(projectPanel->height(), projectPanel->sizeHint().height());
        // The edit and the grid are mapped to the form because positions within different parents
        // cannot be compared. With an edit 20 pixels high, the gap must stay under 60.
        const int editBottom = form.DefaultProjectFolder()->mapTo(&form, QPoint(0, form.DefaultProjectFolder()->height())).y();
        const int gridTop = grid->mapTo(&form, QPoint(0, 0)).y();
        EXPECT_LT(gridTop - editBottom, 3 * form.DefaultProjectFolder()->height())
            << "only the margins and the \"Program Folders:\" label between them";
        form.CancelButton()->click();
    });
}

}  // namespace
