#pragma once
// A message presenter for tests: answers each message from a script (OK when
// the script is empty) and records what was asked. Installed for its lifetime.

#include <deque>
#include <string>
#include <vector>

#include "app/message_boxes.h"

namespace Testing {

struct RecordedMessage {
    App::MessageKind kind;
    std::string text;
    int buttons;
    std::string details;
};

class ScriptedPresenter : public App::MessagePresenter {
public:
    ScriptedPresenter() { App::SetMessagePresenter(this); }
    ~ScriptedPresenter() override { App::SetMessagePresenter(nullptr); }

    void Answer(int result) { answers_.push_back(result); }
    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    std::size_t UnusedAnswers() const { return answers_.size(); }

    int Present(App::MessageKind kind, const std::string& text, int buttons, const std::string& details) override {
        messages_.push_back({kind, text, buttons, details});
        if (answers_.empty()) return App::idOK;
        int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<int> answers_;
    std::vector<RecordedMessage> messages_;
};

}  // namespace Testing
