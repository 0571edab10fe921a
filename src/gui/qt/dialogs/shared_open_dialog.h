#pragma once
// The one open-file dialog of the main window, shared by Open Project and the
// browse buttons of File rows, so that both come back to it as the user left
// it. It is made when first asked for: a file dialog reads the icon theme and
// the drives as it is built, which the first showing of the main window does
// not need.

class QFileDialog;
class QWidget;

namespace Gui {

class SharedOpenDialog {
public:
    // parent (not owned) owns the dialog once it is made.
    explicit SharedOpenDialog(QWidget* parent) : parent_(parent) {}

    QFileDialog& Get();

private:
    QWidget* parent_;
    QFileDialog* dialog_ = nullptr;
};

}  // namespace Gui
