/*
 * Watches the X server for the moment a given process shows a top-level window, and can ask that
 * window to close. The constructor subscribes to changes among the root window's children;
 * WaitForMap and Pump then take events from the same queue and pass them to Handle. Handle keeps
 * clientOfFrame_, which leads from a window manager's frame to the program's window inside it, so
 * reparent events have to be handled even while no map is awaited.
 */
#include "map_watch.h"

#include <fcntl.h>
#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Bench {
namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb replies are allocated with malloc and belong to the caller. A failed request gives null,
// which the pointer holds without freeing, so callers test it before use.
template <typename Reply>
ReplyPointer<Reply> Own(Reply* reply) {
    return {reply, &std::free};
}

}  // namespace

MapWatch::MapWatch() {
    const char* display = std::getenv("DISPLAY");
    display_ = display ? display : "";
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        // A failed connection still has to be released, and the destructor does not run when the
        // constructor throws.
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X server '" + display_ + "' (is DISPLAY set?)");
    }
    // The programs started must not inherit our connection.
    fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The screen number comes from DISPLAY: ":0.1" gives 1, so the iterator moves on once.
    for (int s = 0; s < screenNumber; ++s) xcb_screen_next(&screens);
    root_ = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // This request is only buffered here. The first Atom call below waits for a reply, which sends
    // it, so the subscription is in place when the constructor returns.
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    pidAtom_ = Atom("_NET_WM_PID");
    protocolsAtom_ = Atom("WM_PROTOCOLS");
    deleteWindowAtom_ = Atom("WM_DELETE_WINDOW");
}

MapWatch::~MapWatch() { xcb_disconnect(connection_); }

xcb_atom_t MapWatch::Atom(const char* name) {
    const auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply) throw std::runtime_error(std::string("the X server gave no atom for ") + name);
    return reply->atom;
}

// Gives 0 when the window is gone or carries no process id. Handle turns pid 0 away before
// comparing, so that 0 never counts as a match.
pid_t MapWatch::WindowProcess(xcb_window_t window) {
    const auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
    return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
}

std::optional<xcb_window_t> MapWatch::Handle(xcb_generic_event_t* event, pid_t pid) {
    // The top bit marks events sent by another client; clearing it turns 0x93 into 0x13, the plain
    // map event.
    switch (event->response_type & ~0x80) {
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
        // A window back under the root has left its frame, so its entry is found by value. Under
        // another parent, that parent is recorded as its frame.
        if (reparent->parent == root_)
            std::erase_if(clientOfFrame_, [&](const auto& entry) { return entry.second == reparent->window; });
        else
            clientOfFrame_[reparent->parent] = reparent->window;
        return std::nullopt;
    }
    case XCB_DESTROY_NOTIFY:
        // The server may give a destroyed window's id to a new one, which a stale entry would link
        // to the wrong client.
        clientOfFrame_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        return std::nullopt;
    case XCB_MAP_NOTIFY: {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Menus, tooltips and drag images bypass the window manager.
        if (pid == 0 || map->event != root_ || map->override_redirect) return std::nullopt;
        // With a reparenting window manager, the window mapped under the root is the frame, while
        // the process id is on the client inside. A window without an entry stands for itself.
        const auto frame = clientOfFrame_.find(map->window);
        const xcb_window_t client = frame == clientOfFrame_.end() ? map->window : frame->second;
        if (WindowProcess(client) != pid) return std::nullopt;
        return client;
    }
    default:
        return std::nullopt;
    }
}

std::optional<MapWatch::Mapped> MapWatch::WaitForMap(pid_t pid, Clock::time_point deadline) {
    while (true) {
        // The queue is emptied before poll, because xcb may already have read events off the
        // socket and poll would not wake for those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Taken before Handle, whose property request waits for the server and would make the
            // window seem later.
            const Clock::time_point at = Clock::now();
            const std::optional<xcb_window_t> client = Handle(event, pid);
            std::free(event);
            if (client) return Mapped{*client, at};
        }
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("lost the connection to the X server");
        // Rounded down to whole milliseconds, so with 0.4 ms left the wait is already over.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&server, 1, static_cast<int>(left));
    }
}

void MapWatch::Pump() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // Pid 0 keeps the frame table current but matches no window; map events taken here are
        // lost to a later WaitForMap.
        Handle(event, 0);
        std::free(event);
    }
}

// Only asks: the program decides whether to close. With an empty event mask, the message goes to
// the client that created the window.
void MapWatch::RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocolsAtom_;
    message.data.data32[0] = deleteWindowAtom_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

}  // namespace Bench
