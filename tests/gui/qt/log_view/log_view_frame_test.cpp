/*
 * Exercises the log view frame as a user would, with keys, menu commands and its modeless find and
 * replace dialogs, inside a real window. File choices and filter prompts come from a script that a
 * test fills before triggering a command, and messages go to a scripted presenter. The outcome is
 * read back from the text area, the status label and files in the sandbox. A derived fixture fills
 * the view with enough lines for several pages and prints them to PDF.
 */
#include "gui/qt/log_view/log_view_frame.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <fstream>

#include "gui/qt/log_view/find_dialog.h"
#include "gui/qt/log_view/log_view_rich_text.h"
#include "gui/qt/log_view/replace_dialog.h"
#include "support/qt/modal_dialogs.h"
#include "support/qt/qt_application.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

using Utils::RichText;
using Utils::TextStyle;

constexpr TextStyle Plain{};
constexpr TextStyle Bold{true, false, false};

// Answers the filter prompt and the file choices from a script.
class ScriptedDialogs : public Gui::LogViewDialogs {
public:
    // Each queue is used from the front, one entry per question, so a test can tell from its
    // length whether a question was asked.
    std::deque<Gui::CheckBoxAnswer> prompts;
    std::deque<std::optional<std::string>> filesToOpen;
    std::deque<std::optional<std::string>> filesToSave;

    Gui::CheckBoxAnswer AskWithCheckBox(const Gui::CheckBoxPrompt&) override { return Next(prompts, {}); }
    std::optional<std::string> ChooseFileToOpen(const Gui::FileDialogRequest&) override {
        return Next(filesToOpen, std::nullopt);
    }
    std::optional<std::string> ChooseFileToSave(const Gui::FileDialogRequest&) override {
        return Next(filesToSave, std::nullopt);
    }

private:
    // type_identity_t keeps the fallback out of type deduction: T comes from the queue alone,
    // which is what lets callers pass {} or std::nullopt.
    template <typename T>
    static T Next(std::deque<T>& script, std::type_identity_t<T> fallback) {
        // A question without a scripted answer gets the fallback at once and never blocks the
        // test.
        if (script.empty()) return fallback;
        // Copied before pop_front() destroys the element.
        T answer = script.front();
        script.pop_front();
        return answer;
    }
};

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, so callers see a failed check.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class LogViewFrameTest : public ::testing::Test {
protected:
    static constexpr const char* FilePath = "C:\\Logs\\session.log";

    // Only the folder is made; session.log does not exist until a test saves it.
    LogViewFrameTest() { std::filesystem::create_directories(sandbox.Host("C:\\Logs")); }

    ~LogViewFrameTest() override {
        // Destroying the window takes the panel, the frame and the dialogs under the frame with
        // it. The check must come after that, or the window itself would be found visible. From
        // here on the frame pointer is dangling.
        window.reset();
        Testing::ExpectNoVisibleTopLevelWindow();
    }

    // The frame in a panel of a shown, active window, the text area focused.
    Gui::TLogViewFrame* CreateFrame(const std::string& filePath = FilePath) {
        // Calling this again replaces the earlier window and everything in it.
        window = std::make_unique<QWidget>();
        auto* panel = new QWidget;
        (new QVBoxLayout(window.get()))->addWidget(panel);
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The plain pointer is kept before ownership moves into the frame, so that tests can go on
        // filling the script.
        dialogs = scripted.get();
        // Not freed by hand: the frame sits under the panel, and the window deletes its children.
        frame = new Gui::TLogViewFrame("Session", filePath, panel, std::move(scripted));
        window->resize(500, 300);
        window->show();
        window->activateWindow();
        // Keyboard focus and shortcuts depend on an active window, so the keys sent by the tests
        // need this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        frame->Log()->setFocus();
        return frame;
    }

    QString Text() const { return frame->Log()->toPlainText(); }
    QString Status() const { return frame->StatusBar()->findChild<QLabel*>("statusText")->text(); }

    // Gives start and length. The start is the smaller position even if the selection was made
    // backwards.
    std::pair<int, int> Selection() const {
        const QTextCursor cursor = frame->Log()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }

    // The first setPosition sets both anchor and caret, the second moves the caret only, which
    // leaves it at the end of the range.
    void Select(int start, int length) {
        QTextCursor cursor(frame->Log()->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        frame->Log()->setTextCursor(cursor);
    }

    // Captions are compared exactly, and hidden commands are found as well, since the actions are
    // looked up and not the menu on screen.
    QAction* Command(const QString& caption) const {
        for (QAction* action : frame->PopupMenu()->actions())
            if (action->text() == caption) return action;
        ADD_FAILURE() << "no command " << caption.toStdString();
        return nullptr;
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(frame->Log(), static_cast<Qt::Key>(key), modifiers);
    }

    template <typename Widget>
    static Widget* Child(QWidget* parent, const char* name) {
        // EXPECT and not ASSERT, as the latter cannot be used in a function that returns a value.
        auto* child = parent->findChild<Widget*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The answer is queued first because the command asks for it while trigger() runs.
    void FilterWith(const std::string& phrase, bool caseSensitive = false) {
        dialogs->prompts.push_back({true, phrase, caseSensitive});
        Command("Filter")->trigger();
    }

    // A default answer stands for a cancelled prompt, and cancelling is how the user takes the
    // filter off.
    void RemoveFilter() {
        dialogs->prompts.push_back({});
        Command("Filter")->trigger();
    }

    Testing::Sandbox sandbox;
    Testing::ScriptedPresenter presenter;
    std::unique_ptr<QWidget> window;
    // Belongs to the window's widget tree, while the script below belongs to the frame; both are
    // only borrowed here.
    Gui::TLogViewFrame* frame = nullptr;
    ScriptedDialogs* dialogs = nullptr;
};

// Separators appear as "-", which makes the grouping of the menu part of the comparison.
QStringList MenuCaptions(const QMenu& menu, bool visibleOnly) {
    QStringList captions;
    for (QAction* action : menu.actions())
        if (!visibleOnly || action->isVisible()) captions << (action->isSeparator() ? "-" : action->text());
    return captions;
}

TEST_F(LogViewFrameTest, StartsAsAReadOnlyPlainTextViewFillingThePanel) {
    CreateFrame();
    // indexOf() gives -1 for a widget that is not in the layout.
    EXPECT_GE(frame->parentWidget()->layout()->indexOf(frame), 0);
    EXPECT_TRUE(frame->Log()->isReadOnly());
    EXPECT_FALSE(frame->Log()->acceptRichText());
    EXPECT_EQ(frame->Log()->font().family(), "Tahoma");
    EXPECT_EQ(frame->Log()->font().pointSize(), 8);
    EXPECT_FALSE(frame->StatusBar()->isVisible());
    EXPECT_EQ(MenuCaptions(*frame->PopupMenu(), false),
              QStringList({"Find", "Replace", "Filter", "-", "Select All", "Copy", "Paste", "-", "Open", "Save",
                           "Save As", "-", "Print"}));
    // With Replace, Paste and the three file commands hidden, two separators follow each other:
    // the actions stay visible even where a menu would draw just one line.
    EXPECT_EQ(MenuCaptions(*frame->PopupMenu(), true),
              QStringList({"Find", "Filter", "-", "Select All", "Copy", "-", "-", "Print"}));
    EXPECT_EQ(Command("Find")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

TEST_F(LogViewFrameTest, EditingCommandsShowOnlyWhenEditable) {
    CreateFrame();
    frame->SetEditable(true);
    EXPECT_FALSE(frame->Log()->isReadOnly());
    // Once editable, nothing is hidden, so the visible captions equal the full list.
    EXPECT_EQ(MenuCaptions(*frame->PopupMenu(), true), MenuCaptions(*frame->PopupMenu(), false));
    frame->SetEditable(false);
    EXPECT_TRUE(frame->Log()->isReadOnly());
    EXPECT_FALSE(Command("Open")->isVisible());
}

TEST_F(LogViewFrameTest, WordWrapLeavesOnlyTheVerticalScrollBar) {
    CreateFrame();
    EXPECT_EQ(frame->Log()->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(frame->Log()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    frame->SetWordWrap(true);
    EXPECT_EQ(frame->Log()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(frame->Log()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(frame->Log()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(LogViewFrameTest, AppendedLinesFollowTheEndAndTheStatusFollowsTheCaret) {
    CreateFrame();
    frame->AppendLine("first");
    frame->AppendLine("");
    frame->AppendLine("third line");
    EXPECT_EQ(Text(), "first\n\nthird line");
    // "third line" has 10 characters and columns count from 1, so the caret behind it is in column
    // 11. The label is kept up to date even though the status bar is hidden.
    EXPECT_EQ(Status(), "Line: 3  Col: 11");
    EXPECT_FALSE(frame->StatusBar()->isVisible());

    frame->GoToStart();
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    EXPECT_EQ(Status(), "Line: 1  Col: 1");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(Status(), "Line: 3  Col: 2");
    Select(3, 5);
    EXPECT_EQ(Status(), "Line: 1  Col: 4");

    frame->Clear();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Status(), "Line: 1  Col: 1");
    // The first line after clearing must not get an empty line in front of it.
    frame->AppendLine("again");
    EXPECT_EQ(Text(), "again");
}

TEST_F(LogViewFrameTest, AppendedLinesAreUnformattedInRichText) {
    CreateFrame();
    frame->SetRichText(true);
    // The text ends in bold, the style that a plain insertion at the end would take over.
    Gui::ShowRichText(*frame->Log()->document(), {{{"bold", Bold}}});
    frame->AppendLine("plain");
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), (RichText{{{"bold", Bold}}, {{"plain", Plain}}}));
}

TEST_F(LogViewFrameTest, FindsBothWaysFromTheFindDialogAndF3) {
    CreateFrame();
    // The first two lines are 9 characters and a line break each, so the matches start at 0, 10
    // and 20.
    frame->Log()->setPlainText("error one\nError two\nerror");
    auto* find = frame->findChild<Gui::TFindDialog*>();
    ASSERT_TRUE(find && !find->isVisible());
    Press(Qt::Key_F3);
    EXPECT_TRUE(find->isVisible()) << "F3 with nothing to find asks what to find";
    find->hide();
    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(find && find->isVisible());
    auto* findNext = Child<QPushButton>(find, "findNext");
    EXPECT_FALSE(findNext->isEnabled());
    Child<QLineEdit>(find, "phrase")->setText("error");

    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(Selection(), std::make_pair(0, 5));
    // Case does not matter yet, so the "Error" at 10 counts.
    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(Selection(), std::make_pair(10, 5));
    EXPECT_EQ(Status(), "Line: 2  Col: 1");
    Press(Qt::Key_F3);
    EXPECT_EQ(Selection(), std::make_pair(20, 5));
    // There is no match beyond 20 and the search does not wrap round: the selection stays.
    Press(Qt::Key_F3);
    EXPECT_EQ(Selection(), std::make_pair(20, 5));

    Child<QRadioButton>(find, "up")->setChecked(true);
    Child<QCheckBox>(find, "matchCase")->setChecked(true);
    // Going up with matching case skips "Error" at 10 and lands on 0; a further step finds nothing
    // and stays there.
    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(Selection(), std::make_pair(0, 5));
    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(Selection(), std::make_pair(0, 5));

    // Escape is pressed in the text area, not in the dialog, and still closes the dialog.
    frame->Log()->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
}

TEST_F(LogViewFrameTest, F3FindsNextFromTheFindDialogToo) {
    CreateFrame();
    frame->Log()->setPlainText("match one\nmatch two");
    Press(Qt::Key_F, Qt::ControlModifier);
    auto* find = frame->findChild<Gui::TFindDialog*>();
    ASSERT_TRUE(find && find->isVisible());
    // The key is to arrive in the dialog, so it must really be active and its phrase box focused;
    // otherwise the test would repeat the one with F3 in the text area.
    QApplication::setActiveWindow(find);
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    auto* phrase = Child<QLineEdit>(find, "phrase");
    phrase->setText("match");
    phrase->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), phrase);
    QTest::keyClick(phrase, Qt::Key_F3);
    EXPECT_EQ(Selection(), std::make_pair(0, 5));
    QTest::keyClick(phrase, Qt::Key_F3);
    EXPECT_EQ(Selection(), std::make_pair(10, 5));
}

TEST_F(LogViewFrameTest, TheFindDialogStaysClearOfTheTextItFinds) {
    CreateFrame();
    window->move(100, 100);
    QStringList lines;
    for (int line = 1; line <= 60; ++line) lines << (line == 8 || line == 9 || line == 50 ? "needle here" : "hay");
    frame->Log()->setPlainText(lines.join('\n'));
    const auto selectionOnScreen = [this] {
        QTextCursor start = frame->Log()->textCursor();
        // Moving without keeping the anchor collapses this copy to the start of the match. Joined
        // with the rectangle of the real caret at the other end, it spans the match in viewport
        // coordinates, which are then mapped to the screen.
        start.setPosition(start.selectionStart());
        const QRect rect = frame->Log()->cursorRect(start).united(frame->Log()->cursorRect());
        return QRect(frame->Log()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    };
    auto* find = frame->findChild<Gui::TFindDialog*>();
    ASSERT_NE(find, nullptr);
    // The second pass opens the same dialog again after it was moved and hidden, so a remembered
    // position is tested too.
    for (int pass = 0; pass < 2; ++pass) {
        frame->Log()->moveCursor(QTextCursor::Start);
        Press(Qt::Key_F, Qt::ControlModifier);
        Child<QLineEdit>(find, "phrase")->setText("needle");
        for (int match = 1; match <= 3; ++match) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", match " << match);
            QTest::mouseClick(Child<QPushButton>(find, "findNext"), Qt::LeftButton);
            ASSERT_EQ(frame->Log()->textCursor().selectedText(), "needle");
            EXPECT_FALSE(find->frameGeometry().intersects(selectionOnScreen()));
            EXPECT_TRUE(find->screen()->availableGeometry().contains(find->frameGeometry()));
        }
        find->hide();
    }
}

TEST_F(LogViewFrameTest, ReplacesOneByOneAndAllAtOnce) {
    CreateFrame();
    frame->SetEditable(true);
    frame->Log()->setPlainText("cat Cat cat");
    // Find is opened first so that the check below can show Replace closing it.
    Command("Find")->trigger();
    Command("Replace")->trigger();
    auto* replace = frame->findChild<Gui::TReplaceDialog*>();
    ASSERT_TRUE(replace && replace->isVisible());
    EXPECT_FALSE(frame->findChild<Gui::TFindDialog*>()->isVisible());
    Child<QLineEdit>(replace, "phrase")->setText("cat");
    Child<QLineEdit>(replace, "replacement")->setText("dog");

    QTest::mouseClick(Child<QPushButton>(replace, "findNext"), Qt::LeftButton);
    EXPECT_EQ(Selection(), std::make_pair(0, 3));
    // Replaces the match that is selected. "dog" is as long as "cat", so the next match is still
    // at 4.
    QTest::mouseClick(Child<QPushButton>(replace, "replace"), Qt::LeftButton);
    EXPECT_EQ(Text(), "dog Cat cat");
    QTest::mouseClick(Child<QPushButton>(replace, "findNext"), Qt::LeftButton);
    EXPECT_EQ(Selection(), std::make_pair(4, 3));
    QTest::mouseClick(Child<QPushButton>(replace, "replace"), Qt::LeftButton);
    EXPECT_EQ(Text(), "dog dog cat");

    frame->Log()->setPlainText("cat Cat cat");
    QTest::mouseClick(Child<QPushButton>(replace, "replaceAll"), Qt::LeftButton);
    EXPECT_EQ(Text(), "dog dog dog");
    EXPECT_EQ(presenter.Messages().back().text, "3 replacements made throughout document");
    // A single undo brings back all three words, so the replacements have to form one editing
    // step.
    frame->Log()->undo();
    EXPECT_EQ(Text(), "cat Cat cat");

    Child<QCheckBox>(replace, "matchCase")->setChecked(true);
    // Covers positions 2 to 9, that is "t Cat c". The words at both ends are cut and the whole one
    // differs in case, so nothing matches and the message speaks of the selection.
    Select(2, 7);
    QTest::mouseClick(Child<QPushButton>(replace, "replaceAll"), Qt::LeftButton);
    EXPECT_EQ(Text(), "cat Cat cat");
    EXPECT_EQ(presenter.Messages().back().text, "0 replacements made throughout selection");
}

TEST_F(LogViewFrameTest, FiltersTwiceAndRemovingTheFilterBringsBackTheFormattedText) {
    CreateFrame();
    frame->SetRichText(true);
    const RichText full = {
        {{"Disk ", Plain}, {"error", Bold}, {" on C:", Plain}},
        {{"started", Plain}},
        {{"ERROR: disk full", Plain}},
        {{"network error", Plain}},
    };
    Gui::ShowRichText(*frame->Log()->document(), full);
    // Filling the document may have marked it as changed; cleared here, the flag tells only what
    // filtering does.
    frame->Log()->document()->setModified(false);

    // Case is ignored, so three of the four lines stay and "started" goes.
    FilterWith("error");
    EXPECT_EQ(Text(), "Disk error on C:\nERROR: disk full\nnetwork error");
    // Copied while the filter is on, because the path is needed after the filter has been removed,
    // to see that the file is gone.
    const std::filesystem::path backup = frame->Controller().FilterBackupFile();
    EXPECT_TRUE(std::filesystem::exists(backup));
    // The second filter works with exact case and leaves just the line in capitals.
    FilterWith("ERROR", true);
    EXPECT_EQ(Text(), "ERROR: disk full");
    EXPECT_EQ(Status(), "Line: 1  Col: 1");
    EXPECT_FALSE(frame->Log()->document()->isModified());

    RemoveFilter();
    // The full text returns with its bold run, even though two filters were applied and only one
    // removal was made.
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), full);
    EXPECT_FALSE(frame->Controller().FilterActive());
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_FALSE(frame->Log()->document()->isModified());
}

TEST_F(LogViewFrameTest, EscapeStopsARunningFilter) {
    CreateFrame();
    for (int line = 0; line < 200; ++line) frame->AppendLine("line " + std::to_string(line));
    const QString full = Text();
    // The text area hides while filtering: Escape counts wherever the focus is.
    auto* elsewhere = new QLineEdit(window.get());
    elsewhere->show();
    elsewhere->setFocus();
    // The timer fires when events are next handled. FilterWith does not return until the filter
    // ends, so the key gets through in time only if the filter handles events while it runs.
    QTimer::singleShot(0, elsewhere, [elsewhere] { QTest::keyClick(elsewhere, Qt::Key_Escape); });
    FilterWith("line");
    // Stopping leaves the view empty with the filter still counted as active, which is why
    // removing it can restore all 200 lines.
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(frame->Controller().FilterActive());
    EXPECT_TRUE(frame->Log()->isVisible());

    RemoveFilter();
    EXPECT_EQ(Text(), full);
}

TEST_F(LogViewFrameTest, OpenOffersToSaveTypedChangesFirst) {
    sandbox.WriteFile("C:\\Logs\\other.log", "opened\r\nfile");
    CreateFrame();
    frame->SetEditable(true);
    // Typed as key events, so the document becomes modified in the way a user would do it.
    QTest::keyClicks(frame->Log(), "typed");
    // Both answers are queued up front: yes to saving, then the file to open.
    presenter.Answer(App::idYes);
    dialogs->filesToOpen.push_back("C:\\Logs\\other.log");
    Command("Open")->trigger();
    ASSERT_EQ(presenter.Messages().size(), 1u);
    EXPECT_EQ(presenter.Messages()[0].text, "Save changes?");
    EXPECT_EQ(sandbox.ReadFile(FilePath), "typed");
    // The CR LF of the file becomes one line break in the text area.
    EXPECT_EQ(Text(), "opened\nfile");
    EXPECT_FALSE(frame->Log()->document()->isModified());
    EXPECT_EQ(Status(), "Line: 1  Col: 1");
}

TEST_F(LogViewFrameTest, OpenGoesOnAfterAFailedSaveAndACancelledSaveAs) {
    sandbox.WriteFile("C:\\Logs\\other.log", "opened");
    // Saving to this path is meant to fail, which leads on to the question for another file name;
    // the empty answer cancels that one.
    CreateFrame("Q:\\Nowhere\\session.log");
    frame->SetEditable(true);
    QTest::keyClicks(frame->Log(), "typed");
    presenter.Answer(App::idYes);
    dialogs->filesToSave.push_back(std::nullopt);
    dialogs->filesToOpen.push_back("C:\\Logs\\other.log");
    Command("Open")->trigger();
    EXPECT_EQ(Text(), "opened");
    // An entry leaves the queue only when asked for, so an empty queue proves that the question
    // came up.
    EXPECT_TRUE(dialogs->filesToSave.empty());
}

TEST_F(LogViewFrameTest, SaveAndSaveAsWriteTheTextAndRtfKeepsItsStyles) {
    CreateFrame();
    frame->SetEditable(true);
    frame->SetRichText(true);
    QTest::keyClicks(frame->Log(), "plain ");
    // With nothing selected, the key sets the style of what is typed next.
    Press(Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(frame->Log(), "bold");
    Command("Save")->trigger();
    // Under the .log name the text is written without any formatting.
    EXPECT_EQ(sandbox.ReadFile(FilePath), "plain bold");
    EXPECT_FALSE(frame->Log()->document()->isModified());

    dialogs->filesToSave.push_back("C:\\Logs\\styled.rtf");
    Command("Save As")->trigger();
    const std::string rtf = sandbox.ReadFile("C:\\Logs\\styled.rtf");
    // In RTF the blank after \b ends the control word and is not part of the text, so this reads
    // "plain " followed by a bold "bold".
    EXPECT_NE(rtf.find("plain \\b bold"), std::string::npos) << rtf;

    // Emptied first, so that the styles seen below can only come from the file.
    frame->Log()->clear();
    dialogs->filesToOpen.push_back("C:\\Logs\\styled.rtf");
    Command("Open")->trigger();
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), (RichText{{{"plain ", Plain}, {"bold", Bold}}}));
}

TEST_F(LogViewFrameTest, StyleKeysSwitchTheSelectionOnUnlessAllOfItHasTheStyle) {
    CreateFrame();
    frame->SetEditable(true);
    frame->SetRichText(true);
    Gui::ShowRichText(*frame->Log()->document(), {{{"half ", Plain}, {"bold", Bold}}});
    // "half " and "bold" are 5 + 4 = 9 characters, partly bold. The first press therefore makes
    // all of it bold, and the second, finding it all bold, switches it off.
    Select(0, 9);
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), (RichText{{{"half bold", Bold}}}));
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), (RichText{{{"half bold", Plain}}}));
    // Only "bold" is selected. The two styles add up, and "half " stays plain.
    Select(5, 4);
    Press(Qt::Key_I, Qt::ControlModifier);
    Press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()),
              (RichText{{{"half ", Plain}, {"bold", TextStyle{false, true, true}}}}));
}

TEST_F(LogViewFrameTest, StyleKeysLeaveAReadOnlyTextAsItIs) {
    CreateFrame();
    frame->SetRichText(true);
    Gui::ShowRichText(*frame->Log()->document(), {{{"What's ", Plain}, {"New", Bold}}});
    frame->Log()->document()->setModified(false);
    // Covers the whole of "What's New", 10 characters, so any style key that took effect would
    // show in the text or in the modified flag.
    Select(0, 10);
    for (Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_U}) Press(key, Qt::ControlModifier);
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), (RichText{{{"What's ", Plain}, {"New", Bold}}}));
    EXPECT_FALSE(frame->Log()->document()->isModified());
}

TEST_F(LogViewFrameTest, StyleKeysLeaveAnEditablePlainTextAsItIs) {
    CreateFrame();
    frame->SetEditable(true);
    // The view is editable but not in rich text mode: being editable alone must not enable the
    // style keys.
    frame->Log()->setPlainText("plain words");
    frame->Log()->document()->setModified(false);
    Select(0, 5);
    for (Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_U}) Press(key, Qt::ControlModifier);
    EXPECT_EQ(Gui::ToRichText(*frame->Log()->document()), (RichText{{{"plain words", Plain}}}));
    EXPECT_FALSE(frame->Log()->document()->isModified());
}

TEST_F(LogViewFrameTest, TheReplaceDialogStartsWithTheSelectionOrElseTheFindPhrase) {
    CreateFrame();
    frame->SetEditable(true);
    frame->Log()->setPlainText("alpha beta\ngamma");
    auto* replace = frame->findChild<Gui::TReplaceDialog*>();
    ASSERT_NE(replace, nullptr);

    Press(Qt::Key_F, Qt::ControlModifier);
    // Typed but never searched for; the phrase is taken over all the same.
    Child<QLineEdit>(frame->findChild<Gui::TFindDialog*>(), "phrase")->setText("gamma");
    Command("Replace")->trigger();
    EXPECT_EQ(replace->Phrase(), u"gamma") << "nothing selected: the Find dialog's phrase";
    replace->hide();

    Select(6, 4);
    Command("Replace")->trigger();
    EXPECT_EQ(replace->Phrase(), u"beta") << "the selection comes first";
    replace->hide();

    // Eight characters from position 6 are "beta", the line break and "gam". As this crosses a
    // line, the phrase from the Find dialog is used again.
    Select(6, 8);
    Command("Replace")->trigger();
    EXPECT_EQ(replace->Phrase(), u"gamma") << "a selection over two lines is no phrase";
    replace->hide();
}

// Counts page objects by searching the raw bytes. "/Type /Page" is also the beginning of "/Type
// /Pages", the node that groups the pages, so a match is counted only if the 12 characters from
// there are not that longer form.
int PdfPageCount(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

class LogViewPrintTest : public LogViewFrameTest {
protected:
    // The 400 lines are more than one page holds, which the tests on page counts and page ranges
    // need.
    void SetUp() override {
        CreateFrame();
        for (int line = 1; line <= 400; ++line) frame->AppendLine("printed line " + std::to_string(line));
    }

    std::filesystem::path Pdf(const char* name) const { return sandbox.Drive('D') / name; }

    // Sends the output to a file, so no real printer is involved.
    static void PrintToPdf(QPrinter& printer, const std::filesystem::path& file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
    }
};

TEST_F(LogViewPrintTest, PrintsEveryPageToAPdfFile) {
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, Pdf("all.pdf"));
    EXPECT_TRUE(frame->PrintTo(printer));
    const std::string pdf = ReadBytes(Pdf("all.pdf"));
    // Ends the test early if nothing was written, before the contents are looked at.
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(pdf.starts_with("%PDF")) << pdf.substr(0, 16);
    EXPECT_GT(PdfPageCount(pdf), 1);
    EXPECT_TRUE(presenter.Messages().empty());
}

TEST_F(LogViewPrintTest, PrintsOnlyTheChosenPages) {
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, Pdf("second.pdf"));
    // Pages count from 1, so this asks for the second page alone.
    printer.setFromTo(2, 2);
    EXPECT_TRUE(frame->PrintTo(printer));
    EXPECT_EQ(PdfPageCount(ReadBytes(Pdf("second.pdf"))), 1);
}

TEST_F(LogViewPrintTest, ThePrintCommandPrintsWhatThePrintDialogSetUp) {
#ifdef _WIN32
    GTEST_SKIP() << "On Windows Qt's print dialog is the system's own, which runs outside Qt's widgets: "
                    "a test cannot answer it";
#endif
    const std::filesystem::path file = Pdf("dialog.pdf");
    Testing::WhenModalDialogShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QPrintDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->printer()->docName(), "Quillfen - Corvane - " CORVANE_TEST_VERSION " - Session");
        // Sets up the dialog's own printer in place of operating its controls; printing must then
        // use that very printer for the file to appear.
        PrintToPdf(*dialog->printer(), file);
        dialog->done(QDialog::Accepted);
    });
    Command("Print")->trigger();
    EXPECT_TRUE(ReadBytes(file).starts_with("%PDF"));
}

TEST_F(LogViewPrintTest, PrintingToAFileProposesTheWholeTitleAsItsName) {
#ifdef _WIN32
    GTEST_SKIP() << "On Windows Qt's print dialog is the system's own, which has no file name box";
#endif
    // Stays empty if the dialog has no such box, and the check at the end then fails.
    QString proposed;
    Testing::WhenModalDialogShows([&](QWidget* shown) {
        auto* fileName = shown->findChild<QLineEdit*>("filename");
        if (fileName) proposed = fileName->text();
        // Rejected, so nothing is printed; only the proposed name matters.
        static_cast<QDialog*>(shown)->reject();
    });
    Command("Print")->trigger();
    EXPECT_TRUE(proposed.endsWith("/Quillfen - Corvane - " CORVANE_TEST_VERSION " - Session.pdf"))
        << proposed.toStdString();
}

TEST_F(LogViewPrintTest, APrinterThatCannotStartIsReported) {
    QPrinter printer(QPrinter::HighResolution);
    // The folder does not exist, so the PDF file cannot be created and printing cannot begin.
    PrintToPdf(printer, sandbox.Drive('D') / "missing folder" / "x.pdf");
    EXPECT_FALSE(frame->PrintTo(printer));
    // Checked before the first message is read, and it also rules out a second report of the same
    // failure.
    ASSERT_EQ(presenter.Messages().size(), 1u);
    EXPECT_EQ(presenter.Messages()[0].kind, App::MessageKind::Error);
}

}  // namespace
