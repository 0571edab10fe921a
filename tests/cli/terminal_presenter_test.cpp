/*
 * Drives the terminal presenter through string streams, so that both its answers and its exact
 * output can be compared. Constructing a presenter is what makes App::ShowWarning and its siblings
 * reach it; the tests never call it directly. The first test runs one question through a table of
 * modes, button sets and typed replies. The second checks which stream each kind of message goes
 * to.
 */
#include "cli/terminal_presenter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Cli::AnswerMode;

TEST(TerminalPresenter, AnswersQuestionsAsTheModeAndTheTerminalAllow) {
    struct Case {
        const char* what;
        AnswerMode mode;
        bool interactive;
        const char* input;
        int buttons;
        int result;
        // What follows the warning line on the error stream. The echo of a typed reply is not in
        // it, but an answer the presenter chose itself is printed after the prompt.
        const char* printed;
    };
    // For "maybe", an empty line and "n", the prompt appears three times, as the first two replies
    // name no button. With Retry/Cancel, "c" is accepted at once, so "r" is never needed.
    const Case cases[] = {
        {"a plain message needs no answer", AnswerMode::Ask, true, "y\n", App::mbOK, App::idOK, ""},
        {"a reply by first letter", AnswerMode::Ask, true, "y\n", App::mbYesNo, App::idYes, "Yes/No? "},
        {"a reply by name in any case", AnswerMode::Ask, true, " CANCEL \n", App::mbYesNoCancel, App::idCancel,
         "Yes/No/Cancel? "},
        {"asked again until the reply names a button", AnswerMode::Ask, true, "maybe\n\nn\n", App::mbYesNo, App::idNo,
         "Yes/No? Yes/No? Yes/No? "},
        {"a reply must be one of the buttons offered", AnswerMode::Ask, true, "c\nr\n", App::mbRetryCancel, App::idCancel,
         "Retry/Cancel? "},
        {"input that ends gives Cancel where offered", AnswerMode::Ask, true, "", App::mbYesNoCancel, App::idCancel,
         "Yes/No/Cancel? Cancel\n"},
        {"input that ends gives No without Cancel", AnswerMode::Ask, true, "", App::mbYesNo, App::idNo,
         "Yes/No? No\n"},
        {"without a terminal nothing is read and the answer is No", AnswerMode::Ask, false, "y\n", App::mbYesNo,
         App::idNo, "Yes/No? No\n"},
        {"always yes", AnswerMode::Yes, false, "", App::mbYesNo, App::idYes, "Yes/No? Yes\n"},
        {"always no, even on a terminal", AnswerMode::No, true, "y\n", App::mbYesNoCancel, App::idNo,
         "Yes/No/Cancel? No\n"},
        {"always yes where Yes is not offered gives the safe answer", AnswerMode::Yes, false, "", App::mbOKCancel,
         App::idCancel, "OK/Cancel? Cancel\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.input);
        std::ostringstream out, err;
        const Cli::Terminal terminal{in, out, err, c.interactive};
        Cli::TerminalPresenter presenter(terminal, c.mode);
        EXPECT_EQ(App::ShowWarning("Overwrite?", c.buttons), c.result);
        EXPECT_EQ(err.str(), std::string("Warning: Overwrite?\n") + c.printed);
        EXPECT_EQ(out.str(), "");
    }
}

TEST(TerminalPresenter, InformationGoesToTheOutputAndProblemsToTheErrorStream) {
    std::istringstream in;
    std::ostringstream out, err;
    const Cli::Terminal terminal{in, out, err, false};
    {
        // The scope ends the presenter before the streams are compared, while the streams
        // themselves live on.
        Cli::TerminalPresenter presenter(terminal, AnswerMode::Ask);
        App::ShowInformation("Created:\n\nC:\\x.prj");
        App::ShowWarning("Careful");
        App::ShowError("Broken");
    }
    EXPECT_EQ(out.str(), "Information: Created:\n\nC:\\x.prj\n");
    EXPECT_EQ(err.str(), "Warning: Careful\nError: Broken\n");
}

}  // namespace
