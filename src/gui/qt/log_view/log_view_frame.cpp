/*
 * Shows a text with a popup menu, shortcuts, a status line and the Find and Replace dialogs, and
 * leaves searching, filtering and file handling to the controller. A command runs from an action
 * or dialog button through a frame method to the controller, which reaches the text through
 * TextArea. TextArea and the frame share two pieces of state: linesAppended_ helps decide whether
 * a line needs a new paragraph, and editGrouping_ joins the changes of one Replace All into a
 * single undo step.
 */
#include "gui/qt/log_view/log_view_frame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/message_boxes.h"
#include "gui/log_view/log_view_texts.h"
#include "gui/qt/log_view/find_dialog.h"
#include "gui/qt/log_view/log_view_dialogs.h"
#include "gui/qt/log_view/log_view_printer.h"
#include "gui/qt/log_view/log_view_rich_text.h"
#include "gui/qt/log_view/replace_dialog.h"
#include "gui/qt/window_placement.h"

namespace Gui {
namespace {

// The length goes along because a string view need not end in a null. toString copies, so the
// result may outlive the view.
QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// Every weight above Normal counts, so semi-bold text is taken as bold and the toggle sets it to
// Normal.
bool IsBold(const QTextCharFormat& format) { return format.fontWeight() > QFont::Normal; }
bool IsItalic(const QTextCharFormat& format) { return format.fontItalic(); }
bool IsUnderlined(const QTextCharFormat& format) { return format.fontUnderline(); }

void SetBold(QTextCharFormat& format, bool on) { format.setFontWeight(on ? QFont::Bold : QFont::Normal); }
void SetItalic(QTextCharFormat& format, bool on) { format.setFontItalic(on); }
void SetUnderlined(QTextCharFormat& format, bool on) { format.setFontUnderline(on); }

// Without a selection the style is that of the text typed next.
bool SelectionHas(const QTextEdit& log, bool (*has)(const QTextCharFormat&)) {
    const QTextCursor cursor = log.textCursor();
    if (!cursor.hasSelection()) return has(log.currentCharFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = log.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            // A fragment, a run of text in one format, counts when it overlaps the selection. For
            // a selection from 5 to 10, a fragment at 0 of length 5 ends at 5 and is left out,
            // while one at 9 of length 4 is in.
            const bool inside = fragment.position() < end && fragment.position() + fragment.length() > start;
            if (inside && !has(fragment.charFormat())) return false;
        }
    }
    // Also reached when no fragment lies inside, as with a selection of empty paragraphs; that
    // counts as having the style.
    return true;
}

// On when some of the selection lacks the style, off when all of it has it.
// QTextEdit lets a program restyle a read-only or plain text; the user may not.
void ToggleStyle(QTextEdit& log, bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool)) {
    if (log.isReadOnly() || !log.acceptRichText()) return;
    // Holds just the one property set below, so the merge leaves the text's other formatting
    // alone.
    QTextCharFormat change;
    set(change, !SelectionHas(log, has));
    log.mergeCurrentCharFormat(change);
}

}  // namespace

// The text area as the controller reaches it.
class TLogViewFrame::TextArea final : public LogViewWindow {
public:
    explicit TextArea(TLogViewFrame& frame) : frame_(frame) {}

    // Each paragraph end comes out as one newline, so an index into this text is also a position
    // in the document. Selection and Select depend on that.
    std::u16string Text() const override { return Log().toPlainText().toStdU16String(); }

    // The start is never behind the end, whichever way the user dragged, so the subtraction cannot
    // wrap. Without a selection the length is 0 and the start is the caret.
    TextRange Selection() const override {
        const QTextCursor cursor = Log().textCursor();
        const auto start = static_cast<std::size_t>(cursor.selectionStart());
        return {start, static_cast<std::size_t>(cursor.selectionEnd()) - start};
    }

    void Select(TextRange range) override {
        // The count includes the final paragraph end: a text of 10 characters counts 11, so last
        // is 10, the position behind the last character. A range from 8 to 13 is cut to 8 to 10.
        const std::size_t last = static_cast<std::size_t>(Log().document()->characterCount() - 1);
        QTextCursor cursor(Log().document());
        cursor.setPosition(static_cast<int>(std::min(range.start, last)));
        cursor.setPosition(static_cast<int>(std::min(range.End(), last)), QTextCursor::KeepAnchor);
        Log().setTextCursor(cursor);
        Log().ensureCursorVisible();
    }

    // One call is one undo step, except during ReplaceAll. There the first replacement opens a
    // step and moves the state to NextOfMany, and the later ones join it, so three replacements
    // are taken back by one undo.
    void ReplaceSelection(std::u16string_view text) override {
        QTextCursor cursor = Log().textCursor();
        if (frame_.editGrouping_ == EditGrouping::NextOfMany)
            cursor.joinPreviousEditBlock();
        else
            cursor.beginEditBlock();
        cursor.insertText(ToQString(text));
        cursor.endEditBlock();
        if (frame_.editGrouping_ == EditGrouping::FirstOfMany) frame_.editGrouping_ = EditGrouping::NextOfMany;
        // textCursor gave a copy, so the caret is set from it, behind the inserted text.
        Log().setTextCursor(cursor);
    }

    Utils::RichText Document() const override { return ToRichText(*Log().document()); }

    void ShowDocument(const Utils::RichText& document) override {
        ShowRichText(*Log().document(), document);
        frame_.linesAppended_ = false;
        Log().moveCursor(QTextCursor::Start);
    }

    bool IsModified() const override { return Log().document()->isModified(); }
    void SetModified(bool modified) override { Log().document()->setModified(modified); }

    // Override cursors stack up in Qt, so each call with true needs one with false.
    void SetBusy(bool busy) override {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

    // Escape must reach the frame wherever the focus went when the text area hid.
    void BeginRefill() override {
        Log().hide();
        Log().clear();
        frame_.linesAppended_ = false;
        // The filter watches the whole application until EndRefill takes it off, so a refill that
        // was begun must also be ended.
        qApp->installEventFilter(&frame_);
    }

    // Uses AppendParagraph and not the frame's AppendLine, which would also move the caret, scroll
    // and update the status for each line.
    void AppendLine(std::u16string_view line) override { frame_.AppendParagraph(ToQString(line)); }

    void EndRefill() override {
        qApp->removeEventFilter(&frame_);
        Log().show();
        Log().moveCursor(QTextCursor::Start);
    }

    // Lets an Escape pressed during a refill get to eventFilter. Other waiting events are handled
    // here too, so frame methods may run before this call returns.
    void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
    void CloseSearchDialogs() override { frame_.CloseSearchDialogs(); }

private:
    QTextEdit& Log() const { return *frame_.log_; }

    TLogViewFrame& frame_;
};

// Members are initialised in the order the header declares them, and the controller is given
// *textArea_ and *dialogs_, so both must be declared before it. The frame takes over the dialogs
// passed in; with null it makes its own TLogViewDialogs.
TLogViewFrame::TLogViewFrame(const std::string& documentName, const std::string& filePath, QWidget* panel,
                             std::unique_ptr<LogViewDialogs> dialogs)
    : QFrame(panel),
      log_(new QTextEdit(this)),
      statusBar_(new QStatusBar(this)),
      statusText_(new QLabel(statusBar_)),
      popupMenu_(new QMenu(this)),
      findDialog_(new TFindDialog(this)),
      replaceDialog_(new TReplaceDialog(this)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TLogViewDialogs>(this)),
      textArea_(std::make_unique<TextArea>(*this)),
      controller_(std::make_unique<LogViewController>(documentName, filePath, *textArea_, *dialogs_)) {
    log_->setObjectName("Log");
    log_->setFont(QFont(LogFontName, LogFontPointSize));
    // Replaces the text area's own context menu by a signal, which opens popupMenu_.
    log_->setContextMenuPolicy(Qt::CustomContextMenu);
    statusText_->setObjectName("statusText");
    statusBar_->addWidget(statusText_, 1);
    statusBar_->setSizeGripEnabled(false);
    statusBar_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(log_, 1);
    layout->addWidget(statusBar_);

    CreateMenu();
    ConnectSearchDialogs();
    // The text area reports the point in coordinates of its viewport, so the viewport has to map
    // it to the screen.
    connect(log_, &QTextEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu_->popup(log_->viewport()->mapToGlobal(at)); });
    connect(log_, &QTextEdit::cursorPositionChanged, this, &TLogViewFrame::UpdateStatus);
    connect(log_, &QTextEdit::selectionChanged, this, &TLogViewFrame::UpdateStatus);

    // The starting state is read-only, plain and unwrapped. SetEditable hides the commands that
    // CreateMenu listed in editingCommands_, so the menu must exist by now.
    SetEditable(false);
    SetRichText(false);
    SetWordWrap(false);
    PlaceIn(panel);
    UpdateStatus();
}

// Defined here because deleting the TextArea needs its full type, which this file defines.
TLogViewFrame::~TLogViewFrame() = default;

// Without a panel the frame is left unplaced. A layout the panel already has is kept and takes the
// frame in; a new one gets no margins.
void TLogViewFrame::PlaceIn(QWidget* panel) {
    if (!panel) return;
    QLayout* layout = panel->layout();
    if (!layout) {
        layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(this);
}

// The action is added to the frame itself, so its keys work in the frame and its child widgets
// even when no menu holds it. Separate windows such as the Find dialog are not covered by this
// shortcut context. Empty keys mean no shortcut.
QAction* TLogViewFrame::AddCommand(const QString& caption, void (TLogViewFrame::*command)(), const QKeySequence& keys) {
    auto* action = new QAction(caption, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
    return action;
}

void TLogViewFrame::CreateMenu() {
    popupMenu_->addAction(AddCommand(tr("Find"), &TLogViewFrame::ShowFind, QKeySequence(Qt::CTRL | Qt::Key_F)));
    QAction* replace = AddCommand(tr("Replace"), &TLogViewFrame::ShowReplace);
    popupMenu_->addAction(replace);
    popupMenu_->addAction(AddCommand(tr("Filter"), &TLogViewFrame::Filter));
    popupMenu_->addSeparator();
    // Select All, Copy and Paste act on the text area directly and need no shortcut here, since
    // QTextEdit handles the usual keys itself.
    popupMenu_->addAction(tr("Select All"), log_, &QTextEdit::selectAll);
    popupMenu_->addAction(tr("Copy"), log_, &QTextEdit::copy);
    QAction* paste = popupMenu_->addAction(tr("Paste"), log_, &QTextEdit::paste);
    popupMenu_->addSeparator();
    QAction* open = AddCommand(tr("Open"), &TLogViewFrame::Open);
    QAction* save = AddCommand(tr("Save"), &TLogViewFrame::Save);
    QAction* saveAs = AddCommand(tr("Save As"), &TLogViewFrame::SaveAs);
    popupMenu_->addActions({open, save, saveAs});
    popupMenu_->addSeparator();
    popupMenu_->addAction(AddCommand(tr("Print"), &TLogViewFrame::Print));
    // SetEditable shows or hides these together; commands left out stay in the menu of a read-only
    // text.
    editingCommands_ = {replace, paste, open, save, saveAs};

    // F3 finds again from the Find dialog too.
    findDialog_->addAction(AddCommand(tr("Find Next"), &TLogViewFrame::FindNext, QKeySequence(Qt::Key_F3)));
    // These four are not in the menu and are reached by their keys.
    AddCommand(tr("Stop"), &TLogViewFrame::Escape, QKeySequence(Qt::Key_Escape));
    AddCommand(tr("Bold"), &TLogViewFrame::ToggleBold, QKeySequence(Qt::CTRL | Qt::Key_B));
    AddCommand(tr("Italic"), &TLogViewFrame::ToggleItalic, QKeySequence(Qt::CTRL | Qt::Key_I));
    AddCommand(tr("Underline"), &TLogViewFrame::ToggleUnderline, QKeySequence(Qt::CTRL | Qt::Key_U));
}

void TLogViewFrame::ConnectSearchDialogs() {
    connect(findDialog_, &TFindDialog::FindNextClicked, this, &TLogViewFrame::FindNext);
    connect(replaceDialog_, &TReplaceDialog::FindNextClicked, this, &TLogViewFrame::FindFromReplaceDialog);
    connect(replaceDialog_, &TReplaceDialog::ReplaceClicked, this, &TLogViewFrame::Replace);
    connect(replaceDialog_, &TReplaceDialog::ReplaceAllClicked, this, &TLogViewFrame::ReplaceAll);
}

void TLogViewFrame::SetEditable(bool editable) {
    // This has to come before the flags below: setReadOnly sets the interaction flags itself and
    // would drop the keyboard one. For an editable text it restores the editing flags on its own.
    log_->setReadOnly(!editable);
    if (!editable) {
        // A read-only text keeps a caret the keyboard moves, for the status line.
        log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        replaceDialog_->hide();
    }
    for (QAction* command : editingCommands_) command->setVisible(editable);
}

// Both sides must agree on the mode. The text area's flag decides whether pasted text keeps its
// formatting, and ToggleStyle refuses to work without it.
void TLogViewFrame::SetRichText(bool rich) {
    controller_->SetTextMode(rich ? LogTextMode::Rich : LogTextMode::Plain);
    log_->setAcceptRichText(rich);
}

void TLogViewFrame::SetWordWrap(bool wrap) {
    log_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    log_->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TLogViewFrame::AppendLine(const std::string& line) {
    AppendParagraph(QString::fromStdString(line));
    // Follows the text to its end, so the newest line is in view.
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
    UpdateStatus();
}

// A first line goes into the empty text; every later one into a new paragraph
// of its own, unformatted whatever the text before it.
void TLogViewFrame::AppendParagraph(const QString& text) {
    QTextCursor end(log_->document());
    end.movePosition(QTextCursor::End);
    // An empty document alone does not show that no line was added: after the line "" it is still
    // empty, yet a following "a" needs a second paragraph. linesAppended_ alone would miss text
    // that was loaded or typed.
    if (linesAppended_ || !log_->document()->isEmpty()) end.insertBlock(QTextBlockFormat(), QTextCharFormat());
    end.insertText(text, QTextCharFormat());
    linesAppended_ = true;
}

void TLogViewFrame::Clear() {
    log_->clear();
    // If this stayed set, the next line would go into a second paragraph below an empty one.
    linesAppended_ = false;
    controller_->ForgetFilter();
    UpdateStatus();
}

void TLogViewFrame::GoToStart() {
    log_->moveCursor(QTextCursor::Start);
    log_->ensureCursorVisible();
    UpdateStatus();
}

// Reports where the selection starts, or the caret without one. Both numbers count from 0, and a
// line is a whole paragraph, so word wrap does not change them.
void TLogViewFrame::UpdateStatus() {
    QTextCursor caret(log_->document());
    caret.setPosition(log_->textCursor().selectionStart());
    const auto line = static_cast<std::size_t>(caret.blockNumber());
    const auto column = static_cast<std::size_t>(caret.positionInBlock());
    statusText_->setText(QString::fromStdString(LogStatusText(line, column)));
}

void TLogViewFrame::ShowFind() {
    // Only one of the two search dialogs is up at a time; ShowReplace hides the Find dialog in the
    // same way.
    replaceDialog_->hide();
    ShowSearchDialog(*findDialog_);
}

void TLogViewFrame::FindNext() {
    // With nothing to look for yet, F3 opens the dialog instead.
    if (findDialog_->Phrase().empty()) return ShowFind();
    controller_->Find({findDialog_->Phrase(), findDialog_->Options(), findDialog_->Direction()});
    KeepClearOfSelection(*findDialog_);
}

// Searches with the Replace dialog's own phrase and options, and always downwards.
void TLogViewFrame::FindFromReplaceDialog() {
    controller_->Find({replaceDialog_->Phrase(), replaceDialog_->Options(), SearchDirection::Down});
    KeepClearOfSelection(*replaceDialog_);
}

// The Replace dialog starts with what the user is looking at: the selected
// text, else the phrase of the Find dialog.
void TLogViewFrame::ShowReplace() {
    const QString selected = log_->textCursor().selectedText();
    // selectedText marks a paragraph end with U+2029 and not with a newline, so that character
    // tells a selection of several lines, which is not taken as the phrase.
    const bool oneLine = !selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator);
    // A dialog that is already up keeps the phrase the user has typed.
    if (!replaceDialog_->isVisible()) {
        if (oneLine)
            replaceDialog_->SetPhrase(selected);
        else if (!findDialog_->Phrase().empty())
            replaceDialog_->SetPhrase(QString::fromStdU16String(findDialog_->Phrase()));
    }
    findDialog_->hide();
    ShowSearchDialog(*replaceDialog_);
}

void TLogViewFrame::ShowSearchDialog(QDialog& dialog) {
    // Only a dialog about to open is placed; one already up stays where the user put it. Its size
    // is settled first, because where it fits depends on that.
    if (!dialog.isVisible()) {
        dialog.adjustSize();
        PlaceClearOf(&dialog, SelectionOnScreen());
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

// The selection (or the caret) in desktop coordinates.
QRect TLogViewFrame::SelectionOnScreen() const {
    const QTextCursor selection = log_->textCursor();
    QTextCursor start = selection;
    start.setPosition(selection.selectionStart());
    QTextCursor end = selection;
    end.setPosition(selection.selectionEnd());
    // The box around the carets at both ends: a selection from x 50 to x 200 in one line gives
    // that stretch at the height of the line. Without a selection both are the same caret.
    const QRect area = log_->cursorRect(start).united(log_->cursorRect(end));
    return {log_->viewport()->mapToGlobal(area.topLeft()), area.size()};
}

// A search dialog that would hide what it found moves aside.
void TLogViewFrame::KeepClearOfSelection(QDialog& dialog) {
    const QRect found = SelectionOnScreen();
    if (dialog.isVisible() && dialog.frameGeometry().intersects(found)) PlaceClearOf(&dialog, found);
}

void TLogViewFrame::Replace() {
    controller_->Replace({replaceDialog_->Phrase(), replaceDialog_->Replacement(), replaceDialog_->Options()});
}

void TLogViewFrame::ReplaceAll() {
    editGrouping_ = EditGrouping::FirstOfMany;
    controller_->ReplaceAll({replaceDialog_->Phrase(), replaceDialog_->Replacement(), replaceDialog_->Options()});
    // Back to Single, or the next Replace would join the undo step of this run.
    editGrouping_ = EditGrouping::Single;
}

void TLogViewFrame::Filter() { controller_->Filter(); }

void TLogViewFrame::Open() { controller_->Open(); }

void TLogViewFrame::Save() { controller_->Save(); }

void TLogViewFrame::SaveAs() { controller_->SaveAs(); }

// The title serves as the name of the print job and for the proposed file name. The dialog writes
// the user's choices into the same printer that PrintTo then uses.
void TLogViewFrame::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(controller_->PrintTitle()));
    QPrintDialog dialog(&printer, this);
    ProposePrintFileName(dialog, QString::fromStdString(controller_->PrintTitle()));
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

// On failure the user has been told by the time this returns false, so a caller needs no message
// of its own.
bool TLogViewFrame::PrintTo(QPrinter& printer) {
    if (PrintTextDocument(*log_->document(), printer, QString::fromStdString(controller_->PrintTitle()))) return true;
    App::ShowError("Unable to print the text.", App::mbOK);
    return false;
}

// Runs from the shortcut and, during a refill, from eventFilter. It does both steps whether or not
// a dialog is open.
void TLogViewFrame::Escape() {
    CloseSearchDialogs();
    controller_->StopFilter();
}

// While installed on the application this sees the events of every object in it. Returning true
// stops the Escape here, so the widget it was meant for does not act on it as well; other events
// go on as usual.
bool TLogViewFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Escape();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TLogViewFrame::CloseSearchDialogs() {
    findDialog_->hide();
    replaceDialog_->hide();
}

// The test and the setter passed on must belong to the same style, since ToggleStyle sets the
// opposite of what the test finds.
void TLogViewFrame::ToggleBold() { ToggleStyle(*log_, IsBold, SetBold); }
void TLogViewFrame::ToggleItalic() { ToggleStyle(*log_, IsItalic, SetItalic); }
void TLogViewFrame::ToggleUnderline() { ToggleStyle(*log_, IsUnderlined, SetUnderlined); }

}  // namespace Gui
