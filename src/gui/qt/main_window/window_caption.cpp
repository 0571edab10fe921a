#include "gui/qt/main_window/window_caption.h"

#include <QWidget>

namespace Gui {

// A blank title is not empty, so the platform keeps it.
void SetWindowCaption(QWidget& window, const QString& caption) {
    window.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

}  // namespace Gui
