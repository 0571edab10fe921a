#pragma once
// The editor of the Options dialog's folder cells: the folder as text with a
// "..." button that opens the folder dialog at exactly the cell's text.

#include "gui/qt/path_cell_delegate.h"

namespace Gui {

class OptionsFolderDelegate : public PathCellDelegate {
    Q_OBJECT
public:
    using PathCellDelegate::PathCellDelegate;

protected:
    std::string Browse(const std::string& text) const override;
};

}  // namespace Gui
