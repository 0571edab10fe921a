#pragma once
// Base of the dialog tests: after each test no top-level window may be left,
// shown or hidden, once pending deletions have run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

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
