// On a 200 % screen the core learns the primary screen in the screen's own
// pixels, which the Lumbra project file's window defaults are measured in.

#include <QScreen>

#include "gui/form_factory.h"
#include "app/message_boxes.h"
#include "gui/qt/desktop_services.h"
#include "gui/qt/qt_view_test.h"
#include "platform/primary_screen.h"

namespace {

const bool doubleScale = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

TEST(ScaledScreen, ThePrimaryScreenIsRegisteredInDevicePixels) {
    Gui::InstallDesktopServices();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);
    const Platform::ScreenMetrics registered = Platform::PrimaryScreen();
    EXPECT_EQ(registered.Width, 2 * screen->geometry().width());
    EXPECT_EQ(registered.Height, 2 * screen->geometry().height());
    EXPECT_EQ(registered.WorkArea.Width, 2 * screen->availableGeometry().width());
    EXPECT_EQ(registered.WorkArea.Height, 2 * screen->availableGeometry().height());
    App::SetMessagePresenter(nullptr);
    Gui::SetFormFactory(nullptr);
}

}  // namespace
