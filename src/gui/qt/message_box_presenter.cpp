/*
 * Shows a message box for a MessageKind and turns the user's answer into an id result code.
 * Present builds the box, plays the kind's sound and blocks in exec until the box closes; the
 * small functions above it translate kinds and buttons between the program's values and Qt's.
 * Cancelling takes a path of its own, through a flag in CancellableMessageBox, because Escape and
 * the close box must answer idCancel even when no Cancel button is shown.
 */
#include "gui/qt/message_box_presenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace Gui {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

Platform::MessageSound SoundOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return Platform::MessageSound::Information;
        case MessageKind::Warning: return Platform::MessageSound::Warning;
        case MessageKind::Error: return Platform::MessageSound::Error;
    }
    return Platform::MessageSound::Information;
}

// Result codes without a case of their own, idOK among them, become an Ok button. ResultOf is the
// way back, so a new code needs a case in both: idRetry goes out as Retry and returns as idRetry,
// while a code known to neither comes back as idOK.
QMessageBox::StandardButton StandardButtonOf(int result) {
    switch (result) {
        case idCancel: return QMessageBox::Cancel;
        case idAbort: return QMessageBox::Abort;
        case idRetry: return QMessageBox::Retry;
        case idIgnore: return QMessageBox::Ignore;
        case idYes: return QMessageBox::Yes;
        case idNo: return QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

int ResultOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel: return idCancel;
        case QMessageBox::Abort: return idAbort;
        case QMessageBox::Retry: return idRetry;
        case QMessageBox::Ignore: return idIgnore;
        case QMessageBox::Yes: return idYes;
        case QMessageBox::No: return idNo;
        default: return idOK;
    }
}

// QMessageBox lets Escape and the close box through only when a button can
// stand for them; every box here may be cancelled.
class CancellableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    bool Cancelled() const { return cancelled_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel))
            Cancel();
        else
            QMessageBox::keyPressEvent(event);
    }
    // The box may be closing because a button was pressed. Cancel runs only while it is still
    // visible, so a close event that reaches a hidden box does not turn that answer into a cancel.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (isVisible()) Cancel();
    }

private:
    void Cancel() {
        // The flag carries the cancel to Present, which ignores what exec returns.
        cancelled_ = true;
        QDialog::done(QDialog::Rejected);
    }

    bool cancelled_ = false;
};

// While the box is up the pointer is an arrow; a wait cursor the caller set
// comes back when the box has closed.
class ArrowCursorWhileShown {
public:
    // Override cursors form a stack. One is pushed only where the caller already had one, and
    // overridden_ remembers this so that the destructor pops exactly what was pushed.
    ArrowCursorWhileShown() : overridden_(QGuiApplication::overrideCursor() != nullptr) {
        if (overridden_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowCursorWhileShown() {
        if (overridden_) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would pop the cursor stack a second time.
    ArrowCursorWhileShown(const ArrowCursorWhileShown&) = delete;
    ArrowCursorWhileShown& operator=(const ArrowCursorWhileShown&) = delete;

private:
    bool overridden_;
};

}  // namespace

int MessageBoxPresenter::Present(MessageKind kind, const std::string& text, int buttons, const std::string& details) {
    CancellableMessageBox box(QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(QString::fromStdString(MessageCaption(kind)));
    box.setIcon(IconOf(kind));
    box.setText(QString::fromStdString(text));
    // Plain text keeps characters such as "<" in a message or path from being read as markup.
    box.setTextFormat(Qt::PlainText);
    if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
    for (int result : ButtonsOf(buttons)) {
        QPushButton* button = box.addButton(StandardButtonOf(result));
        // Only the first button finds no default set, so the first one ButtonsOf yields answers
        // Enter.
        if (!box.defaultButton()) box.setDefaultButton(button);
    }

    ArrowCursorWhileShown arrow;
    play_(SoundOf(kind));
    box.exec();
    // The cancel flag is asked first, since a cancelled box need not have a clicked button.
    if (box.Cancelled()) return idCancel;
    return box.clickedButton() ? ResultOf(box.standardButton(box.clickedButton())) : idOK;
}

}  // namespace Gui
