/*
 * Holds the process's one form factory as a borrowed pointer and uses it to pair the Options
 * dialog with its controller.
 */
#include "gui/form_factory.h"

namespace Gui {
namespace {

FormFactory* installedFactory = nullptr;

}  // namespace

void SetFormFactory(FormFactory* factory) { installedFactory = factory; }

FormFactory* InstalledFormFactory() { return installedFactory; }

SettingsFormPair CreateSettingsFormController(App::Settings& settings) {
    SettingsFormPair pair;
    pair.Controller = std::make_unique<SettingsFormController>(settings);
    // Callers must expect a controller without a View here.
    if (!installedFactory) return pair;
    pair.View = installedFactory->CreateSettingsForm();
    pair.Controller->SetView(pair.View.get());
    pair.View->SetController(pair.Controller.get());
    return pair;
}

}  // namespace Gui
