#pragma once
// The core asks for its dialogs through the process's FormFactory, since it
// cannot create windows itself. The desktop program installs one that makes
// Qt windows; tests install one that scripts the user. Without a factory
// (the command line program) there is no window: no Options dialog is shown
// and nothing is written, and the about box is not shown.

#include <memory>
#include <string>

#include "app/about_info.h"
#include "app/settings/settings.h"
#include "gui/options/settings_form_controller.h"

namespace Gui {

class FormFactory {
public:
    virtual ~FormFactory() = default;
    // A new Options dialog, without owner window and not yet shown.
    virtual std::unique_ptr<SettingsFormView> CreateSettingsForm() = 0;
    // Shows the about box modally with caption as its window title.
    virtual void ShowAboutBox(const std::string& caption, const App::AboutInfo& info) = 0;
};

// The factory stays owned by the caller; nullptr removes it.
void SetFormFactory(FormFactory* factory);
// nullptr when none is installed.
FormFactory* InstalledFormFactory();

// One showing of the Options dialog. The view is destroyed before the
// controller; View is empty when no factory is installed.
struct SettingsFormPair {
    std::unique_ptr<SettingsFormController> Controller;
    std::unique_ptr<SettingsFormView> View;
};

// Creates the controller on settings (which must outlive the pair), then the
// dialog, and makes each known to the other.
SettingsFormPair CreateSettingsFormController(App::Settings& settings);

}  // namespace Gui
