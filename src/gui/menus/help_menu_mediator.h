#pragma once
// Builds the Help menu that every program window shares and acts on its
// entries. Opening the manual or the release notes is done here, since both
// are files beside the program and a missing one only needs an error box; the
// entries that need the window (online services, update check, about box)
// are passed to its listener. Which optional entries appear is the owner's
// choice.

#include <string>

#include "gui/menus/menu_item.h"

namespace Gui {

class HelpMenuMediator {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnOnlineServices() = 0;
        virtual void OnAbout() = 0;
        virtual void OnCheckForUpdates() = 0;
    };

    struct Items {
        bool OnlineServices = false;
        bool Manual = false;
    };

    // Replaces every sub-item of helpMenu. Neither helpMenu nor listener is
    // owned; without a listener the items that would call it do nothing.
    HelpMenuMediator(const std::string& productName, MenuItem& helpMenu, Observer* listener, Items items);

private:
    void BuildMenu(Items items);
    // Opens the program's document relativePath (Platform::ProgramDocumentPath) with its program.
    static void OpenProgramFile(const std::string& relativePath);

    std::string productName_;
    MenuItem& helpMenu_;
    Observer* listener_;
};

}  // namespace Gui
