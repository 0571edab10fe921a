/*
 * Checks that InstallDesktopServices connects the core to Qt: core messages appear as QMessageBox,
 * a form factory is registered, and the primary screen's size and work area are those Qt reports.
 */
#include "gui/qt/desktop_services.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "gui/form_factory.h"
#include "app/message_boxes.h"
#include "gui/qt/qt_view_test.h"
#include "platform/primary_screen.h"

namespace {

class DesktopServices : public Testing::QtViewTest {
protected:
    // The presenter and the factory are global and would outlast the test, so both are taken out
    // again.
    ~DesktopServices() override {
        App::SetMessagePresenter(nullptr);
        Gui::SetFormFactory(nullptr);
    }
};

TEST_F(DesktopServices, MessagesBecomeMessageBoxesAndTheCoreGetsItsWindows) {
    Gui::InstallDesktopServices();
    EXPECT_NE(Gui::InstalledFormFactory(), nullptr);

    QString caption;
    // Set up before ShowWarning, which does not return until the box is closed. The click on No
    // inside the handler closes it and becomes the idNo checked below.
    Testing::WhenModalDialogShows([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(App::ShowWarning("Use folder anyway?", App::mbYesNo), App::idNo);
    EXPECT_EQ(caption, "Warning");
}

TEST_F(DesktopServices, TheCoreKnowsThePrimaryScreenAndItsWorkArea) {
    Gui::InstallDesktopServices();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Platform::ScreenMetrics registered = Platform::PrimaryScreen();
    EXPECT_EQ(registered.Width, screen->geometry().width());
    EXPECT_EQ(registered.Height, screen->geometry().height());
    EXPECT_EQ(registered.WorkArea.Left, screen->availableGeometry().left());
    EXPECT_EQ(registered.WorkArea.Width, screen->availableGeometry().width());
    EXPECT_NE(registered.Width, 1920);  // not the stand-in: the offscreen screen is 800 wide
}

}  // namespace
