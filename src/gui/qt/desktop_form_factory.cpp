/*
 * Hands the core a new settings form, owned by the caller, and shows the about box.
 */
#include "gui/qt/desktop_form_factory.h"

#include "gui/qt/dialogs/about_box.h"
#include "gui/qt/options/settings_form.h"

namespace Gui {

std::unique_ptr<SettingsFormView> DesktopFormFactory::CreateSettingsForm() { return std::make_unique<TSettingsForm>(); }

void DesktopFormFactory::ShowAboutBox(const std::string& caption, const App::AboutInfo& info) {
    // Without Gui:: the name would find this method again and recurse.
    Gui::ShowAboutBox(caption, info);
}

}  // namespace Gui
