#pragma once
// An update window factory for tests of the update manager: each window
// answers its check with the next scripted result (no newer version when the
// script is empty) and records what the manager did with it. Installed for
// its lifetime.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "update/update_window.h"

namespace Testing {

class ScriptedUpdateWindows : public Update::UpdateWindowFactory {
public:
    ScriptedUpdateWindows() { Update::SetUpdateWindowFactory(this); }
    ~ScriptedUpdateWindows() override { Update::SetUpdateWindowFactory(nullptr); }

    void AnswerCheck(Update::UpdateCheckResult result) { results_.push_back(std::move(result)); }
    // Runs inside the next check, while it waits for the server.
    void DuringCheck(std::function<void()> action) { duringCheck_ = std::move(action); }

    // "created Corvane", "checked", "shown", "destroyed", in order.
    const std::vector<std::string>& Log() const { return log_; }
    int Checks() const { return Count("checked"); }
    int Showings() const { return Count("shown"); }

    std::unique_ptr<Update::UpdateWindow> CreateUpdateWindow(const std::string& productName) override {
        log_.push_back("created " + productName);
        return std::make_unique<Window>(*this);
    }

private:
    class Window : public Update::UpdateWindow {
    public:
        explicit Window(ScriptedUpdateWindows& owner) : owner_(owner) {}
        ~Window() override { owner_.log_.push_back("destroyed"); }
        Update::UpdateCheckResult CheckForNewVersion() override {
            owner_.log_.push_back("checked");
            if (auto action = std::exchange(owner_.duringCheck_, nullptr)) action();
            if (owner_.results_.empty()) return {};
            Update::UpdateCheckResult result = owner_.results_.front();
            owner_.results_.pop_front();
            return result;
        }
        void ShowModal() override { owner_.log_.push_back("shown"); }

    private:
        ScriptedUpdateWindows& owner_;
    };

    int Count(const std::string& entry) const {
        int count = 0;
        for (const std::string& logged : log_) count += logged == entry;
        return count;
    }

    std::deque<Update::UpdateCheckResult> results_;
    std::function<void()> duringCheck_;
    std::vector<std::string> log_;
};

}  // namespace Testing
