#pragma once
// An update window factory for tests of the update manager, installed for its
// lifetime. The test plays the event loop: FinishCheck answers the open
// window's check with the next scripted result (no newer version when the
// script is empty), CloseWindow closes the shown window. Each window records
// what the manager did with it.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "update/update_window.h"

namespace Testing {

class ScriptedUpdateWindows : public Update::UpdateWindowFactory {
public:
    ScriptedUpdateWindows() { Update::SetUpdateWindowFactory(this); }
    ~ScriptedUpdateWindows() override { Update::SetUpdateWindowFactory(nullptr); }

    void AnswerCheck(Update::UpdateCheckResult result) { results_.push_back(std::move(result)); }

    // The window's check ends. False when no window is checking.
    bool FinishCheck() {
        if (!open_ || !open_->checking) return false;
        open_->checking = false;
        Update::UpdateCheckResult result;
        if (!results_.empty()) {
            result = results_.front();
            results_.pop_front();
        }
        open_->observer.CheckFinished(result);
        return true;
    }
    // The user closes the shown window. False when none is shown.
    bool CloseWindow() {
        if (!open_ || !open_->shown) return false;
        open_->shown = false;
        open_->observer.WindowClosed();
        return true;
    }

    // "created Corvane", "checked", "shown", "destroyed", in order.
    const std::vector<std::string>& Log() const { return log_; }
    int Checks() const { return Count("checked"); }
    int Showings() const { return Count("shown"); }
    bool WindowExists() const { return open_ != nullptr; }

    std::unique_ptr<Update::UpdateWindow> CreateUpdateWindow(const std::string& productName,
                                                             Update::UpdateWindow::Observer& observer) override {
        EXPECT_EQ(open_, nullptr) << "one window at a time";
        log_.push_back("created " + productName);
        return std::make_unique<Window>(*this, observer);
    }

private:
    class Window : public Update::UpdateWindow {
    public:
        Window(ScriptedUpdateWindows& owner, Observer& observer) : observer(observer), owner_(owner) {
            owner_.open_ = this;
        }
        ~Window() override {
            owner_.log_.push_back("destroyed");
            owner_.open_ = nullptr;
        }
        void CheckForNewVersion() override {
            owner_.log_.push_back("checked");
            checking = true;
        }
        void ShowModal() override {
            owner_.log_.push_back("shown");
            shown = true;
        }

        Observer& observer;
        bool checking = false;
        bool shown = false;

    private:
        ScriptedUpdateWindows& owner_;
    };

    int Count(const std::string& entry) const {
        int count = 0;
        for (const std::string& logged : log_) count += logged == entry;
        return count;
    }

    std::deque<Update::UpdateCheckResult> results_;
    Window* open_ = nullptr;
    std::vector<std::string> log_;
};

}  // namespace Testing
