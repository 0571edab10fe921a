#pragma once
// The application page of the Options dialog: how often to look for a newer
// version and, where a dialog asks for it, the databases folder. It carries an
// App::ApplicationSettings in (constructor) and out (GetApplicationSettings).

#include <QWidget>

#include "app/settings/settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Gui {

class TApplicationSettingsFrame : public QWidget {
    Q_OBJECT
public:
    // Fills the page in panel from settings; hides the databases folder row
    // when settings says so. owner parents the frame's own dialogs.
    TApplicationSettingsFrame(QWidget* owner, const App::ApplicationSettings& settings, QWidget* panel);

    // The databases folder as shown, ShowDatabasesFolder true, and the index of
    // the chosen frequency (-1 when none is chosen).
    App::ApplicationSettings GetApplicationSettings() const;

    QComboBox* UpdateCheckFrequencySelection() const { return updateCheckFrequency_; }
    QLineEdit* DatabasesPath() const { return databasesPath_; }

private:
    void BuildLayout();
    void BrowseDatabasesFolder();

    QWidget* owner_;
    QComboBox* updateCheckFrequency_;
    QLabel* databasesLabel_;
    QLineEdit* databasesPath_;
    QToolButton* browseDatabasesFolder_;
};

}  // namespace Gui
