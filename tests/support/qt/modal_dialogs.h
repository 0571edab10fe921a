#pragma once
// Helpers for Qt view tests: answer the next modal dialog from a timer while
// the code under test waits in its exec(), and check that a test left no
// window open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace Testing {

// Calls answer with the next modal dialog once it shows (polling from the
// event loop); the answer must close it. A dialog that never shows fails the
// test after timeoutMs.
inline void WhenModalDialogShows(std::function<void(QWidget*)> answer, int timeoutMs = 5000) {
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog showed";
            return;
        }
        answer(dialog);
    });
    timer->start(10);
}

// Every visible top-level window, by class and title, for a failure message.
inline QStringList VisibleTopLevelWindows() {
    QStringList windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows << QString("%1 \"%2\"").arg(widget->metaObject()->className(), widget->windowTitle());
    return windows;
}

inline void ExpectNoVisibleTopLevelWindow() {
    EXPECT_TRUE(VisibleTopLevelWindows().isEmpty()) << VisibleTopLevelWindows().join(", ").toStdString();
}

}  // namespace Testing
