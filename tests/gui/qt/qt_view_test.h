#pragma once
// Base of the dialog tests: after each test no top-level window may be left,
// shown or hidden, once pending deletions have run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "support/qt/modal_dialogs.h"
#include "support/qt/qt_application.h"

namespace Testing {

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
