#pragma once
// The non-modal Replace dialog of a text view: the phrase, its replacement,
// match whole word and match case; it always searches downwards. Like the
// Find dialog it only reports which button was pressed.

#include <QDialog>
#include <string>

#include "gui/log_view/log_view_search.h"

class QCheckBox;
class QLineEdit;

namespace Gui {

class TReplaceDialog : public QDialog {
    Q_OBJECT

public:
    explicit TReplaceDialog(QWidget* parent);

    std::u16string Phrase() const;
    void SetPhrase(const QString& phrase);
    std::u16string Replacement() const;
    SearchOptions Options() const;

signals:
    void FindNextClicked();
    void ReplaceClicked();
    void ReplaceAllClicked();

private:
    QLineEdit* phrase_;
    QLineEdit* replacement_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
};

}  // namespace Gui
