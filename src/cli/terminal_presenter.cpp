/*
 * Shows the application's messages on a terminal and returns the button taken as the answer.
 * Present prints the message, settles single-button messages at once, and otherwise either asks
 * through AskOnTerminal or picks an answer from the mode. SafeAnswer is the fallback of both ways.
 * The object registers itself on construction and unregisters in the destructor, so it must live
 * as long as messages are to reach it.
 */
#include "cli/terminal_presenter.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace Cli {
namespace {

bool Offers(const std::vector<int>& offered, int button) {
    return std::find(offered.begin(), offered.end(), button) != offered.end();
}

// offered must hold at least one button, since front() is the last resort when neither Cancel nor
// No is there.
int SafeAnswer(const std::vector<int>& offered) {
    if (Offers(offered, App::idCancel)) return App::idCancel;
    if (Offers(offered, App::idNo)) return App::idNo;
    return offered.front();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The offered button named by reply (its caption or the caption's first letter), or 0.
int ButtonNamed(const std::vector<int>& offered, const std::string& reply) {
    const std::string wanted = Lower(Trimmed(reply));
    for (int button : offered) {
        const std::string caption = Lower(App::ButtonCaption(button));
        // Buttons are tried in the offered order, so of two captions with the same first letter
        // the earlier one is taken. A blank reply matches none.
        if (!wanted.empty() && (wanted == caption || wanted == caption.substr(0, 1))) return button;
    }
    return 0;
}

std::string Choices(const std::vector<int>& offered) {
    std::string choices;
    for (int button : offered) choices += (choices.empty() ? "" : "/") + App::ButtonCaption(button);
    return choices;
}

}  // namespace

// Only a reference to terminal is kept, so it must outlive the presenter.
TerminalPresenter::TerminalPresenter(const Terminal& terminal, AnswerMode answers)
    : terminal_(terminal), answers_(answers) {
    App::SetMessagePresenter(this);
}

TerminalPresenter::~TerminalPresenter() { App::SetMessagePresenter(nullptr); }

int TerminalPresenter::Present(App::MessageKind kind, const std::string& text, int buttons,
                               const std::string& details) {
    std::ostream& stream = kind == App::MessageKind::Information ? terminal_.out : terminal_.err;
    stream << App::MessageCaption(kind) << ": " << text << "\n";
    std::istringstream lines(details);
    for (std::string line; std::getline(lines, line);) stream << "    " << line << "\n";
    const std::vector<int> offered = App::ButtonsOf(buttons);
    if (offered.size() == 1) return offered.front();
    if (answers_ == AnswerMode::Ask && terminal_.interactive) return AskOnTerminal(stream, offered);
    // The mode overrides the safe answer only where its button is offered: Yes on a question with
    // OK and Cancel still gives Cancel. Ask without a person at the terminal keeps the safe
    // answer.
    int answer = SafeAnswer(offered);
    if (answers_ == AnswerMode::Yes && Offers(offered, App::idYes)) answer = App::idYes;
    if (answers_ == AnswerMode::No && Offers(offered, App::idNo)) answer = App::idNo;
    stream << Choices(offered) << "? " << App::ButtonCaption(answer) << "\n";
    return answer;
}

int TerminalPresenter::AskOnTerminal(std::ostream& stream, const std::vector<int>& offered) const {
    std::string reply;
    while (true) {
        // Flushed because the prompt has no line break and must be visible before the read waits.
        stream << Choices(offered) << "? " << std::flush;
        if (!std::getline(terminal_.in, reply)) {
            const int answer = SafeAnswer(offered);
            stream << App::ButtonCaption(answer) << "\n";
            return answer;
        }
        if (const int button = ButtonNamed(offered, reply)) return button;
    }
}

}  // namespace Cli
