/*
 * Checks that the mediator shows a position in percent on its bar, and that after Finish the bar
 * returns to zero by itself once the reset interval has passed.
 */
#include "gui/qt/progress_bar_mediator.h"

#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt/qt_application.h"

namespace {

constexpr int ShortResetInterval = 100;  // ms, for the test; the window's is 2500

// The bar is never shown; it only has to hold its value.
class ProgressBar : public ::testing::Test {
protected:
    bool DropsToZero() const {
        // qWaitFor runs the event loop, which a timed reset needs, and returns as soon as the bar
        // is at zero.
        return QTest::qWaitFor([this] { return bar.value() == 0; }, 5000);
    }

    QProgressBar bar;
    // Declared after the bar, whose address it takes, and so destroyed before it.
    Gui::ProgressBarMediator mediator{&bar, ShortResetInterval};
};

TEST_F(ProgressBar, StartsEmptyOutOfAHundred) {
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.maximum(), 100);
}

TEST_F(ProgressBar, ShowsThePositionInPercent) {
    mediator.SetPosition(57);
    EXPECT_EQ(bar.value(), 57);
    EXPECT_EQ(mediator.LastValue(), 57);
    mediator.Reset();
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(ProgressBar, FinishShowsAHundredAndDropsToZeroAfterTheResetInterval) {
    mediator.SetPosition(30);
    mediator.Finish();
    EXPECT_EQ(bar.value(), 100);
    EXPECT_TRUE(DropsToZero());
}

TEST_F(ProgressBar, AMoveAfterFinishDoesNotStopTheDrop) {
    mediator.Finish();
    mediator.SetPosition(40);
    EXPECT_EQ(bar.value(), 40);
    EXPECT_TRUE(DropsToZero());
}

}  // namespace
