/*
 * Makes the file dialog at the first request and returns that same one afterwards.
 */
#include "gui/qt/dialogs/shared_open_dialog.h"

#include <QFileDialog>

namespace Gui {

QFileDialog& SharedOpenDialog::Get() {
    if (!dialog_) dialog_ = new QFileDialog(parent_);
    return *dialog_;
}

}  // namespace Gui
