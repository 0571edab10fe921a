#pragma once
// The non-modal Find dialog of a text view: the phrase, match whole word,
// match case and the direction. It finds nothing itself: Find Next asks the
// view, which reads the settings back.

#include <QDialog>
#include <string>

#include "gui/log_view/log_view_search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Gui {

class TFindDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFindDialog(QWidget* parent);

    std::u16string Phrase() const;
    SearchOptions Options() const;
    SearchDirection Direction() const;

signals:
    void FindNextClicked();

private:
    QLineEdit* phrase_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
    QPushButton* findNext_;
};

}  // namespace Gui
