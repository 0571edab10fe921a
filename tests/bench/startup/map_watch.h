#pragma once
// Watches an X server, as a bystander, for the first map of a process's
// top-level window, and asks that window to close as its close button would.
// Works with and without a reparenting window manager: a managed window shows
// when its frame is mapped. Knows nothing of which process to start or how
// long to wait for it to end; that is the benchmark's.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Bench {

class MapWatch {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to $DISPLAY; throws std::runtime_error when that fails.
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    std::string DisplayName() const { return display_; }

    struct Mapped {
        xcb_window_t Window;  // the program's own window, not its frame
        Clock::time_point At;
    };
    // The first map, after this call, of a window (not a menu or tooltip) that
    // process pid owns; nothing when none is mapped before the deadline.
    std::optional<Mapped> WaitForMap(pid_t pid, Clock::time_point deadline);

    // Handles whatever the server has sent, without waiting.
    void Pump();

    // WM_DELETE_WINDOW, as the window manager's close button sends it.
    void RequestClose(xcb_window_t window);

private:
    xcb_atom_t Atom(const char* name);
    // The window's _NET_WM_PID, 0 when it has none.
    pid_t WindowProcess(xcb_window_t window);
    // The client window a map of a root's child shows, when it is one of pid's.
    std::optional<xcb_window_t> Handle(xcb_generic_event_t* event, pid_t pid);

    std::string display_;
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
    xcb_atom_t protocolsAtom_ = 0;
    xcb_atom_t deleteWindowAtom_ = 0;
    std::map<xcb_window_t, xcb_window_t> clientOfFrame_;
};

}  // namespace Bench
