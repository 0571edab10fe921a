#pragma once
// The sound that comes with a message box of each kind: on Windows the
// system's own sound for information, warnings and errors (the default beep,
// the exclamation and the critical stop); elsewhere the desktop's one beep.

namespace Platform {

enum class MessageSound { Information, Warning, Error };

void PlayMessageSound(MessageSound sound);

}  // namespace Platform
