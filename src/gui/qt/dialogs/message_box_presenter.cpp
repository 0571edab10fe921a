#include "gui/qt/dialogs/message_box_presenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace Gui {
namespace {

QMessageBox::Icon IconOf(App::MessageKind kind) {
    switch (kind) {
        case App::MessageKind::Information: return QMessageBox::Information;
        case App::MessageKind::Warning: return QMessageBox::Warning;
        case App::MessageKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

Platform::MessageSound SoundOf(App::MessageKind kind) {
    switch (kind) {
        case App::MessageKind::Information: return Platform::MessageSound::Information;
        case App::MessageKind::Warning: return Platform::MessageSound::Warning;
        case App::MessageKind::Error: return Platform::MessageSound::Error;
    }
    return Platform::MessageSound::Information;
}

QMessageBox::StandardButton StandardButtonOf(int result) {
    switch (result) {
        case App::idCancel: return QMessageBox::Cancel;
        case App::idAbort: return QMessageBox::Abort;
        case App::idRetry: return QMessageBox::Retry;
        case App::idIgnore: return QMessageBox::Ignore;
        case App::idYes: return QMessageBox::Yes;
        case App::idNo: return QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

int ResultOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel: return App::idCancel;
        case QMessageBox::Abort: return App::idAbort;
        case QMessageBox::Retry: return App::idRetry;
        case QMessageBox::Ignore: return App::idIgnore;
        case QMessageBox::Yes: return App::idYes;
        case QMessageBox::No: return App::idNo;
        default: return App::idOK;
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
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (isVisible()) Cancel();
    }

private:
    void Cancel() {
        cancelled_ = true;
        QDialog::done(QDialog::Rejected);
    }

    bool cancelled_ = false;
};

// While the box is up the pointer is an arrow; a wait cursor the caller set
// comes back when the box has closed.
class ArrowCursorWhileShown {
public:
    ArrowCursorWhileShown() : overridden_(QGuiApplication::overrideCursor() != nullptr) {
        if (overridden_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowCursorWhileShown() {
        if (overridden_) QGuiApplication::restoreOverrideCursor();
    }
    ArrowCursorWhileShown(const ArrowCursorWhileShown&) = delete;
    ArrowCursorWhileShown& operator=(const ArrowCursorWhileShown&) = delete;

private:
    bool overridden_;
};

// The window the message belongs to. Right after an earlier box has closed
// no window is active yet (the window manager hands the focus back later);
// then the dialog still open, else the main window, asked.
QWidget* AskingWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()) return widget;
    return nullptr;
}

// A slash is a place to break a line, which would tear a menu path such as
// "Tools/Options" in two: a word joiner after a slash between two words
// keeps them together.
QString Unbroken(const std::string& text) {
    QString shown = QString::fromStdString(text);
    for (qsizetype at = shown.indexOf('/'); at >= 0; at = shown.indexOf('/', at + 1)) {
        const bool between = at > 0 && at + 1 < shown.size() && shown[at - 1].isLetterOrNumber() &&
                             shown[at + 1].isLetterOrNumber();
        if (between) shown.insert(at + 1, QChar(0x2060));
    }
    return shown;
}

}  // namespace

int MessageBoxPresenter::Present(App::MessageKind kind, const std::string& text, int buttons, const std::string& details) {
    // Qt centres a box on the window it is given.
    CancellableMessageBox box(AskingWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(QString::fromStdString(App::MessageCaption(kind)));
    box.setIcon(IconOf(kind));
    box.setText(Unbroken(text));
    box.setTextFormat(Qt::PlainText);
    if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
    for (int result : App::ButtonsOf(buttons)) {
        QPushButton* button = box.addButton(StandardButtonOf(result));
        if (!box.defaultButton()) box.setDefaultButton(button);
    }

    ArrowCursorWhileShown arrow;
    play_(SoundOf(kind));
    box.exec();
    if (box.Cancelled()) return App::idCancel;
    return box.clickedButton() ? ResultOf(box.standardButton(box.clickedButton())) : App::idOK;
}

}  // namespace Gui
