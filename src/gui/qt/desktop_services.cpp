#include "gui/qt/desktop_services.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/qt/desktop_form_factory.h"
#include "gui/qt/message_box_presenter.h"
#include "platform/primary_screen.h"

namespace Gui {
namespace {

void RegisterPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        Platform::ForgetPrimaryScreen();
        return;
    }
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    Platform::SetPrimaryScreen({whole.width(), whole.height(), {work.left(), work.top(), work.width(), work.height()}});
}

void FollowScreen(QScreen* screen) {
    if (!screen) return;
    QObject::connect(screen, &QScreen::geometryChanged, qApp, RegisterPrimaryScreen);
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, RegisterPrimaryScreen);
}

}  // namespace

void InstallDesktopServices() {
    static MessageBoxPresenter presenter;
    static DesktopFormFactory factory;
    SetMessagePresenter(&presenter);
    SetFormFactory(&factory);

    RegisterPrimaryScreen();
    FollowScreen(QGuiApplication::primaryScreen());
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qApp, [](QScreen* screen) {
        FollowScreen(screen);
        RegisterPrimaryScreen();
    });
}

}  // namespace Gui
