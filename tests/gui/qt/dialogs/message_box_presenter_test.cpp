/*
 * Runs the message box presenter against real Qt message boxes and checks what they show and which
 * code comes back. A handler is queued first, because presenting blocks until the box closes; the
 * handler then inspects the box from inside that call and presses something. The code returned by
 * the call is checked afterwards. Sounds are not played but collected in a vector of the fixture,
 * so a test can also see whether one came before the box.
 */
#include "gui/qt/dialogs/message_box_presenter.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <set>
#include <vector>

#include "gui/qt/qt_view_test.h"

namespace {

using App::MessageKind;

class MessageBoxes : public Testing::QtViewTest {
protected:
    // Presents a message and lets answer deal with the box; anything else
    // that shows is closed so that the test cannot hang.
    int Present(App::MessageKind kind, const std::string& text, int buttons, std::function<void(QMessageBox&)> answer,
                const std::string& details = "") {
        // The handler must be in place before the presenter is called, since that call returns
        // only after the box has been closed.
        Testing::WhenModalDialogShows([answer](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) {
                // ADD_FAILURE does not leave the function, so the close and the return follow by
                // hand; without the close the presenter call would go on waiting.
                ADD_FAILURE() << "not a message box";
                dialog->close();
                return;
            }
            answer(*box);
        });
        return presenter.Present(kind, text, buttons, details);
    }

    // A set drops the order of the buttons, which Qt lays out differently per platform. A button
    // that is not a standard one, such as the one for details, comes out as NoButton.
    static std::set<QMessageBox::StandardButton> Shown(const QMessageBox& box) {
        std::set<QMessageBox::StandardButton> shown;
        for (QAbstractButton* button : box.buttons()) shown.insert(box.standardButton(button));
        return shown;
    }

    // The button must be in the box: button() gives null for one that is not shown.
    static std::function<void(QMessageBox&)> Press(QMessageBox::StandardButton which) {
        return [which](QMessageBox& box) { box.button(which)->click(); };
    }

    std::vector<Platform::MessageSound> sounds;
    // Declared after sounds, which its callback fills through this, so the vector exists before
    // the presenter and outlives it.
    Gui::MessageBoxPresenter presenter{[this](Platform::MessageSound sound) { sounds.push_back(sound); }};
};

TEST_F(MessageBoxes, EachButtonSetShowsItsButtonsAndEachButtonGivesItsCode) {
    using B = QMessageBox::StandardButton;
    // The codes are written as plain numbers, so a constant that changed its value would fail here
    // instead of changing both sides alike.
    const std::map<B, int> codes{{B::Ok, 1}, {B::Cancel, 2}, {B::Retry, 4}, {B::Yes, 6}, {B::No, 7}};
    struct Case {
        int set;
        std::set<B> buttons;
    };
    // Sets 2 and 42 expect a lone OK button, the same as set 0.
    const Case cases[] = {
        {0, {B::Ok}},          {1, {B::Ok, B::Cancel}},    {2, {B::Ok}}, {3, {B::Yes, B::No, B::Cancel}},
        {4, {B::Yes, B::No}}, {5, {B::Retry, B::Cancel}}, {42, {B::Ok}},
    };
    for (const Case& c : cases) {
        // A press closes the box, so each button needs a box of its own: set 3 is presented three
        // times, for Yes, No and Cancel.
        for (B pressed : c.buttons) {
            SCOPED_TRACE(testing::Message() << "set " << c.set << ", button " << codes.at(pressed));
            std::set<B> shown;
            const int result = Present(App::MessageKind::Warning, "Go on?", c.set, [&](QMessageBox& box) {
                // Copied out while the box is open, because the comparison happens after the box
                // has closed.
                shown = Shown(box);
                box.button(pressed)->click();
            });
            EXPECT_EQ(shown, c.buttons);
            EXPECT_EQ(result, codes.at(pressed));
        }
    }
}

TEST_F(MessageBoxes, EscapeAndTheCloseBoxAnswerCancelWhateverTheButtons) {
    // Left to itself, Qt ignores Escape in a Yes/No box, as neither button counts as the escape
    // button, and in a box with OK alone it answers OK. Getting idCancel for these two sets
    // therefore depends on the presenter.
    for (int set : {App::mbYesNoCancel, App::mbYesNo, App::mbOK}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(Present(App::MessageKind::Warning, "Save?", set,
                          [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
                  App::idCancel);
        EXPECT_EQ(Present(App::MessageKind::Warning, "Save?", set, [](QMessageBox& box) { box.close(); }), App::idCancel);
    }
}

TEST_F(MessageBoxes, EachKindHasItsCaptionIconAndSoundAndTheTextAsItIs) {
    using Platform::MessageSound;
    struct Case {
        App::MessageKind kind;
        QString caption;
        QMessageBox::Icon icon;
        MessageSound sound;
    };
    const Case cases[] = {{App::MessageKind::Information, "Information", QMessageBox::Information, MessageSound::Information},
                          {App::MessageKind::Warning, "Warning", QMessageBox::Warning, MessageSound::Warning},
                          {App::MessageKind::Error, "Error", QMessageBox::Critical, MessageSound::Error}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // The vector belongs to the fixture and lives through the whole loop; without clearing it
        // the second case would see two sounds.
        sounds.clear();
        // The text holds a tag, a blank line, leading spaces and a backslash. If Qt were left to
        // detect the format, the tag could turn the message into rich text, which would swallow
        // the tag and fold the spaces.
        Present(c.kind, "Unable to find <b>x</b>:\n\n    C:\\x.exe", App::mbOK, [&](QMessageBox& box) {
            // Checked inside the handler on purpose: after Present returns, a sound played too
            // late would look the same as one played in time.
            EXPECT_EQ(sounds, std::vector<MessageSound>{c.sound}) << "played before the box shows";
            EXPECT_EQ(box.windowTitle(), c.caption);
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.text(), "Unable to find <b>x</b>:\n\n    C:\\x.exe");
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            box.button(QMessageBox::Ok)->click();
        });
    }
}

TEST_F(MessageBoxes, FirstButtonIsTheDefaultAndTheBoxStaysOnTopOfTheActiveWindow) {
    QMainWindow main;
    main.show();
    QApplication::setActiveWindow(&main);
    // Activation is asynchronous on many platforms, and the parent check below needs main to be
    // the active window when the box is made.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    Present(App::MessageKind::Warning, "Save?", App::mbYesNoCancel, [&](QMessageBox& box) {
        // defaultButton() gives a QPushButton and button() a QAbstractButton; the cast makes the
        // two pointers comparable.
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
        EXPECT_EQ(box.parentWidget(), &main);
        EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
        box.button(QMessageBox::No)->click();
    });
}

// Right after a box closes no window is active until the window manager
// hands the focus back; the next box still belongs to the main window.
TEST_F(MessageBoxes, ABoxAfterAnotherIsCentredOnTheMainWindowNotTheScreen) {
    QMainWindow main;
    main.setGeometry(40, 50, 300, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Recreates the gap between two boxes: the main window is visible, yet no window is active, so
    // the owner cannot come from activeWindow().
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    QWidget* owner = nullptr;
    QPoint centre;
    Present(App::MessageKind::Information, "Done.", App::mbOK, [&](QMessageBox& box) {
        // Owner and position are copied here, while the box is certain to exist.
        owner = box.parentWidget();
        centre = box.frameGeometry().center();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(owner, &main);
    // The length is |dx| + |dy|, so a box one pixel off on both axes gives 1 + 1 = 2 and still
    // passes. That leaves room for the rounding of centres in whole pixels.
    EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 2)
        << "box centre " << centre.x() << "," << centre.y();
}

// The line is made just wide enough for the text up to the slash: a break
// allowed after the slash would be taken there.
TEST_F(MessageBoxes, AMenuPathIsNotBrokenAtItsSlash) {
    const std::string text = "Please check that the path in \"Tools/Options\" is set correctly.";
    QStringList lines;
    Present(App::MessageKind::Error, text, App::mbOK, [&](QMessageBox& box) {
        // This is the object name Qt itself gives to the label holding the message text.
        const QLabel* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const QString shown = label->text();
        const QFontMetricsF metrics(label->font());
        QTextLayout layout(shown, label->font());
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        // Measured from the plain words; the extra pixel absorbs rounding, so the piece ending in
        // the slash would surely fit on the first line.
        const qreal width = metrics.horizontalAdvance("Please check that the path in \"Tools/") + 1;
        layout.beginLayout();
        // createLine() gives an invalid line once all the text is laid out, which ends the loop.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << shown.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // U+2060 is the word joiner, an invisible character that forbids a line break where it
        // stands. With it taken out, the label must hold exactly the text passed in.
        EXPECT_EQ(QString(shown).remove(QChar(0x2060)).toStdString(), text) << "the words stay as they are";
        box.button(QMessageBox::Ok)->click();
    });
    // With a single line nothing would have wrapped, and the check on the slash would prove
    // nothing.
    ASSERT_GT(lines.size(), 1);
    for (const QString& line : lines) EXPECT_FALSE(line.trimmed().endsWith('/')) << line.toStdString();
}

TEST_F(MessageBoxes, WaitCursorGivesWayToTheArrowAndComesBackAfterTheBox) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Starts as a shape that is not expected, so the check also fails if the handler never ran.
    Qt::CursorShape whileShown = Qt::BlankCursor;
    Present(App::MessageKind::Information, "Done.", App::mbOK, [&](QMessageBox& box) {
        whileShown = QGuiApplication::overrideCursor()->shape();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(whileShown, Qt::ArrowCursor);
    // Stops the test here if the wait cursor was lost, as the next line follows the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. This takes off the test's own, so the second box
    // starts with none and must leave none behind.
    QGuiApplication::restoreOverrideCursor();

    Present(App::MessageKind::Information, "Done.", App::mbOK, Press(QMessageBox::Ok));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MessageBoxes, DetailsAreShownOnRequestBesideTheUnchangedTextAndButtons) {
    const std::string details = "1 change, 2 unchanged\n[PROJECT]\n    changed CRS_Code: 1 -> 4326";
    const int result = Present(
        App::MessageKind::Warning, "Overwrite?", App::mbYesNo,
        [&](QMessageBox& box) {
            EXPECT_EQ(box.text(), "Overwrite?");
            EXPECT_EQ(box.detailedText().toStdString(), details);
            QStringList captions;
            // The button for details has no standard role value, so it is found as NoButton; its
            // caption is compared through Qt's own translation.
            for (QAbstractButton* button : box.buttons())
                if (box.standardButton(button) == QMessageBox::NoButton) captions << button->text();
            EXPECT_EQ(captions, QStringList{QMessageBox::tr("Show Details...")});
            EXPECT_EQ(Shown(box), (std::set<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                                          QMessageBox::NoButton}));
            box.button(QMessageBox::Yes)->click();
        },
        details);
    EXPECT_EQ(result, App::idYes);

    // Without details the detailed text stays empty.
    Present(App::MessageKind::Information, "Done.", App::mbOK, [](QMessageBox& box) {
        EXPECT_EQ(box.detailedText(), "");
        box.button(QMessageBox::Ok)->click();
    });
}

}  // namespace
