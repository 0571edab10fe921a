#pragma once
// TDialog, the general prompt: one or two text fields, an optional browse
// button for the first and an optional check box, with OK and Cancel. What is
// shown, and the dialog's size, follow the mode.

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Gui {

struct DialogParms {
    std::string Caption;
    std::string FirstPrompt;
    std::string FirstValue;
    std::string SecondPrompt;
    std::string SecondValue;
    std::string CheckBoxCaption;
    bool HideCancel = false;
};

struct DialogResult {
    bool Accepted = false;  // closed with OK
    std::string FirstValue;  // trimmed
    std::string SecondValue;  // trimmed
    bool Ticked = false;
};

// Any other value counts as pmField.
enum PromptMode : int {
    pmField = 0,
    pmFieldWithBrowse = 1,
    pmCheckBox = 2,
    pmFieldAndCheckBox = 3,
    pmTwoFields = 4,
};

class TDialog : public QDialog {
    Q_OBJECT
public:
    TDialog(int mode, const DialogParms& parms);

    // What the dialog holds now; Accepted from its result.
    DialogResult Result() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void ApplyMode(int mode);
    void HideCancel();
    void WidenForPrompts();
    void BrowseForFile();

    QLabel* firstPrompt_;
    QLineEdit* firstValue_;
    QToolButton* browseButton_;
    QWidget* secondPanel_;
    QLabel* secondPrompt_;
    QLineEdit* secondValue_;
    QCheckBox* checkBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

// Shows a TDialog modally and returns what it held when it closed.
DialogResult ShowPromptDialog(int mode, const DialogParms& parms);

// One field and a check box, with Cancel.
DialogResult ShowPromptWithCheckBox(const std::string& caption, const std::string& prompt,
                                    const std::string& initialValue, const std::string& checkBoxCaption);

}  // namespace Gui
