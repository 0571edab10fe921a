/*
 * Joins a validated line edit and a browse button into one widget, passing the button's click and
 * the end of text editing on as its own signals.
 */
#include "gui/qt/options/path_browse_edit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "gui/qt/options/single_line_validator.h"

namespace Gui {

PathBrowseEdit::PathBrowseEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit), button_(new QToolButton) {
    edit_->setValidator(new SingleLineValidator(edit_));
    button_->setText("...");
    button_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    // Focus given to the whole widget lands in the text, so a grid that opens this as a cell
    // editor can be typed into at once.
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &PathBrowseEdit::browseClicked);
    connect(edit_, &QLineEdit::editingFinished, this, &PathBrowseEdit::editingFinished);
}

QString PathBrowseEdit::text() const { return edit_->text(); }

void PathBrowseEdit::setText(const QString& text) { edit_->setText(text); }

}  // namespace Gui
