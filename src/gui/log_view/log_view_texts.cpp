/*
 * Puts together the log view's short texts from the values passed in.
 */
#include "gui/log_view/log_view_texts.h"

#include "utils/application.h"
#include "utils/text.h"

namespace Gui {

std::string LogStatusText(std::size_t lineIndex, std::size_t columnIndex) {
    // Both indexes count from 0 and are shown counting from 1.
    return "Line: " + std::to_string(lineIndex + 1) + "  Col: " + std::to_string(columnIndex + 1);
}

std::string LogPrintTitle(const std::string& documentName) {
    std::string title = Utils::ApplicationTitle("");
    if (!documentName.empty()) title += " - " + documentName;
    return title;
}

std::string ReplaceAllReport(int count, ReplaceScope scope) {
    const char* where = scope == ReplaceScope::Selection ? "throughout selection" : "throughout document";
    // CountText words the number and its noun; only the scope is chosen here.
    return Utils::CountText(count, "replacement", "") + " made " + where;
}

// The phrase is inserted as it is, so quotes inside it are not escaped.
std::string CannotFindText(const std::string& phrase) { return "Cannot find \"" + phrase + "\""; }

}  // namespace Gui
