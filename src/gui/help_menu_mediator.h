#pragma once
// Fills a help menu with the standard items and turns their clicks into
// file openings or calls on a listener. The menu, from the top: "Manual"
// (when asked for), "Release Notes", a separator and "Online Services" (when
// asked for), a separator, "Check For Updates", "About". The manual and the
// release notes are files in the program's folder; a missing one is reported
// in an error box.

#include <string>

#include "gui/menu_item.h"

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
    // Opens ExecutableFolder + "\" + relativePath with its program.
    static void OpenProgramFile(const std::string& relativePath);

    std::string productName_;
    MenuItem& helpMenu_;
    Observer* listener_;
};

}  // namespace Gui
