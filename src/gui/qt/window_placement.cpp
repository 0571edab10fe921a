/*
 * Captures and restores a window's outer rectangle, state and visibility, and moves windows to
 * places reckoned from the work area, the main window or a given rectangle. ApplyWindowPlacement
 * sets the wanted placement first and then asks IsOnAnyMonitor whether the result can be seen,
 * because the test needs the window's actual frame. The functions that only move a window share
 * WorkArea and MainForm as their points of reference and leave its size alone.
 */
#include "gui/qt/window_placement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace Gui {
namespace {

enum WindowStateCode : int32_t { wsNormal = 0, wsMinimised = 1, wsMaximised = 2 };

constexpr int NearMainFormLeft = 20;
constexpr int NearMainFormTop = 60;

int32_t StateCode(Qt::WindowStates states) {
    // A minimised window can carry the maximised flag too; minimised wins, and the other flag is
    // not recorded.
    if (states & Qt::WindowMinimized) return wsMinimised;
    if (states & Qt::WindowMaximized) return wsMaximised;
    return wsNormal;
}

Qt::WindowStates WindowStates(int32_t code) {
    switch (code) {
        case wsMinimised: return Qt::WindowMinimized;
        case wsMaximised: return Qt::WindowMaximized;
        // An unknown code, such as 7, gives a normal window.
        default: return Qt::WindowNoState;
    }
}

// resize() takes the size inside the frame.
void SetOuterSize(QWidget& form, int width, int height) {
    // With a frame 16 wider than the inside, an outer width of 400 asks for 384. Without a frame
    // the difference is zero.
    const QSize frame = form.frameGeometry().size() - form.geometry().size();
    form.resize(width - frame.width(), height - frame.height());
}

void SetPlacement(QWidget& form, const window_parms_struct& placement) {
    form.move(placement.left, placement.top);
    SetOuterSize(form, placement.width, placement.height);
    // Set before the window is shown, so that a hidden one appears in this state at once.
    form.setWindowState(WindowStates(placement.state));
    form.setVisible(placement.visible);
    // A hidden window has no frame yet; once shown, its outer size is set again.
    if (form.isVisible() && placement.state == wsNormal) SetOuterSize(form, placement.width, placement.height);
}

QRect WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

const QWidget* MainForm() {
    // Hidden main windows count as well; the first one found is taken.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(widget)) return widget;
    return nullptr;
}

}  // namespace

window_parms_struct CaptureWindowPlacement(const QWidget* form) {
    window_parms_struct placement;
    placement.visible = true;
    if (!form) return placement;
    const QRect frame = form->frameGeometry();
    placement.top = frame.top();
    placement.left = frame.left();
    placement.height = frame.height();
    placement.width = frame.width();
    placement.state = StateCode(form->windowState());
    placement.visible = form->isVisible();
    return placement;
}

void ApplyWindowPlacement(QWidget* form, const window_parms_struct& placement, const window_parms_struct& fallback) {
    if (!form) return;
    SetPlacement(*form, placement);
    // The fallback is not tested in its turn.
    if (!IsOnAnyMonitor(form)) SetPlacement(*form, fallback);
}

bool IsOnAnyMonitor(const QWidget* window) {
    // The whole screen counts, not just its work area. On a screen of columns 0 to 1919, a window
    // starting at 1919 still overlaps and one at 1920 does not.
    const QRect rectangle = window->frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(rectangle)) return true;
    return false;
}

void PlaceOnWorkArea(QWidget* form, int x, int y) { form->move(WorkArea().topLeft() + QPoint(x, y)); }

void CentreOnScreen(QWidget* form) {
    QRect frame = form->frameGeometry();
    frame.moveCenter(WorkArea().center());
    form->move(frame.topLeft());
}

void CentreOnMainForm(QWidget* form) {
    const QWidget* main = MainForm();
    QRect frame = form->frameGeometry();
    // The result is not held to the screen: a form 200 wider than the main window overhangs it by
    // 100 on each side.
    frame.moveCenter(main ? main->frameGeometry().center() : WorkArea().center());
    form->move(frame.topLeft());
}

// Before it first shows a window has no frame; its title bar is reckoned in.
void PlaceClearOf(QWidget* form, const QRect& area) {
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    const QRect workArea = screen ? screen->availableGeometry() : WorkArea();
    QSize size = form->frameGeometry().size();
    if (size == form->size()) size.rheight() += form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form);
    const int gap = area.height();
    // QRect's bottom() is the last row inside, hence the 1. An area at 500 of height 20 puts the
    // form at 540. If the form is 300 high and the work area ends at 800, it goes to 500 - 20 -
    // 300 = 180 instead.
    QPoint corner(area.left(), area.bottom() + 1 + gap);
    if (corner.y() + size.height() > workArea.bottom() + 1) corner.setY(area.top() - gap - size.height());
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires; a form wider than the work area starts at its left edge.
    corner.setX(std::clamp(corner.x(), workArea.left(), std::max(workArea.left(), workArea.right() + 1 - size.width())));
    corner.setY(std::max(corner.y(), workArea.top()));
    form->move(corner);
}

void PlaceNearMainForm(QWidget* form, int dx, int dy) {
    // Just the pair (0, 0) is replaced; (0, 5) is used as given.
    if (dx == 0 && dy == 0) {
        dx = NearMainFormLeft;
        dy = NearMainFormTop;
    }
    const QWidget* main = MainForm();
    const QPoint corner = main ? main->frameGeometry().topLeft() : WorkArea().topLeft();
    form->move(corner + QPoint(dx, dy));
}

}  // namespace Gui
