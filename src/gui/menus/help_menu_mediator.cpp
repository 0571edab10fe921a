/*
 * Fills the menu once, on construction, with entries that either open a document of the program or
 * call the listener. The entries call back into this object when chosen, so it must outlive them.
 */
#include "gui/menus/help_menu_mediator.h"

#include "app/message_boxes.h"
#include "gui/dialogs/desktop_open.h"
#include "platform/file_system.h"
#include "platform/program_documents.h"

namespace Gui {

HelpMenuMediator::HelpMenuMediator(const std::string& productName, MenuItem& helpMenu, Observer* listener,
                                   Items items)
    : productName_(productName), helpMenu_(helpMenu), listener_(listener) {
    BuildMenu(items);
}

void HelpMenuMediator::BuildMenu(Items items) {
    // Clearing first keeps entries already in the menu from standing beside the new ones.
    helpMenu_.ClearSubItems();
    if (items.Manual)
        helpMenu_.AddSubItem("Manual", [this] { OpenProgramFile("Manual\\" + productName_ + "_Manual.pdf"); });
    helpMenu_.AddSubItem("Release Notes", [this] { OpenProgramFile(productName_ + "_Release.pdf"); });
    if (items.OnlineServices) {
        helpMenu_.AddSeparator();
        helpMenu_.AddSubItem("Online Services", [this] {
            if (listener_) listener_->OnOnlineServices();
        });
    }
    helpMenu_.AddSeparator();
    helpMenu_.AddSubItem("Check For Updates", [this] {
        if (listener_) listener_->OnCheckForUpdates();
    });
    helpMenu_.AddSubItem("About", [this] {
        if (listener_) listener_->OnAbout();
    });
}

// The path is looked up at each choice, not when the menu is built, so a document added or removed
// meanwhile is noticed.
void HelpMenuMediator::OpenProgramFile(const std::string& relativePath) {
    const std::string path = Platform::ProgramDocumentPath(relativePath);
    if (Platform::FileExists(path))
        OpenWithDesktop(path);
    else
        App::ShowError("Unable to find file:\n\n" + path);
}

}  // namespace Gui
