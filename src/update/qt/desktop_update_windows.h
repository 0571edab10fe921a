#pragma once
// The update window factory of the desktop program: the update manager's
// windows as TWebUpdateForm, owned by the main window, trusting the maker's
// built-in keys. Install it once the QApplication exists:
//   static Update::DesktopUpdateWindowFactory updateWindows;
//   Update::SetUpdateWindowFactory(&updateWindows);

#include "update/update_window.h"

namespace Update {

class DesktopUpdateWindowFactory : public Update::UpdateWindowFactory {
public:
    std::unique_ptr<Update::UpdateWindow> CreateUpdateWindow(const std::string& productName,
                                                             Update::UpdateWindow::Observer& observer) override;
};

}  // namespace Update
