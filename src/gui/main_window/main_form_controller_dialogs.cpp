// The main window's commands that open another window (the Options dialog
// and the about box, through the installed form factory) or start an update
// check (through the installed update checks).

#include "app/about_info.h"
#include "app/settings/settings.h"
#include "gui/form_factory.h"
#include "gui/main_window/main_form_controller.h"
#include "gui/main_window/update_checks.h"
#include "utils/version.h"

namespace Gui {
namespace {

// 12 November 2020 as a day count from 30 December 1899.
constexpr int32_t BuildDate = 44147;

}  // namespace

void MainFormController::ShowOptions() {
    // The dialog writes through these settings; they are saved when they end,
    // after the dialog and its controller are gone.
    App::Settings settings;
    SettingsFormPair options = CreateSettingsFormController(settings);
    if (options.View) options.View->ShowView();
}

void MainFormController::ShowAbout(const std::string& caption) {
    FormFactory* factory = InstalledFormFactory();
    if (!factory) return;
    factory->ShowAboutBox(caption, App::AboutInfo{Utils::ProductName(), BuildDate});
}

void MainFormController::RunScheduledUpdateCheck() {
    if (updateCheck_ && updateCheck_->Running()) return;
    if (UpdateChecks* checks = InstalledUpdateChecks()) updateCheck_ = checks->RunScheduled();
}

void MainFormController::CheckForUpdates() {
    if (updateCheck_ && updateCheck_->Running()) return updateCheck_->ReportToUser();
    if (UpdateChecks* checks = InstalledUpdateChecks()) updateCheck_ = checks->RunNow();
}

}  // namespace Gui
