#pragma once
// The form factory of the desktop program: the core's dialogs as Qt windows.

#include "gui/form_factory.h"

namespace Gui {

class DesktopFormFactory : public FormFactory {
public:
    std::unique_ptr<SettingsFormView> CreateSettingsForm() override;
    void ShowAboutBox(const std::string& caption, const App::AboutInfo& info) override;
};

}  // namespace Gui
