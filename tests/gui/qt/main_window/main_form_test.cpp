// The main window driven as a person drives it: pages, cells, ticks, the type
// list, the browse buttons, the layouts, closing and the project commands.

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "app/project/project_manager.h"
#include "gui/qt/main_window/launch_panel.h"
#include "gui/qt/options/path_browse_edit.h"
#include "main_form_window.h"
#include "platform/file_system.h"

namespace {

using Testing::ChooseFile;
using Testing::MainWindowTest;
using Strings = std::vector<std::string>;

// Works the main window with mouse and key events and checks what the grid, tree, title, messages
// and files show afterwards. Rows are counted within the page shown, so a test selects the page
// before it touches a cell. Answers to questions are queued, and handlers for modal dialogs set
// up, before the action that brings them up, because that action returns only once the question or
// dialog is done. Values are often checked on another page or in a file, which shows that an edit
// reached the project and not just the cell. This text is compared whole with the question asked
// on closing.
constexpr const char* SaveNowQuestion = "Current project has been changed, would you like to save it now?";

class MainWindow : public MainWindowTest {
protected:
    // Clicks the type cell, which opens the list at once, and chooses name in it.
    void ChooseProjectType(const QString& name) {
        ClickCell(1);
        // indexWidget() gives the editor open on a cell, or null when there is none, and the tests
        // use it to tell whether a cell is being edited.
        auto* list = qobject_cast<QComboBox*>(Grid().indexWidget(ValueIndex(1)));
        // A fatal assertion leaves this helper only; the test that called it carries on.
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->view()->isVisible()) << "the list opens on the first click";
        // findText() gives -1 for a name that is not in the list, and the index is then invalid,
        // so callers pass the name exactly as the list shows it.
        list->view()->setCurrentIndex(list->model()->index(list->findText(name), 0));
        // Setting the current index only marks the line; Return makes the choice.
        QTest::keyClick(list->view(), Qt::Key_Return);
        EXPECT_EQ(Grid().indexWidget(ValueIndex(1)), nullptr) << "choosing closes the list";
    }

    std::string Status() const { return form->StatusText()->text().toStdString(); }
    QPushButton* LayoutButton() const { return form->LaunchButtons()->LayoutButton(); }
};

TEST_F(MainWindow, FirstStartShowsTheApplicationTitleAndTheDefaultProject) {
    Open();
    EXPECT_EQ(Testing::ShownTitle(*form), "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(Status(), "Project: default") << "the same form as on every later start";
    EXPECT_EQ(LayoutButton()->text(), "<< Hide Options");
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_EQ(Labels(), (QStringList{"Project name", "Project type", "Project folder"}));
    EXPECT_EQ(Value(0), "default");
    EXPECT_EQ(Value(1), "SPECTRA/ORCA");
    // Indexed by page number; the first entry stands for the project node, which the loop leaves
    // out.
    const bool ticked[] = {false, true, true, false, true, true, false};
    for (int page = 1; page < 7; ++page) EXPECT_EQ(Tree().IsTicked(page), ticked[page]) << "page " << page;
}

TEST_F(MainWindow, ShowViewReturnsWhenTheWindowHasClosed) {
    // Built by hand instead of with Open(), because the test is about ShowView() itself, which
    // does not return while the window is open.
    form = std::make_unique<Gui::TMainForm>();
    Gui::CreateMainFormController(*form);
    // A timer of zero fires once ShowView() runs its event loop, so the window is closed from
    // inside the call being tested. With the form as context, the timer's function is dropped if
    // the form goes first.
    QTimer::singleShot(0, form.get(), [this] {
        EXPECT_TRUE(form->isVisible());
        form->close();
    });
    form->ShowView();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, TheLayoutButtonSwitchesToTheSlimViewAndBack) {
    Open();
    // Measured before the first click, since the way back has to end at this width.
    const int fullWidth = form->width();
    QTest::mouseClick(LayoutButton(), Qt::LeftButton);
    EXPECT_TRUE(form->IsSlimView());
    EXPECT_TRUE(Testing::ShowsNoTitle(*form));
    EXPECT_EQ(Status(), "default");
    EXPECT_EQ(LayoutButton()->text(), ">> Show Options");
    EXPECT_EQ(form->width(), Gui::LaunchPanel::DesignWidth + Gui::TMainForm::SlimMargin);
    EXPECT_FALSE(Grid().isVisible());

    QTest::mouseClick(LayoutButton(), Qt::LeftButton);
    EXPECT_FALSE(form->IsSlimView());
    EXPECT_EQ(Testing::ShownTitle(*form), "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(Status(), "Project: default");
    EXPECT_EQ(LayoutButton()->text(), "<< Hide Options");
    EXPECT_EQ(form->width(), fullWidth);
    EXPECT_TRUE(Grid().isVisible());
}

TEST_F(MainWindow, SelectingANodeShowsItsPage) {
    Open();
    // Page 3 is unticked in the default project and so shows a single line. Page 0 comes last, to
    // show that the project page returns after the others.
    const struct {
        int page;
        QStringList labels;
    } pages[] = {
        {1, {"P2 folder", "Database folder", "Output folder", "Reports folder", "Acoustic output folder",
             "SPS line number from line name: start", "SPS line number from line name: length"}},
        {2, {"Project folder", "Sequence no. from line name - start column", "Sequence no. from line name - length",
             "Sequence no. from line name - from right"}},
        {3, {"< not in use >"}},
        {5, {"SegY folder", "Output folder"}},
        {0, {"Project name", "Project type", "Project folder"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        SelectPage(p.page);
        EXPECT_EQ(form->CurrentPage(), p.page);
        EXPECT_EQ(Labels(), p.labels);
    }
    SelectPage(App::ptOrvello);
    EXPECT_EQ(Value(1), "3");
    EXPECT_TRUE(Checked(3));
}

TEST_F(MainWindow, LeavingAChangedProjectFolderFillsTheDerivedFoldersAtOnce) {
    Open();
    // Row 2 is the project folder; the pages below take their folders from it, so D:\Survey gives
    // D:\Survey\P2 and D:\Survey\P1.
    TypeIntoCell(2, "D:\\Survey");
    EXPECT_EQ(Value(2), "D:\\Survey");
    SelectPage(App::ptTessaly);
    EXPECT_EQ(Value(0), "D:\\Survey\\P2");
    EXPECT_EQ(Value(2), "D:\\Survey\\P1");
    SelectPage(App::ptKestrin);
    EXPECT_EQ(Value(5), "D:\\Survey\\Scan Reports\\scan_report.txt");
    // The status line shows the project's name, which a new folder does not change.
    EXPECT_EQ(Status(), "Project: default");
}

// A line break or a tab in a value would start lines of its own in the project file.
TEST_F(MainWindow, AControlCharacterCannotBePastedIntoATextOrAPathCell) {
    Open();
    const std::pair<int, QString> cells[] = {{0, "North"}, {2, "D:\\North"}};  // Name, a text; Folder, a path
    for (const auto& [row, value] : cells) {
        TypeIntoCell(row, value);
        // A paste with a control character is refused whole, not stripped: North followed by a
        // line feed and Sea must stay North and not become NorthSea.
        const std::pair<const char*, QString> pastes[] = {
            {"a line feed", "\nSea"}, {"CR LF", "\r\nSea"}, {"a tab", "\tSea"}, {"a carriage return", "Sea\r"}};
        for (const auto& [name, pasted] : pastes) {
            SCOPED_TRACE(value.toStdString() + " with " + name);
            QWidget* editor = OpenEditor(row);
            auto* path = qobject_cast<Gui::PathBrowseEdit*>(editor);
            // A path cell wraps its line edit together with a browse button, while a text cell's
            // editor is the line edit itself.
            auto* typing = path ? path->lineEdit() : qobject_cast<QLineEdit*>(editor);
            ASSERT_NE(typing, nullptr);
            // End drops any selection and puts the caret last, so a paste that got through would
            // add to the value instead of replacing it.
            QTest::keyClick(typing, Qt::Key_End);
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(typing, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(typing->text(), value);
            // Leaving the cell hands the text to the project, so the next line checks the stored
            // value and not just the editor.
            QTest::keyClick(typing, Qt::Key_Tab);
            EXPECT_EQ(Value(row), value.toStdString());
        }
    }
}

TEST_F(MainWindow, UntickingTheShownProgramLeavesOnlyNotInUseAndTickingBringsItsValuesBack) {
    Open();
    SelectPage(App::ptTessaly);
    // A value of its own, not one derived from the project folder, so that filling in the defaults
    // again could not pass for bringing it back.
    TypeIntoCell(0, "D:\\Own P2");
    TurnOverTickOfSelectedNode();
    EXPECT_FALSE(Tree().IsTicked(App::ptTessaly));
    EXPECT_EQ(Labels(), QStringList{"< not in use >"});
    EXPECT_EQ(Value(0), "");
    EXPECT_EQ(form->CurrentPage(), App::ptTessaly);

    TurnOverTickOfSelectedNode();
    EXPECT_TRUE(Tree().IsTicked(App::ptTessaly));
    // Seven is the number of rows the Tessaly page has when it is ticked.
    EXPECT_EQ(Labels().size(), 7);
    EXPECT_EQ(Value(0), "D:\\Own P2");
}

TEST_F(MainWindow, AReceiverSystemTicksLumbraAndAnyOtherSystemUnticksIt) {
    Open();
    // Set before the type is chosen, so that the acoustic folder checked below has a project
    // folder to be derived from.
    TypeIntoCell(2, "D:\\Nodes");
    ChooseProjectType("GATOR OBS RECEIVER");
    EXPECT_EQ(Value(1), "GATOR OBS RECEIVER");
    EXPECT_TRUE(Tree().IsTicked(App::ptLumbra));
    SelectPage(App::ptLumbra);
    EXPECT_EQ(Value(3), "D:\\Nodes\\Acoustic Data");

    // The type cell is on the project page, and ChooseProjectType() clicks row 1 of whatever page
    // is shown.
    SelectPage(0);
    ChooseProjectType("NAVIPAC");
    EXPECT_FALSE(Tree().IsTicked(App::ptLumbra));
}

TEST_F(MainWindow, EveryLabelOfEveryPageShowsWhole) {
    // Without fonts every character is drawn as a wide box and nothing fits;
    // Qt's offscreen platform on Windows takes its fonts from QT_QPA_FONTDIR.
    ASSERT_FALSE(QFontDatabase::families().isEmpty()) << "the platform offers no fonts";
    Open();
    for (int page = 0; page < 7; ++page) {
        SelectPage(page);
        // An unticked program shows just the line that it is not in use, so it is ticked to bring
        // out its real labels.
        if (page > 0 && !Tree().IsTicked(page)) TurnOverTickOfSelectedNode();
        for (int row = 0; row < Cells().rowCount(); ++row) {
            const QModelIndex label = Cells().index(row, Gui::OptionGridModel::LabelColumn);
            SCOPED_TRACE(label.data().toString().toStdString());
            // The size hint is the width the text needs and the visual rectangle the width it
            // gets; a wider hint means a label cut short.
            EXPECT_LE(Grid().sizeHintForIndex(label).width(), Grid().visualRect(label).width());
        }
    }
}

TEST_F(MainWindow, ALabelCutShortShowsItsWholeTextAsToolTip) {
    Open();
    form->resize(650, form->height());
    SelectPage(App::ptTessaly);
    // Sends the help event that a resting pointer would cause, so the test need not move the
    // pointer or wait for the tooltip delay.
    const auto toolTipOf = [this](int row) {
        const QRect cell = Grid().visualRect(Cells().index(row, Gui::OptionGridModel::LabelColumn));
        QHelpEvent help(QEvent::ToolTip, cell.center(), Grid().viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(Grid().viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QModelIndex cut = Cells().index(5, Gui::OptionGridModel::LabelColumn);
    // Makes sure that the narrow window really cuts this label; otherwise the tooltip check below
    // would be about a label shown whole.
    ASSERT_GT(Grid().sizeHintForIndex(cut).width(), Grid().visualRect(cut).width()) << "the label is cut";
    // Row 0 is asked first, because the tooltip of row 5 would still be visible and be taken for
    // its own.
    EXPECT_EQ(toolTipOf(0), "") << "a label shown whole has none";
    EXPECT_EQ(toolTipOf(5), "SPS line number from line name: start");
    // The tooltip goes a moment after hideText(), so the wait keeps it from being seen by the next
    // test.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

TEST_F(MainWindow, AtItsNarrowestTheWindowKeepsBothColumnsAndACutValueShowsWhole) {
    Open();
    // A width of 1 is less than the window allows, so it stops at its minimum width.
    form->resize(1, form->height());
    // Lets the layout and the column widths follow the new size before they are measured.
    QApplication::processEvents();
    EXPECT_GT(form->width(), 1) << "the window has a minimum width";
    // A cell's rectangle can reach past the visible part of the grid, so both cells are cut to the
    // viewport before their widths count.
    const QRect shown = Grid().viewport()->rect();
    const QRect label = shown.intersected(Grid().visualRect(Cells().index(0, Gui::OptionGridModel::LabelColumn)));
    const QRect value = shown.intersected(Grid().visualRect(ValueIndex(0)));
    // With the grid shown, a column 200 pixels wide gives a rectangle of 199, and adding 1 makes
    // up for the line.
    const int gridLine = Grid().showGrid() ? 1 : 0;  // a cell's rectangle leaves it out
    EXPECT_GE(label.width() + gridLine, Gui::OptionGridView::LabelColumnWidth);
    EXPECT_GE(value.width() + gridLine, Gui::OptionGridView::MinimumValueWidth - Gui::OptionGridView::ColumnMargin)
        << "the part of the value column that shows";

    // Typed into the project name in row 0; what matters is its length, not that it is a folder.
    const QString folder = "D:\\Surveys\\A folder name long enough not to fit in the value column at all";
    TypeIntoCell(0, folder);
    const QRect cell = Grid().visualRect(ValueIndex(0));
    QHelpEvent help(QEvent::ToolTip, cell.center(), Grid().viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(Grid().viewport(), &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), folder);
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

TEST_F(MainWindow, ANumberCellTakesDigitsOnlySoItsValueIsWhatWasTyped) {
    Open();
    SelectPage(App::ptOrvello);
    // The cases run in this order on one cell: twelve leaves 12 only because the case before it
    // put 12 there.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {" 12 ", "12"},
        {"twelve", "12"},  // nothing typed: the number stays
        {"1x2y3", "123"},
        {"-7", "7"},
        {"12345678901", "123456789"},  // no more digits than a whole number holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeIntoCell(1, c.typed);
        EXPECT_EQ(Value(1), c.shown);
    }
    // Without this a cell that already held 0 would pass the check below, even if emptying it did
    // nothing.
    ASSERT_NE(Value(2), "0");
    OpenEditor(2);
    // The keys go to the widget with the focus, which is the open editor and not the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Value(2), "0") << "an emptied number is 0";
}

TEST_F(MainWindow, ACheckBoxCellTurnsOverWithAClickOrSpace) {
    Open();
    SelectPage(App::ptOrvello);
    ASSERT_TRUE(Checked(3));
    ClickCell(3);
    EXPECT_FALSE(Checked(3));
    // The click made this cell current and opened no editor, so the grid itself takes the key.
    QTest::keyClick(&Grid(), Qt::Key_Space);
    EXPECT_TRUE(Checked(3));
}

TEST_F(MainWindow, TheFolderButtonEntersTheChosenFolder) {
    Open();
    auto* editor = qobject_cast<Gui::PathBrowseEdit*>(OpenEditor(2));
    ASSERT_NE(editor, nullptr);
    std::string caption;
    // Set up before the click, because the click does not return until the dialog has closed; for
    // the same reason the handler can safely fill a local variable.
    Testing::WhenModalDialogShows([&caption](QWidget* dialog) {
        caption = dialog->windowTitle().toStdString();
        dialog->findChild<QLineEdit*>()->setText("D:\\Chosen");
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
    EXPECT_EQ(caption, "Select Folder");
    EXPECT_EQ(Value(2), "D:\\Chosen");
    // No key has left the cell since the dialog closed, so the derived folder here shows that
    // choosing alone passes the value on.
    SelectPage(App::ptDraymor);
    EXPECT_EQ(Value(0), "D:\\Chosen\\SEGY") << "the chosen folder reached the project";
}

TEST_F(MainWindow, APathCellShowsItsBrowseButtonAsSoonAsItIsCurrent) {
    Open();
    // Row 0 is plain text and row 2 a path, so the two clicks show both behaviours on one page.
    ClickCell(0);
    EXPECT_EQ(Grid().indexWidget(ValueIndex(0)), nullptr) << "a text cell opens only when asked";
    ClickCell(2);
    auto* folder = qobject_cast<Gui::PathBrowseEdit*>(Grid().indexWidget(ValueIndex(2)));
    ASSERT_NE(folder, nullptr) << "one click on the project folder";
    EXPECT_TRUE(folder->browseButton()->isVisible());

    SelectPage(App::ptKestrin);
    ClickCell(3);
    // Sent to whatever holds the focus, because a path cell opens its editor on becoming current;
    // two tabs lead from row 3 to row 5.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Grid().currentIndex(), ValueIndex(5));
    auto* file = qobject_cast<Gui::PathBrowseEdit*>(Grid().indexWidget(ValueIndex(5)));
    ASSERT_NE(file, nullptr) << "tabbing onto the scan report file";
    EXPECT_TRUE(file->browseButton()->isVisible());
}

// The dialog starts at the nearest folder that exists, but a Cancel (button,
// Escape or close box) changes neither the cell nor the project.
TEST_F(MainWindow, CancellingTheFolderDialogOnAMissingFolderChangesNothing) {
    // The nearest existing folder above D:\Data\Missing\Deeper is then D:\Data, where the dialog
    // has to start.
    Platform::CreateFolders("D:\\Data");
    Open();
    SelectPage(App::ptDraymor);
    TypeIntoCell(0, "D:\\Data\\Missing\\Deeper");
    // Saving clears the unsaved mark, so a mark found after a cancel can come only from the
    // dialog.
    form->SaveProjectAction()->trigger();
    const std::function<void(QWidget*)> cancels[] = {
        [](QWidget* dialog) { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); },
        [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [](QWidget* dialog) { dialog->close(); },
    };
    for (const auto& cancel : cancels) {
        // Opened anew for each way of cancelling, as the Tab at the end of a round leaves the
        // cell.
        auto* editor = qobject_cast<Gui::PathBrowseEdit*>(OpenEditor(0));
        ASSERT_NE(editor, nullptr);
        QString start;
        Testing::WhenModalDialogShows([&](QWidget* dialog) {
            // Read before the dialog is cancelled, while it still shows where it started.
            start = dialog->findChild<QLineEdit*>()->text();
            cancel(dialog);
        });
        QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
        // Leaves the cell, so that a folder wrongly entered by the dialog would be passed on to
        // the project before the checks.
        QTest::keyClick(&Grid(), Qt::Key_Tab);
        EXPECT_EQ(start, "D:\\Data");
        EXPECT_EQ(Value(0), "D:\\Data\\Missing\\Deeper");
        EXPECT_FALSE(form->isWindowModified());
    }
}

TEST_F(MainWindow, TheFileButtonEntersTheChosenFileAndCancelKeepsTheCell) {
    sandbox.WriteFile("D:\\Reports\\scan.txt", "");
    Open();
    SelectPage(App::ptKestrin);
    const std::string before = Value(5);
    auto* editor = qobject_cast<Gui::PathBrowseEdit*>(OpenEditor(5));
    ASSERT_NE(editor, nullptr);
    // Closes the dialog as a cancel does, without choosing a file.
    Testing::WhenModalDialogShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
    EXPECT_EQ(Value(5), before);

    Testing::WhenModalDialogShows([](QWidget* dialog) { ChooseFile(dialog, "D:\\Reports\\scan.txt"); });
    // Uses the same editor again, so cancelling must have left it open.
    QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
    EXPECT_EQ(Value(5), "D:\\Reports\\scan.txt");
}

TEST_F(MainWindow, TabEnterAndF2MoveThroughAndOpenTheValueCells) {
    Open();
    SelectPage(App::ptTessaly);
    ClickCell(0);
    QTest::keyClick(&Grid(), Qt::Key_Tab);
    EXPECT_EQ(Grid().currentIndex(), ValueIndex(1));
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_NE(Grid().indexWidget(ValueIndex(1)), nullptr) << "Enter opens the editor";
    // While an editor is open it has the focus and takes Escape; once it has closed, the keys are
    // sent to the grid again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Grid().indexWidget(ValueIndex(1)), nullptr);
    QTest::keyClick(&Grid(), Qt::Key_Backtab);
    EXPECT_EQ(Grid().currentIndex(), ValueIndex(0));
    QTest::keyClick(&Grid(), Qt::Key_F2);
    EXPECT_NE(Grid().indexWidget(ValueIndex(0)), nullptr) << "F2 opens the editor";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Grid().currentIndex().row(), 1) << "Tab leaves the editor for the next row";
}

TEST_F(MainWindow, ShowingPagesIsNoChangeSoClosingAsksNothing) {
    Open();
    // Goes through all the pages and ends on the project page, whose folder cell is used next.
    for (int page : {1, 2, 3, 4, 5, 6, 0}) SelectPage(page);
    ClickCell(2);
    // The editor is opened and left without typing: handing back the same value must not count as
    // a change.
    QTest::keyClick(&Grid(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MainWindow, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindowOpen) {
    const std::string changedFile = App::ProjectManager().ProjectFilePath("Changed");
    // Yes comes last because the file it saves stays there and would spoil the check that the
    // other two answers save nothing.
    const struct {
        int answer;
        bool closes;
        bool saved;
    } cases[] = {{App::idCancel, false, false}, {App::idNo, true, false}, {App::idYes, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Open();
        TypeIntoCell(0, "Changed");
        // Queued before Close(), which asks its question and takes the answer during the call.
        messages.Answer(c.answer);
        EXPECT_EQ(Close(), c.closes);
        ASSERT_FALSE(messages.Messages().empty());
        // The messages of all rounds are kept in one list, so the newest is the one from this
        // Close().
        EXPECT_EQ(messages.Messages().back().text, SaveNowQuestion);
        EXPECT_EQ(messages.Messages().back().buttons, App::mbYesNoCancel);
        EXPECT_EQ(Platform::FileExists(changedFile), c.saved);
        // After Cancel the window is still open with its change, so it is closed with No before
        // the next round opens another.
        if (!c.closes) {
            messages.Answer(App::idNo);
            EXPECT_TRUE(Close());
        }
    }
}

TEST_F(MainWindow, TheTitleMarksUnsavedChangesUntilTheProjectIsSaved) {
    const QString title = "Quillfen - Corvane - " CORVANE_TEST_VERSION;
    Open();
    for (int page : {1, 2, 0}) SelectPage(page);
    EXPECT_EQ(Testing::ShownTitle(*form), title) << "showing pages changes nothing";
    TypeIntoCell(0, "Marked");
    EXPECT_EQ(Testing::ShownTitle(*form), title + "*");
    form->SaveProjectAction()->trigger();
    EXPECT_EQ(Testing::ShownTitle(*form), title);
    // No answer is queued: the project was saved just before, so there is nothing to ask about.
    form->NewProjectAction()->trigger();
    EXPECT_EQ(Testing::ShownTitle(*form), title + "*") << "a new project is not saved yet";
}

TEST_F(MainWindow, SaveTakesTheValueStillBeingTyped) {
    Open();
    OpenEditor(0);
    // Kept while the editor is open, so that both the text and Ctrl+S go to it and nothing commits
    // the value before the save.
    QWidget* typing = QApplication::focusWidget();
    QTest::keyClicks(typing, "Typed");
    QTest::keyClick(typing, Qt::Key_S, Qt::ControlModifier);
    // The file is called Typed and not defaultTyped, because typing replaces the old name, and the
    // save has to take that text from the open editor first.
    EXPECT_TRUE(Platform::FileExists(App::ProjectManager().ProjectFilePath("Typed")));
    EXPECT_EQ(form->RecentMenu().GetRecentList().front(), App::ProjectManager().ProjectFilePath("Typed"));
}

TEST_F(MainWindow, CreateProjectFilesWritesTheTickedProgramsFilesAndRemembersTheProject) {
    Open();
    TypeIntoCell(0, "Gulf");
    TypeIntoCell(2, "D:\\Gulf");
    QTest::mouseClick(form->CreateProjectButton(), Qt::LeftButton);

    App::ProjectParms project;
    // Holds the name, type and folder as entered above, since the path of a program's file is
    // worked out from the project.
    project.Details = {"Gulf", 0, "D:\\Gulf"};
    const App::ProjectManager manager;
    EXPECT_TRUE(Platform::FileExists(manager.ProgramFilePath(App::ptDraymor, project, ProgramFolder(App::ptDraymor))));
    // Wenlow is unticked in the default project, so no file may be written for it.
    EXPECT_FALSE(Platform::FileExists(manager.ProgramFilePath(App::ptWenlow, project, ProgramFolder(App::ptWenlow))));
    EXPECT_TRUE(Platform::FolderExists("D:\\Gulf\\SEGY"));
    EXPECT_EQ(form->RecentMenu().GetRecentList().front(), manager.ProjectFilePath("Gulf"));
    EXPECT_TRUE(Close()) << "the project was saved";
}

// Create Project Files saves the project first; the title shows it saved
// while the questions and reports of the files follow.
TEST_F(MainWindow, TheUnsavedMarkerGoesAsSoonAsCreateProjectFilesHasSaved) {
    class TitleAtEachMessage : public App::MessagePresenter {
    public:
        // Takes over as the message presenter from here until it is destroyed, so messages during
        // Create Project Files come to Present() below.
        explicit TitleAtEachMessage(const QWidget& window) : window_(window) { App::SetMessagePresenter(this); }
        ~TitleAtEachMessage() override { App::SetMessagePresenter(nullptr); }
        int Present(App::MessageKind, const std::string&, int, const std::string&) override {
            // Notes whether the window is marked unsaved at the very moment of the message;
            // looking after the command would miss a mark that goes too late.
            marked.push_back(window_.isWindowModified());
            return App::idYes;
        }
        std::vector<bool> marked;

    private:
        const QWidget& window_;
    };
    Open();
    TypeIntoCell(0, "Gulf");
    TypeIntoCell(2, "D:\\Gulf");
    // Makes sure that there is a mark to lose before the files are created.
    ASSERT_TRUE(form->isWindowModified());
    App::ProjectParms project;
    project.Details = {"Gulf", 0, "D:\\Gulf"};
    // A Draymor file that is already there brings up the overwrite question, so at least one
    // message comes while the command runs.
    sandbox.WriteFile(App::ProjectManager().ProgramFilePath(App::ptDraymor, project, ProgramFolder(App::ptDraymor)), "[General]\r\n");
    const TitleAtEachMessage titles(*form);
    QTest::mouseClick(form->CreateProjectButton(), Qt::LeftButton);
    // Without a message the loop below would check nothing and still pass.
    ASSERT_FALSE(titles.marked.empty());
    for (bool marked : titles.marked) EXPECT_FALSE(marked);
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(MainWindow, TheOverwriteQuestionCarriesTheChangesAsDetails) {
    Open();
    TypeIntoCell(0, "Gulf");
    TypeIntoCell(2, "D:\\Gulf");
    App::ProjectParms project;
    project.Details = {"Gulf", 0, "D:\\Gulf"};
    const std::string draymor = App::ProjectManager().ProgramFilePath(App::ptDraymor, project, ProgramFolder(App::ptDraymor));
    // Differs from what the project would write, so the question has changes to list.
    sandbox.WriteFile(draymor, "[General]\r\nExportFile=D:\\Old\r\n");
    messages.Answer(App::idNo);
    QTest::mouseClick(form->CreateProjectButton(), Qt::LeftButton);

    // Looked up by its buttons, because other messages may come before or after the question.
    const auto asked = std::find_if(messages.Messages().begin(), messages.Messages().end(),
                                    [](const Testing::RecordedMessage& m) { return m.buttons == App::mbYesNo; });
    ASSERT_NE(asked, messages.Messages().end());
    EXPECT_EQ(asked->text, "Draymor project file already exists:\n\n    " + draymor + "\n\nDo you want to overwrite it?");
    EXPECT_NE(asked->details.find("\n[General]\n"), std::string::npos) << asked->details;
    // The answer was No, so the file must still hold exactly what was put there.
    EXPECT_EQ(sandbox.ReadFile(draymor), "[General]\r\nExportFile=D:\\Old\r\n");
}

TEST_F(MainWindow, RestorePreviousProjectFilesIsAProjectMenuItem) {
    Open();
    ASSERT_EQ(form->RestoreProjectFilesAction()->text(), "Restore Previous Project Files");
    form->RestoreProjectFilesAction()->trigger();
    // Fatal, because the next line reads the first message, which has to exist.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no previous project files to restore.");
}

TEST_F(MainWindow, CreatingWhileAnUntickedPageIsShownKeepsThatProgramsValues) {
    Open();
    // The folder and the receiver type tick Lumbra and fill its folders, so there are values that
    // could be lost.
    TypeIntoCell(2, "D:\\Nodes");
    ChooseProjectType("GATOR OBS RECEIVER");
    SelectPage(App::ptLumbra);
    Strings before;
    for (int row = 0; row < 4; ++row) before.push_back(Value(row));
    // The page now shows one line without a value; Create Project Files must not take that for
    // Lumbra's own values.
    TurnOverTickOfSelectedNode();
    QTest::mouseClick(form->CreateProjectButton(), Qt::LeftButton);
    TurnOverTickOfSelectedNode();
    Strings after;
    for (int row = 0; row < 4; ++row) after.push_back(Value(row));
    EXPECT_EQ(after, before);
}

TEST_F(MainWindow, NewProjectAsksAboutChangesAndShowsTheDefaults) {
    Open();
    TypeIntoCell(0, "Old");
    // Leaves the project page, so that the return to page 0 below is the work of the command.
    SelectPage(App::ptTessaly);
    // No drops the change to the name, and the defaults then appear without a save.
    messages.Answer(App::idNo);
    form->NewProjectAction()->trigger();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_EQ(Value(0), "default");
    // The tree has to follow the page, or the selected node and the grid would show different
    // things.
    EXPECT_EQ(Tree().currentItem(), Tree().NodeOf(0));
}

TEST_F(MainWindow, OpenProjectStartsInTheProjectFolderAndRemembersTheChosenFile) {
    App::ProjectParms other;
    // Type 11 is shown in the type cell as Q-SEABED OBS RECEIVER, which is checked below.
    other.Details = {"Other", 11, "D:\\Other"};
    // Saved before the window opens, so the project reaches the window only through the dialog.
    const std::string path = App::ProjectManager().SaveProject(other).path;
    Open();
    QString startFolder;
    Testing::WhenModalDialogShows([&startFolder, path](QWidget* dialog) {
        // Read before the file is chosen, while the dialog is still in the folder it started in.
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) startFolder = files->directory().absolutePath();
        ChooseFile(dialog, path);
    });
    form->OpenProjectAction()->trigger();
    EXPECT_EQ(startFolder, Testing::QtPath("C:\\Corvane\\Project"));
    EXPECT_EQ(Value(0), "Other");
    EXPECT_EQ(Value(1), "Q-SEABED OBS RECEIVER");
    EXPECT_EQ(form->RecentMenu().GetRecentList().front(), path);
}

// A file dialog reads the icon theme and the drives as it is built: the
// window shows without one, and Open Project and the File rows share one.
TEST_F(MainWindow, TheOpenDialogIsMadeOnFirstUseAndSharedWithTheFileButtons) {
    Open();
    EXPECT_TRUE(form->findChildren<QFileDialog*>().isEmpty());
    QWidget* openProject = nullptr;
    Testing::WhenModalDialogShows([&openProject](QWidget* dialog) {
        openProject = dialog;
        // Rejecting closes the dialog but does not delete it: it stays a child of the form, where
        // the next check finds it.
        qobject_cast<QDialog*>(dialog)->reject();
    });
    form->OpenProjectAction()->trigger();
    // Exactly one dialog, and the very one that was shown, so none is made and thrown away on the
    // side.
    ASSERT_EQ(form->findChildren<QFileDialog*>(), (QList<QFileDialog*>{qobject_cast<QFileDialog*>(openProject)}));

    SelectPage(App::ptKestrin);
    auto* editor = qobject_cast<Gui::PathBrowseEdit*>(OpenEditor(5));
    ASSERT_NE(editor, nullptr);
    QWidget* selectFile = nullptr;
    Testing::WhenModalDialogShows([&selectFile](QWidget* dialog) {
        selectFile = dialog;
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
    // The same object comes up for both, so anything set on the dialog for one use is still there
    // for the other unless it is set again.
    EXPECT_EQ(selectFile, openProject);
}

}  // namespace
