#pragma once
// The update window factory of the desktop program: the update manager's
// windows as TWebUpdateForm, owned by the main window, trusting the maker's
// built-in keys. Install it once the QApplication exists:
//   static Gui::DesktopUpdateWindowFactory updateWindows;
//   App::SetUpdateWindowFactory(&updateWindows);

#include "update/update_window.h"

namespace Gui {

class DesktopUpdateWindowFactory : public App::UpdateWindowFactory {
public:
    std::unique_ptr<App::UpdateWindow> CreateUpdateWindow(const std::string& productName) override;
};

}  // namespace Gui
