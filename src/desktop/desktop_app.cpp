#include "desktop/desktop_app.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <exception>
#include <iostream>
#include <string>

#include "app/message_boxes.h"
#include "gui/main_window/main_form_controller.h"
#include "gui/main_window/main_form_factory.h"
#include "gui/qt/desktop_services.h"
#include "gui/qt/main_window/main_form.h"
#include "platform/host.h"
#include "update/qt/desktop_update_windows.h"
#include "update/scheduled_update_checks.h"
#include "utils/version.h"

namespace {

// A non-standard exception is shown with an empty message.
void ShowException(const std::string& message) { App::ShowError(message); }

// Exceptions must not unwind through Qt's event loop: one that leaves a
// command is shown here and the loop goes on.
class DesktopApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowException(error.what());
        } catch (...) {
            ShowException("");
        }
        return false;
    }
};

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QString(":/corvane/icons/corvane-%1.png").arg(size));
    return icon;
}

// What is left of the arguments once Qt has taken its own options is a
// mistake: most likely a command meant for the command line.
std::string UnexpectedArgumentProblem() {
    const QStringList left = QCoreApplication::arguments().mid(1);
    if (left.isEmpty()) return {};
    return "The desktop program takes Qt's options only, not \"" + left.front().toStdString() +
           "\". Commands are given to corvane, for example corvane show; corvane --help lists them.";
}

// A current project that could not be opened is reported over the shown
// window, once the event loop runs, rather than before any window exists.
int RunMainForm(QApplication& application) {
    Gui::TMainForm mainForm;
    Gui::MainFormController& controller = Gui::CreateMainFormController(mainForm);
    mainForm.show();
    QTimer::singleShot(0, &mainForm, [&controller] { controller.ReportStartupProblem(); });
    return application.exec();
}

}  // namespace

int RunDesktop(int argc, char** argv) {
    DesktopApplication application(argc, argv);
    Q_INIT_RESOURCE(corvane);
    QApplication::setApplicationName(QString::fromStdString(Utils::ProductName()));
    QApplication::setApplicationVersion(QString::fromStdString(Utils::ProductVersion()));
    QGuiApplication::setDesktopFileName("corvane");
    QApplication::setWindowIcon(ApplicationIcon());
    Gui::InstallDesktopServices();
    if (const std::string problem = UnexpectedArgumentProblem(); !problem.empty()) {
        std::cerr << problem << std::endl;
        App::ShowError(problem);
        return 2;
    }
    static Update::DesktopUpdateWindowFactory updateWindows;
    Update::SetUpdateWindowFactory(&updateWindows);
    static Update::ScheduledUpdateChecks updateChecks;
    Gui::SetUpdateChecks(&updateChecks);
    if (const std::string problem = Platform::HomeFolderProblem(); !problem.empty()) {
        App::ShowError(problem);
        return 1;
    }
    if (const std::string notice = Platform::HomeFolderNotice(); !notice.empty()) App::ShowInformation(notice);
    try {
        return RunMainForm(application);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
    return 1;
}
