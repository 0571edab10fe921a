#pragma once
// Shows the core's messages as modal message boxes: the kind's caption, icon
// and sound, the set's buttons (the first is the default), on top of the
// active window. Escape and the close box answer Cancel (2), whatever the
// buttons; a wait cursor shown before the message returns after it. Each box
// is centred on the window that asked.

#include <functional>

#include "app/message_boxes.h"
#include "platform/qt/message_sound.h"

namespace Gui {

class MessageBoxPresenter : public App::MessagePresenter {
public:
    using SoundPlayer = std::function<void(Platform::MessageSound)>;

    // play makes the sound of each box just before it shows.
    explicit MessageBoxPresenter(SoundPlayer play = Platform::PlayMessageSound) : play_(std::move(play)) {}

    int Present(App::MessageKind kind, const std::string& text, int buttons, const std::string& details) override;

private:
    SoundPlayer play_;
};

}  // namespace Gui
