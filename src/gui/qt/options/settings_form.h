#pragma once
// TSettingsForm, the Options dialog: the application page, the default project
// folder and the companion programs' installation folders. It shows what its
// controller reads and hands the user's entries to it on OK; whether the
// dialog may close, and what is written, is the controller's to decide.

#include <QDialog>

#include "gui/options/settings_form_controller.h"

class QLineEdit;
class QTableWidget;
class QPushButton;

namespace Gui {

class TApplicationSettingsFrame;

class TSettingsForm : public QDialog, public SettingsFormView {
    Q_OBJECT
public:
    TSettingsForm();

    void SetController(SettingsFormController* controller) override;
    // Creates the application page from the controller's values and shows the dialog modally.
    void ShowView() override;

    // Closing with OK asks the controller first and stays open when it refuses.
    void done(int result) override;

    QLineEdit* DefaultProjectFolder() const { return defaultProjectFolder_; }
    QTableWidget* OptionsGrid() const { return optionsGrid_; }
    QPushButton* OKButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    // Empty until ShowView.
    TApplicationSettingsFrame* Frame() const { return frame_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildApplicationSettingsPanel();
    QWidget* BuildProjectOptionsPanel();
    QWidget* BuildProgramOptionsPanel();
    QWidget* BuildButtonsPanel();
    void BuildOptionsGrid();
    void ShowProgramFolders();
    void CommitOpenEditor();
    OptionsEntries Entries() const;

    SettingsFormController* controller_ = nullptr;
    QWidget* applicationSettingsPanel_ = nullptr;
    QLineEdit* defaultProjectFolder_;
    QTableWidget* optionsGrid_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    TApplicationSettingsFrame* frame_ = nullptr;
};

}  // namespace Gui
