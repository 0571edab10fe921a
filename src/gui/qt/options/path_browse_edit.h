#pragma once
// A text editor for a path with a "..." button beside it. The button only
// asks for a path (browseClicked); what it shows is the owner's choice. The
// button takes no focus, so leaving the editor means leaving the text.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Gui {

class PathBrowseEdit : public QWidget {
    Q_OBJECT
public:
    explicit PathBrowseEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* browseButton() const { return button_; }

signals:
    void browseClicked();
    // Return pressed, or the focus left the text.
    void editingFinished();

private:
    QLineEdit* edit_;
    QToolButton* button_;
};

}  // namespace Gui
