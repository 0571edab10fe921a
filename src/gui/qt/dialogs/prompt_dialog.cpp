/*
 * Builds one widget tree holding every part a prompt may need, hides the optional parts and lets
 * the mode show the ones it wants. The constructor's steps depend on each other: the layout comes
 * first, then the mode's parts and size, then the widening for long prompts, which starts from the
 * width the mode has set. The two free functions run the dialog modally on the stack and read the
 * widgets through Result once exec has returned, so a cancelled prompt still reports what was
 * typed.
 */
#include "gui/qt/dialogs/prompt_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/qt/dialogs/file_dialogs.h"
#include "platform/qt/qt_text.h"
#include "utils/text.h"

namespace Gui {
namespace {

// The designed client area; the modes shrink or widen it.
constexpr int DesignWidth = 380;
// Only the mode with two fields gets the full height; the others get two thirds of it, 167 * 2 / 3
// = 111 in whole numbers.
constexpr int DesignHeight = 167;
// Room a prompt keeps to the window's right edge.
constexpr int PromptRightMargin = 30;

std::string Trimmed(const QLineEdit* edit) { return std::string(Utils::Trim(edit->text().toStdString())); }

}  // namespace

// The widgets are made without a parent. The layouts of BuildLayout give them to the dialog or to
// secondPanel_, which then delete them.
TDialog::TDialog(int mode, const DialogParms& parms)
    : firstPrompt_(new QLabel(Platform::QtText(parms.FirstPrompt))),
      firstValue_(new QLineEdit(Platform::QtText(parms.FirstValue))),
      browseButton_(new QToolButton),
      secondPanel_(new QWidget),
      secondPrompt_(new QLabel(Platform::QtText(parms.SecondPrompt))),
      secondValue_(new QLineEdit(Platform::QtText(parms.SecondValue))),
      checkBox_(new QCheckBox(Platform::QtText(parms.CheckBoxCaption))),
      okButton_(new QPushButton(tr("OK"))),
      cancelButton_(new QPushButton(tr("Cancel"))) {
    setWindowTitle(Platform::QtText(parms.Caption));
    BuildLayout();
    // These three start hidden because ApplyMode only turns parts on, save for the first field,
    // which pmCheckBox turns off.
    secondPanel_->hide();
    browseButton_->hide();
    checkBox_->hide();
    ApplyMode(mode);
    if (parms.HideCancel) HideCancel();
    WidenForPrompts();
}

void TDialog::BuildLayout() {
    browseButton_->setText("...");
    okButton_->setDefault(true);
    connect(browseButton_, &QToolButton::clicked, this, &TDialog::BrowseForFile);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(firstValue_);
    firstRow->addWidget(browseButton_);

    auto* second = new QVBoxLayout(secondPanel_);
    second->setContentsMargins(0, 0, 0, 0);
    second->addWidget(secondPrompt_);
    second->addWidget(secondValue_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkBox_, 1);
    // Keeps the buttons at the right edge when the check box is hidden.
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(firstPrompt_);
    layout->addLayout(firstRow);
    layout->addWidget(secondPanel_);
    // Takes the spare height, so the buttons stay at the bottom whichever parts are hidden.
    layout->addStretch();
    layout->addLayout(buttons);
}

// Sizes by mode: pmFieldWithBrowse gives 760 by 111, pmTwoFields 380 by 167, the rest and unknown
// values 380 by 111.
void TDialog::ApplyMode(int mode) {
    int width = DesignWidth;
    int height = DesignHeight * 2 / 3;
    switch (mode) {
        case pmFieldWithBrowse:
            browseButton_->show();
            width *= 2;
            break;
        case pmCheckBox:
            firstPrompt_->hide();
            firstValue_->hide();
            checkBox_->show();
            break;
        case pmFieldAndCheckBox:
            checkBox_->show();
            break;
        case pmTwoFields:
            secondPanel_->show();
            height = DesignHeight;
            break;
        default:
            break;
    }
    resize(width, height);
}

// The check box takes the room the Cancel button leaves.
void TDialog::HideCancel() { cancelButton_->hide(); }

// Grows the dialog until the longer prompt fits and never shrinks it. With a left margin of 11 and
// a prompt 400 wide it needs 11 + 400 + 30 = 441: a dialog 380 wide grows to that, one 760 wide
// stays. The second prompt counts even while its panel is hidden.
void TDialog::WidenForPrompts() {
    const int left = layout()->contentsMargins().left();
    int needed = width();
    for (const QLabel* prompt : {firstPrompt_, secondPrompt_})
        needed = std::max(needed, left + prompt->sizeHint().width() + PromptRightMargin);
    resize(needed, height());
}

void TDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    firstValue_->setFocus();
}

// The field's text decides where the file dialog starts, with no fallback folder. Cancelling
// leaves the field as it was.
void TDialog::BrowseForFile() {
    QFileDialog dialog(this);
    PrepareOpenDialog(dialog, firstValue_->text().toStdString(), "");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted) firstValue_->setText(QString::fromStdString(ChosenPath(dialog)));
}

DialogResult TDialog::Result() const {
    DialogResult result;
    // this-> is needed to reach QDialog::result(), as the local variable has the same name. The
    // other members are filled whatever the outcome, so a caller that wants confirmed input must
    // test Accepted.
    result.Accepted = this->result() == QDialog::Accepted;
    result.FirstValue = Trimmed(firstValue_);
    result.SecondValue = Trimmed(secondValue_);
    result.Ticked = checkBox_->isChecked();
    return result;
}

DialogResult ShowPromptDialog(int mode, const DialogParms& parms) {
    TDialog dialog(mode, parms);
    dialog.exec();
    return dialog.Result();
}

DialogResult ShowPromptWithCheckBox(const std::string& caption, const std::string& prompt,
                                    const std::string& initialValue, const std::string& checkBoxCaption) {
    DialogParms parms;
    parms.Caption = caption;
    parms.FirstPrompt = prompt;
    parms.FirstValue = initialValue;
    parms.CheckBoxCaption = checkBoxCaption;
    return ShowPromptDialog(pmFieldAndCheckBox, parms);
}

}  // namespace Gui
