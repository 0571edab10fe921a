#pragma once
// The message presenter of the command line, installed for its lifetime.
// Every message is printed with its caption ("Warning: ..."): information on
// the output stream, warnings and errors on the error stream. A question is
// answered as its AnswerMode says: Ask reads the answer on the terminal
// (a button's name or first letter, in any case; asked again until it is one),
// Yes and No answer every question so. Without a terminal to ask on, or when
// the input ends, the safe answer is taken: Cancel where offered, else No.
// Details follow the text, each line indented by four blanks.
// The answer taken without asking is printed after the question.

#include "cli/arguments.h"
#include "cli/terminal.h"
#include "app/message_boxes.h"

namespace Cli {

class TerminalPresenter : public App::MessagePresenter {
public:
    TerminalPresenter(const Terminal& terminal, AnswerMode answers);
    ~TerminalPresenter() override;
    TerminalPresenter(const TerminalPresenter&) = delete;
    TerminalPresenter& operator=(const TerminalPresenter&) = delete;

    int Present(App::MessageKind kind, const std::string& text, int buttons, const std::string& details) override;

private:
    int AskOnTerminal(std::ostream& stream, const std::vector<int>& offered) const;

    const Terminal& terminal_;
    AnswerMode answers_;
};

}  // namespace Cli
