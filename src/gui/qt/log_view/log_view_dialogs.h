#pragma once
// The log view's questions as the desktop program asks them: the filter
// prompt as a small modal dialog, the file choices as Qt's file dialogs
// showing the host's files. Paths going in and out are Windows path text.

#include "gui/log_view/log_view_dialogs.h"

class QWidget;

namespace Gui {

class TLogViewDialogs : public LogViewDialogs {
public:
    // Every dialog is modal over parent.
    explicit TLogViewDialogs(QWidget* parent) : parent_(parent) {}

    CheckBoxAnswer AskWithCheckBox(const CheckBoxPrompt& prompt) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace Gui
