/*
 * Builds the Replace dialog and hands its input to the owner. The constructor creates the fields
 * and buttons, lays them out and ties the buttons to the dialog's signals. An owner that receives
 * a signal reads the phrase, replacement and options through the getters, as the signals carry no
 * data.
 */
#include "gui/qt/log_view/replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Gui {
namespace {

QPushButton* NamedButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

}  // namespace

TReplaceDialog::TReplaceDialog(QWidget* parent)
    : QDialog(parent),
      phrase_(new QLineEdit),
      replacement_(new QLineEdit),
      wholeWord_(new QCheckBox(tr("Match &whole word only"))),
      matchCase_(new QCheckBox(tr("Match &case"))) {
    setWindowTitle(tr("Replace"));
    setModal(false);
    phrase_->setObjectName("phrase");
    replacement_->setObjectName("replacement");
    wholeWord_->setObjectName("wholeWord");
    matchCase_->setObjectName("matchCase");

    auto* phraseLabel = new QLabel(tr("Fi&nd what:"));
    phraseLabel->setBuddy(phrase_);
    auto* replacementLabel = new QLabel(tr("Re&place with:"));
    replacementLabel->setBuddy(replacement_);

    auto* buttons = new QVBoxLayout;
    QPushButton* findNext = NamedButton(tr("&Find Next"), "findNext");
    QPushButton* replace = NamedButton(tr("&Replace"), "replace");
    QPushButton* replaceAll = NamedButton(tr("Replace &All"), "replaceAll");
    QPushButton* cancel = NamedButton(tr("Cancel"), "cancel");
    // The buttons have no parent yet; they get the dialog as parent when this column joins its
    // layout below.
    for (QPushButton* button : {findNext, replace, replaceAll, cancel}) buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(phraseLabel, 0, 0);
    layout->addWidget(phrase_, 0, 1);
    layout->addWidget(replacementLabel, 1, 0);
    layout->addWidget(replacement_, 1, 1);
    layout->addWidget(wholeWord_, 2, 0, 1, 2);
    layout->addWidget(matchCase_, 3, 0, 1, 2);
    // The column spans rows 0 to 4. Row 4 holds no field and takes the spare height, so the fields
    // stay together at the top.
    layout->addLayout(buttons, 0, 2, 5, 1);
    layout->setRowStretch(4, 1);

    findNext->setDefault(true);
    // The phrase starts empty, so these start disabled and follow its text, also when SetPhrase
    // changes it. An empty replacement does not disable them.
    for (QPushButton* button : {findNext, replace, replaceAll}) {
        button->setEnabled(false);
        connect(phrase_, &QLineEdit::textChanged, button, [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
    }
    connect(findNext, &QPushButton::clicked, this, &TReplaceDialog::FindNextClicked);
    connect(replace, &QPushButton::clicked, this, &TReplaceDialog::ReplaceClicked);
    connect(replaceAll, &QPushButton::clicked, this, &TReplaceDialog::ReplaceAllClicked);
    // Cancel sends none of the three signals; it only rejects the dialog.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::u16string TReplaceDialog::Phrase() const { return phrase_->text().toStdU16String(); }

void TReplaceDialog::SetPhrase(const QString& phrase) {
    phrase_->setText(phrase);
    // With the whole phrase selected, typing replaces it at once.
    phrase_->selectAll();
}

std::u16string TReplaceDialog::Replacement() const { return replacement_->text().toStdU16String(); }

// The values go by position, match case first, the reverse of their order on the screen; swapped,
// they would still compile.
SearchOptions TReplaceDialog::Options() const { return {matchCase_->isChecked(), wholeWord_->isChecked()}; }

}  // namespace Gui
