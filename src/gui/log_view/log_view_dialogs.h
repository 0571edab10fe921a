#pragma once
// The questions a log view asks through dialogs: the filter prompt and the
// choice of a file to open or to save to. The desktop program shows real
// dialogs; tests answer from a script.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gui/log_view/log_view_files.h"

namespace Gui {

struct CheckBoxPrompt {
    std::string caption;
    std::string prompt;
    std::string value;  // the field's text at first
    std::string checkBoxCaption;
};

struct CheckBoxAnswer {
    bool accepted = false;  // closed with OK
    std::string value;      // the field's text without blanks at either end
    bool ticked = false;
};

struct FileDialogRequest {
    std::string title;
    // The file the dialog starts from: an open dialog starts in its folder
    // with no file name, a save dialog with its name too.
    std::string path;
    std::vector<FileFilter> filters;
    std::size_t selectedFilter = 0;
};

class LogViewDialogs {
public:
    virtual ~LogViewDialogs() = default;

    virtual CheckBoxAnswer AskWithCheckBox(const CheckBoxPrompt& prompt) = 0;
    // The chosen file's path; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;
};

}  // namespace Gui
