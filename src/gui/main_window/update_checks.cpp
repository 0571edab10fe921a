/*
 * Keeps a single borrowed pointer; a later SetUpdateChecks replaces the one before.
 */
#include "gui/main_window/update_checks.h"

namespace Gui {
namespace {

UpdateChecks* installed = nullptr;

}  // namespace

void SetUpdateChecks(UpdateChecks* checks) { installed = checks; }

UpdateChecks* InstalledUpdateChecks() { return installed; }

}  // namespace Gui
