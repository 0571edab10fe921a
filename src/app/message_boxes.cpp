/*
 * Sends messages to one presenter shared by the whole process and answers by itself when none is
 * installed. ShowInformation, ShowWarning and ShowError add only the kind and meet in Show, which
 * returns the presenter's answer unchanged or writes to standard error and takes SafeAnswer.
 * ButtonsOf is the one place that interprets a button set, and the fallback answer is chosen from
 * its list.
 */
#include "app/message_boxes.h"

#include <algorithm>
#include <iostream>

namespace App {
namespace {

// Not owned, so a presenter must be replaced or reset to nullptr before it is destroyed.
MessagePresenter* installedPresenter = nullptr;

const char* KindCaption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return "Information";
        case MessageKind::Warning: return "Warning";
        case MessageKind::Error: return "Error";
    }
    return "";
}

// Tries Cancel before No: Yes/No/Cancel gives idCancel, Yes/No gives idNo, and a set with only OK
// gives idOK.
int SafeAnswer(int buttons) {
    const std::vector<int> offered = ButtonsOf(buttons);
    for (int preferred : {idCancel, idNo})
        if (std::find(offered.begin(), offered.end(), preferred) != offered.end()) return preferred;
    return idOK;
}

int Show(MessageKind kind, const std::string& text, int buttons, const std::string& details) {
    if (installedPresenter) return installedPresenter->Present(kind, text, buttons, details);
    std::cerr << KindCaption(kind) << ": " << text << (details.empty() ? "" : "\n" + details) << std::endl;
    return SafeAnswer(buttons);
}

// Gives the heading, a blank line, the file indented by four spaces, a blank line and the reason.
std::string FileProblemText(const char* heading, const std::string& file, const std::string& reason) {
    return std::string(heading) + "\n\n    " + file + "\n\n" + reason;
}

}  // namespace

void SetMessagePresenter(MessagePresenter* presenter) { installedPresenter = presenter; }

int ShowInformation(const std::string& text, int buttons, const std::string& details) {
    return Show(MessageKind::Information, text, buttons, details);
}
int ShowWarning(const std::string& text, int buttons, const std::string& details) {
    return Show(MessageKind::Warning, text, buttons, details);
}
int ShowError(const std::string& text, int buttons, const std::string& details) {
    return Show(MessageKind::Error, text, buttons, details);
}

std::vector<int> ButtonsOf(int buttons) {
    switch (buttons) {
        case mbOKCancel: return {idOK, idCancel};
        case mbYesNoCancel: return {idYes, idNo, idCancel};
        case mbYesNo: return {idYes, idNo};
        case mbRetryCancel: return {idRetry, idCancel};
        // An unknown set becomes a single OK, so the list is not empty for any input.
        default: return {idOK};
    }
}

std::string MessageCaption(MessageKind kind) { return KindCaption(kind); }

// Covers Abort and Ignore too, although no set in ButtonsOf offers them.
std::string ButtonCaption(int result) {
    switch (result) {
        case idOK: return "OK";
        case idCancel: return "Cancel";
        case idAbort: return "Abort";
        case idRetry: return "Retry";
        case idIgnore: return "Ignore";
        case idYes: return "Yes";
        case idNo: return "No";
        default: return "OK";
    }
}

std::string UnableToOpenText(const std::string& file, const std::string& reason) {
    return FileProblemText("Unable to open file:", file, reason);
}

std::string UnableToSaveText(const std::string& file, const std::string& reason) {
    return FileProblemText("Unable to save file:", file, reason);
}

}  // namespace App
