/*
 * Hands a target to the shell opener, turning a failed result into an error box and false.
 */
#include "gui/dialogs/desktop_open.h"

#include "app/message_boxes.h"
#include "utils/shell.h"

namespace Gui {

bool OpenWithDesktop(const std::string& target) {
    const Platform::FileResult opened = Utils::ShellOpen(target);
    if (!opened) App::ShowError("Unable to open:\n\n    " + target + "\n\n" + opened.reason);
    return opened.ok;
}

}  // namespace Gui
