#pragma once
// The plain dialog form the product's own small windows derive from. It adds
// nothing to QDialog; it is the one place to give them all something later.

#include <QDialog>

namespace Gui {

class XForm : public QDialog {
public:
    using QDialog::QDialog;
};

}  // namespace Gui
