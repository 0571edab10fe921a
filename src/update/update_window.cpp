/*
 * Holds the process-wide pointer to the window factory, null until one is set and never deleted
 * here.
 */
#include "update/update_window.h"

namespace Update {
namespace {

UpdateWindowFactory* installedFactory = nullptr;

}  // namespace

void SetUpdateWindowFactory(UpdateWindowFactory* factory) { installedFactory = factory; }

UpdateWindowFactory* InstalledUpdateWindowFactory() { return installedFactory; }

}  // namespace Update
