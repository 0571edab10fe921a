/*
 * Shows progress as a percentage on a bar, then clears the bar a set interval after Finish.
 */
#include "gui/qt/progress_bar_mediator.h"

#include <QProgressBar>

namespace Gui {

ProgressBarMediator::ProgressBarMediator(QProgressBar* bar, int resetIntervalMs) : bar_(bar) {
    bar_->setRange(0, 100);
    bar_->setValue(0);
    resetTimer_.setInterval(resetIntervalMs);
    connect(&resetTimer_, &QTimer::timeout, this, &ProgressBarMediator::ResetTimerElapsed);
}

void ProgressBarMediator::SetPosition(int value) {
    lastValue_ = value;
    // Integer division rounds down, so 100 appears only once value reaches ScaleMaximum.
    const int percent = value * 100 / ScaleMaximum;
    if (bar_->value() != percent) bar_->setValue(percent);
}

void ProgressBarMediator::Finish() {
    bar_->setValue(100);
    // Paints the full bar at once, without waiting for the event loop.
    bar_->repaint();
    resetTimer_.start();
}

void ProgressBarMediator::ResetTimerElapsed() {
    bar_->setValue(0);
    // Stopping the timer keeps it from firing again at the next interval.
    resetTimer_.stop();
}

}  // namespace Gui
