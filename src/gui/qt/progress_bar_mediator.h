#pragma once
// Drives a progress bar in percent and returns it to zero a while after a
// task has finished: Finish shows 100 % at once and the bar drops to 0 when
// the reset interval has passed. SetPosition meanwhile moves the bar but does
// not stop the drop.

#include <QObject>
#include <QTimer>

class QProgressBar;

namespace Gui {

class ProgressBarMediator : public QObject {
    Q_OBJECT
public:
    static constexpr int ScaleMaximum = 100;
    static constexpr int DefaultResetInterval = 2500;  // ms

    // bar is not owned; it is set to 0 of 100.
    explicit ProgressBarMediator(QProgressBar* bar, int resetIntervalMs = DefaultResetInterval);

    // value of ScaleMaximum, shown in whole percent.
    void SetPosition(int value);
    void Reset() { SetPosition(0); }
    void Finish();

    int LastValue() const { return lastValue_; }

private:
    void ResetTimerElapsed();

    QProgressBar* bar_;
    QTimer resetTimer_;
    int lastValue_ = 0;
};

}  // namespace Gui
