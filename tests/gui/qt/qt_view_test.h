#pragma once
// Base of the dialog tests: after each test no top-level window may be left,
// shown or hidden, once pending deletions have run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/qt/host_paths.h"
#include "support/qt/modal_dialogs.h"
#include "support/qt/qt_application.h"

namespace Testing {

// The title the platform is given, "[*]" turned into the modified marker.
inline QString ShownTitle(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->title() : window.windowTitle();
}

// Qt shows the application's name in place of an empty title, so a window
// without a title needs a blank one.
inline bool ShowsNoTitle(const QWidget& window) {
    const QString title = ShownTitle(window);
    return !title.isEmpty() && title.trimmed().isEmpty();
}

// The host path of a Windows path as Qt gives paths back (QDir, QFileDialog,
// QFileSystemModel): with '/' between the names on every platform.
inline QString QtPath(const std::string& windowsPath) {
    return QDir::fromNativeSeparators(Platform::HostPathText(windowsPath));
}

// Types the host path of a Windows path as the file name and accepts, as a
// person does. QFileDialog::selectFile would leave the name box as it is
// while the box has the focus, which it takes when the dialog is activated:
// the choice would then depend on the load of the machine, and Open with an
// empty box keeps the dialog up. A dialog that refuses the name fails the
// test and is cancelled, never left waiting.
inline void ChooseFile(QWidget* dialog, const std::string& windowsPath) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    auto* fileName = files ? files->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!fileName) {
        ADD_FAILURE() << "not a file dialog with a name box: " << dialog->metaObject()->className();
        dialog->close();
        return;
    }
    fileName->setText(Platform::HostPathText(windowsPath));
    static_cast<QDialog*>(files)->accept();
    if (files->isVisible()) {
        ADD_FAILURE() << "the file dialog did not take " << windowsPath;
        files->reject();
    }
}

class QtViewTest : public ::testing::Test {
protected:
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList left;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            left << QString("%1 \"%2\"").arg(widget->metaObject()->className(), widget->windowTitle());
        EXPECT_TRUE(left.isEmpty()) << "windows left: " << left.join(", ").toStdString();
    }
};

}  // namespace Testing
