#pragma once
// Every message Corvane shows goes through ShowInformation, ShowWarning or
// ShowError. They do not show anything themselves: they hand a request (kind,
// text, buttons) to the process's MessagePresenter. The desktop program
// installs one that shows message boxes, the command line one that asks on the
// terminal, tests one that answers from a script and records what was asked.
// Without a presenter the message goes to standard error and the answer is
// the safe one: Cancel where offered, else No, else OK. A message may carry
// details, a longer text that the user can look at before answering.

#include <string>
#include <vector>

namespace App {

// Button sets and results carry the values of the Windows message box codes.
enum ButtonSet : int {
    mbOK = 0,
    mbOKCancel = 1,
    mbYesNoCancel = 3,
    mbYesNo = 4,
    mbRetryCancel = 5,
};

enum MessageResult : int {
    idOK = 1,
    idCancel = 2,
    idAbort = 3,
    idRetry = 4,
    idIgnore = 5,
    idYes = 6,
    idNo = 7,
};

enum class MessageKind { Information, Warning, Error };

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows text with the buttons of `buttons` (an unknown set means OK) and,
    // when details is not empty, a way to see the details; returns the
    // pressed button as a MessageResult.
    virtual int Present(MessageKind kind, const std::string& text, int buttons, const std::string& details) = 0;
};

// The presenter stays owned by the caller; nullptr restores the default.
void SetMessagePresenter(MessagePresenter* presenter);

int ShowInformation(const std::string& text, int buttons = mbOK, const std::string& details = "");
int ShowWarning(const std::string& text, int buttons = mbOK, const std::string& details = "");
int ShowError(const std::string& text, int buttons = mbOK, const std::string& details = "");

// "Unable to open file:" or "Unable to save file:", the file set apart by
// blank lines and an indent, then the reason.
std::string UnableToOpenText(const std::string& file, const std::string& reason);
std::string UnableToSaveText(const std::string& file, const std::string& reason);

// The buttons a set shows, as results in display order (OK for unknown sets).
std::vector<int> ButtonsOf(int buttons);
// "OK", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore".
std::string ButtonCaption(int result);
// The window caption of a kind: "Information", "Warning", "Error".
std::string MessageCaption(MessageKind kind);

}  // namespace App
