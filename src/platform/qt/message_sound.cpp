/*
 * Picks the sound by message kind on Windows, where MessageBeep queues it and returns at once;
 * elsewhere the kind is ignored and QApplication beeps.
 */
#include "platform/qt/message_sound.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QApplication>
#endif

namespace Platform {

#ifdef _WIN32
void PlayMessageSound(MessageSound sound) {
    switch (sound) {
        case MessageSound::Information: MessageBeep(MB_OK); return;
        case MessageSound::Warning: MessageBeep(MB_ICONWARNING); return;
        case MessageSound::Error: MessageBeep(MB_ICONERROR); return;
    }
}
#else
void PlayMessageSound(MessageSound) { QApplication::beep(); }
#endif

}  // namespace Platform
