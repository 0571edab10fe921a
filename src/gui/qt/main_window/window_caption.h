#pragma once
// Window titles exactly as given. Qt shows the application's name in place of
// an empty title; a window given an empty caption shows none.

#include <QString>

class QWidget;

namespace Gui {

// caption may hold Qt's "[*]" modified marker.
void SetWindowCaption(QWidget& window, const QString& caption);

}  // namespace Gui
