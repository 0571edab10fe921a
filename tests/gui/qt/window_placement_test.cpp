/*
 * Drives the window placement functions with real Qt widgets on two simulated monitors and checks
 * where the widgets end up. The monitor layout comes from a constant at namespace scope,
 * initialised before any test body runs, and the first test stops at once if Qt does not report
 * both screens. Most tests build stored values with Placement, apply them to a form, and then
 * either read the form's geometry or capture it back for ExpectPlacement. The later ones place a
 * form relative to the work area, to a main window or to a rectangle that it must leave uncovered.
 */
#include "gui/qt/window_placement.h"

#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <memory>

#include "gui/qt/offscreen_monitors.h"
#include "gui/qt/qt_view_test.h"

namespace {

// Two monitors side by side: 1920 x 1080 at the origin and 1280 x 1024 to its right.
const bool twoMonitors = Testing::UseOffscreenMonitors("corvane-two-monitors.json", R"([
    {"name": "Left", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
    {"name": "Right", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}])");

// The order is vertical before horizontal, the reverse of QPoint and QRect: Placement(100, 2500,
// 300, 400) is a window at x 2500, y 100, 400 wide and 300 high. All four are plain ints, so
// swapped arguments compile without complaint.
window_parms_struct Placement(int top, int left, int height, int width, int state = 0, bool visible = true) {
    window_parms_struct placement;
    placement.top = top;
    placement.left = left;
    placement.height = height;
    placement.width = width;
    placement.state = state;
    placement.visible = visible;
    return placement;
}

void ExpectPlacement(const window_parms_struct& actual, const window_parms_struct& expected) {
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.state, expected.state);
    EXPECT_EQ(actual.visible, expected.visible);
}

class WindowPlacement : public Testing::QtViewTest {};

TEST_F(WindowPlacement, TestRunsOnTwoMonitors) { ASSERT_EQ(QGuiApplication::screens().size(), 2); }

TEST_F(WindowPlacement, CaptureWithoutAFormIsAllZeroAndVisible) {
    ExpectPlacement(Gui::CaptureWindowPlacement(nullptr), Placement(0, 0, 0, 0, 0, true));
}

TEST_F(WindowPlacement, AppliedPlacementIsCapturedBackIncludingTheFrame) {
    QWidget form;
    const window_parms_struct placement = Placement(150, 100, 300, 400);
    // The fallback differs from the stored placement in all four numbers, so a capture that equals
    // the stored one proves that the fallback was not used.
    Gui::ApplyWindowPlacement(&form, placement, Placement(0, 0, 200, 200));
    ASSERT_TRUE(form.isVisible());
    ExpectPlacement(Gui::CaptureWindowPlacement(&form), placement);
}

TEST_F(WindowPlacement, MaximisedAndHiddenAreCapturedAsTheirCodes) {
    QWidget form;
    // The form is never shown here, so the window state has to be read independently of
    // visibility: the same capture reports both the code 2 and a hidden window.
    form.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(Gui::CaptureWindowPlacement(&form).state, 2);
    EXPECT_FALSE(Gui::CaptureWindowPlacement(&form).visible);
    form.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(Gui::CaptureWindowPlacement(&form).state, 1);
}

TEST_F(WindowPlacement, StoredPositionOnTheSecondMonitorIsKept) {
    QWidget form;
    // The right monitor covers x 1920 to 3199, so a window from 2500 to 2899 lies wholly on it. A
    // check against the primary monitor alone would reject this position.
    Gui::ApplyWindowPlacement(&form, Placement(100, 2500, 300, 400), Placement(0, 0, 200, 200));
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(2500, 100));
}

TEST_F(WindowPlacement, StoredPositionOnAMonitorThatIsGoneFallsBack) {
    QWidget form;
    const window_parms_struct fallback = Placement(20, 10, 250, 350);
    // The monitors end at 1920 + 1280 = 3200, so a left edge of 3500 touches neither. The fallback
    // then replaces the size as well as the position.
    Gui::ApplyWindowPlacement(&form, Placement(100, 3500, 300, 400), fallback);
    ExpectPlacement(Gui::CaptureWindowPlacement(&form), fallback);
}

TEST_F(WindowPlacement, NothingHappensWithoutAForm) {
    Gui::ApplyWindowPlacement(nullptr, Placement(1, 2, 3, 4), Placement(5, 6, 7, 8));
}

TEST_F(WindowPlacement, AWindowIsOnAMonitorWhenAnyPartOfItOverlapsOne) {
    struct Case {
        QRect window;
        bool onMonitor;
    };
    // The limits are exact to the pixel. A window 400 wide at x -399 ends in column 0 and still
    // touches the left monitor, while at -400 it ends in column -1. The right monitor's last row
    // is 1023 and its last column 3199, so 1024 and 3200 are the first values outside.
    const Case cases[] = {
        {{100, 100, 400, 300}, true},     // inside the left monitor
        {{1800, 100, 400, 300}, true},    // across both
        {{3100, 900, 400, 300}, true},    // corner of the right monitor
        {{-399, -299, 400, 300}, true},   // one pixel inside the origin
        {{-400, 100, 400, 300}, false},   // just left of everything
        {{1920, 1024, 400, 300}, false},  // below the right monitor
        {{3200, 0, 400, 300}, false},     // right of everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x() << "," << c.window.y());
        QWidget window;
        window.setGeometry(c.window);
        EXPECT_EQ(Gui::IsOnAnyMonitor(&window), c.onMonitor);
    }
}

TEST_F(WindowPlacement, PlaceOnWorkAreaCountsFromTheWorkAreasCorner) {
    QWidget form;
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    Gui::PlaceOnWorkArea(&form, 0, 0);
    EXPECT_EQ(form.pos(), corner);
    Gui::PlaceOnWorkArea(&form, 30, 40);
    EXPECT_EQ(form.pos(), corner + QPoint(30, 40));
}

TEST_F(WindowPlacement, PlaceNearMainFormUsesTheStandardOffsetForZero) {
    QMainWindow main;
    main.move(100, 200);
    QWidget form;

    // A zero stands for the standard offset, 20 across and 60 down, which gives 100 + 20 and 200 +
    // 60. Offsets other than zero are used as they are, as the next call shows.
    Gui::PlaceNearMainForm(&form, 0, 0);
    EXPECT_EQ(form.pos(), QPoint(120, 260));

    Gui::PlaceNearMainForm(&form, 30, 5);
    EXPECT_EQ(form.pos(), QPoint(130, 205));
}

TEST_F(WindowPlacement, PlacedFormKeepsItsPositionWhenShown) {
    QMainWindow main;
    main.setGeometry(100, 200, 600, 400);
    main.show();
    QWidget form;
    Gui::PlaceNearMainForm(&form, 0, 0);
    form.show();
    // The form is placed before it is shown, so this fails if showing it lets the window system
    // pick another spot.
    EXPECT_EQ(form.frameGeometry().topLeft(), main.frameGeometry().topLeft() + QPoint(20, 60));
}

// The form keeps a gap of 20 from the area. Below, that gives 100 + 20 + 20 = 140. For the area at
// y 1000 the form would end at 1240, past the monitor's 1080 rows, so it goes above instead. At x
// 1800 a width of 300 would cross into the right monitor, so the form is pushed back to 1620.
TEST_F(WindowPlacement, PlaceClearOfGoesBelowTheAreaOrAboveItWhenTheScreenEndsFirst) {
    struct Case {
        const char* where;
        QRect area;
        QPoint corner;  // of the 300 x 200 form's frame
    };
    // No frame on this platform: the title bar is reckoned in above the form.
    const Case cases[] = {
        {"room below", {100, 100, 50, 20}, {100, 140}},
        {"bottom of the left monitor", {100, 1000, 50, 20}, {100, 1000 - 20 - 200}},
        {"right edge of the left monitor", {1800, 100, 50, 20}, {1920 - 300, 140}},
        {"right monitor", {2000, 100, 50, 20}, {2000, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QWidget form;
        form.resize(300, 200);
        Gui::PlaceClearOf(&form, c.area);
        const int titleBar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
        // An area that starts lower than the expected corner means the form went above it. Only
        // then does the title bar move the form further up, because it has to fit between the
        // form's top and the area.
        const QPoint expected = c.corner - (c.area.top() > c.corner.y() ? QPoint(0, titleBar) : QPoint());
        EXPECT_EQ(form.pos(), expected);
        EXPECT_FALSE(QRect(form.pos(), form.size() + QSize(0, titleBar)).intersects(c.area));
    }
}

}  // namespace
