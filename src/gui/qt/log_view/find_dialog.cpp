/*
 * Lays out the fields of the Find dialog and hands out their state on request. Find Next only
 * emits FindNextClicked and leaves the dialog open; the receiver reads the phrase, options and
 * direction at that moment. Cancel hides the dialog, whose widgets keep their settings for the
 * next showing.
 */
#include "gui/qt/log_view/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Gui {

TFindDialog::TFindDialog(QWidget* parent)
    : QDialog(parent),
      phrase_(new QLineEdit),
      wholeWord_(new QCheckBox(tr("Match &whole word only"))),
      matchCase_(new QCheckBox(tr("Match &case"))),
      up_(new QRadioButton(tr("&Up"))),
      down_(new QRadioButton(tr("&Down"))),
      findNext_(new QPushButton(tr("&Find Next"))) {
    setWindowTitle(tr("Find"));
    setModal(false);
    phrase_->setObjectName("phrase");
    wholeWord_->setObjectName("wholeWord");
    matchCase_->setObjectName("matchCase");
    up_->setObjectName("up");
    down_->setObjectName("down");
    findNext_->setObjectName("findNext");
    down_->setChecked(true);

    auto* label = new QLabel(tr("Fi&nd what:"));
    label->setBuddy(phrase_);
    auto* direction = new QGroupBox(tr("Direction"));
    auto* directionLayout = new QHBoxLayout(direction);
    // Inside the group box the two radio buttons share a parent, which makes them exclude each
    // other: ticking Up clears Down.
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName("cancel");

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(phrase_, 0, 1, 1, 2);
    layout->addWidget(wholeWord_, 1, 0, 1, 2);
    layout->addWidget(matchCase_, 2, 0, 1, 2);
    // Spans rows 1 and 2, beside the two check boxes.
    layout->addWidget(direction, 1, 2, 2, 1);
    layout->addWidget(findNext_, 0, 3);
    layout->addWidget(cancel, 1, 3);
    layout->setRowStretch(3, 1);

    findNext_->setDefault(true);
    // textChanged comes only with a change, so for the empty phrase at the start the button has to
    // be disabled by hand.
    findNext_->setEnabled(false);
    connect(phrase_, &QLineEdit::textChanged, this, [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    connect(findNext_, &QPushButton::clicked, this, &TFindDialog::FindNextClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Not trimmed: blanks typed at either end belong to the phrase.
std::u16string TFindDialog::Phrase() const { return phrase_->text().toStdU16String(); }

// Filled by position, so the order must follow the fields of SearchOptions: match case first, the
// reverse of the order on screen.
SearchOptions TFindDialog::Options() const { return {matchCase_->isChecked(), wholeWord_->isChecked()}; }

SearchDirection TFindDialog::Direction() const {
    return up_->isChecked() ? SearchDirection::Up : SearchDirection::Down;
}

}  // namespace Gui
