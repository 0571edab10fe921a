/*
 * Registers the message presenter and form factory with the core, then reports the primary
 * screen's measures and repeats that on each change. The QApplication must exist first, since both
 * the screen query and the connections use it.
 */
#include "gui/qt/desktop_services.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/qt/desktop_form_factory.h"
#include "gui/qt/dialogs/message_box_presenter.h"
#include "platform/primary_screen.h"

namespace Gui {
namespace {

void RegisterPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        Platform::ForgetPrimaryScreen();
        return;
    }
    // Qt measures in device-independent pixels; the companion programs, whose
    // window defaults follow the screen, measure in the screen's own pixels.
    const qreal ratio = screen->devicePixelRatio();
    // At a ratio of 1.5 a length of 1280 becomes 1920.
    const auto pixels = [ratio](int length) { return static_cast<int32_t>(qRound(length * ratio)); };
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    Platform::SetPrimaryScreen({pixels(whole.width()),
                                pixels(whole.height()),
                                {pixels(work.left()), pixels(work.top()), pixels(work.width()), pixels(work.height())}});
}

void FollowScreen(QScreen* screen) {
    if (!screen) return;
    QObject::connect(screen, &QScreen::geometryChanged, qApp, RegisterPrimaryScreen);
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, RegisterPrimaryScreen);
}

}  // namespace

void InstallDesktopServices() {
    // Static, because the core is given only the addresses, which must stay valid after this call
    // returns.
    static MessageBoxPresenter presenter;
    static DesktopFormFactory factory;
    App::SetMessagePresenter(&presenter);
    SetFormFactory(&factory);

    RegisterPrimaryScreen();
    FollowScreen(QGuiApplication::primaryScreen());
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qApp, [](QScreen* screen) {
        // The new screen needs its own connections. A former primary screen keeps its connections,
        // but RegisterPrimaryScreen asks for the current one itself, so their signals still store
        // the right values.
        FollowScreen(screen);
        RegisterPrimaryScreen();
    });
}

}  // namespace Gui
