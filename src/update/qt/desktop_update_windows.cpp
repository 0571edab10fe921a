/*
 * Creates the update window as a TWebUpdateForm, looking up the main window anew for each one.
 */
#include "update/qt/desktop_update_windows.h"

#include <QApplication>
#include <QMainWindow>

#include "update/qt/web_update_form.h"

namespace Update {
namespace {

QWidget* MainWindow() {
    // Takes the first QMainWindow in Qt's list; without one, the form is given a null pointer.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget)) return widget;
    return nullptr;
}

}  // namespace

std::unique_ptr<Update::UpdateWindow> DesktopUpdateWindowFactory::CreateUpdateWindow(
    const std::string& productName, Update::UpdateWindow::Observer& observer) {
    return std::make_unique<TWebUpdateForm>(MainWindow(), productName, observer);
}

}  // namespace Update
