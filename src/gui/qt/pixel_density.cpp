/*
 * Scales widgets and fonts by the ratio of the screen's density to the design density.
 * PixelsPerInch supplies the density, and the Scaled helpers do the rounding. Scaling starts from
 * the current sizes, so a second call at another density than 96 scales again.
 */
#include "gui/qt/pixel_density.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Gui {
namespace {

// Rounds to the nearest pixel: at 120 pixels per inch, 100 becomes 125 and 13 becomes 16 (from
// 16.25).
int Scaled(int value, int pixelsPerInch) {
    return static_cast<int>(std::lround(static_cast<double>(value) * pixelsPerInch / DesignPixelsPerInch));
}

QSize Scaled(QSize size, int pixelsPerInch) {
    return {Scaled(size.width(), pixelsPerInch), Scaled(size.height(), pixelsPerInch)};
}

// Limits the design set (a fixed size, a minimum) must grow with the widget,
// or they would hold it at its design size.
void ScaleLimits(QWidget& widget, int pixelsPerInch) {
    if (widget.minimumSize() != QSize(0, 0)) widget.setMinimumSize(Scaled(widget.minimumSize(), pixelsPerInch));
    const QSize maximum = widget.maximumSize();
    // QWIDGETSIZE_MAX means no limit in that direction and must stay as it is, so width and height
    // are tested separately.
    widget.setMaximumSize(maximum.width() == QWIDGETSIZE_MAX ? maximum.width() : Scaled(maximum.width(), pixelsPerInch),
                          maximum.height() == QWIDGETSIZE_MAX ? maximum.height() : Scaled(maximum.height(), pixelsPerInch));
}

}  // namespace

int PixelsPerInch(const QWidget* control) {
    const QScreen* screen = control ? control->window()->screen() : QGuiApplication::primaryScreen();
    // Without a screen the design density is returned, which leaves everything unscaled.
    if (!screen) return DesignPixelsPerInch;
    return static_cast<int>(std::lround(screen->logicalDotsPerInch()));
}

void ScaleToPixelDensity(QWidget* control) {
    const int pixelsPerInch = PixelsPerInch(control);
    if (pixelsPerInch == DesignPixelsPerInch) return;
    ScaleLimits(*control, pixelsPerInch);
    control->resize(Scaled(control->size(), pixelsPerInch));
    // findChildren also returns nested widgets. Positions are relative to the parent, so each can
    // be scaled on its own.
    for (QWidget* child : control->findChildren<QWidget*>()) {
        ScaleLimits(*child, pixelsPerInch);
        const QRect design = child->geometry();
        child->setGeometry(Scaled(design.x(), pixelsPerInch), Scaled(design.y(), pixelsPerInch),
                           Scaled(design.width(), pixelsPerInch), Scaled(design.height(), pixelsPerInch));
    }
}

void ScaleFontToPixelDensity(QWidget* control) {
    const int pixelsPerInch = PixelsPerInch(control);
    QFont font = control->font();
    // A font set in pixels reports a point size of -1 and is scaled by its pixel size instead. At
    // 120 pixels per inch, 9 points become 11 (from 11.25).
    if (font.pointSizeF() > 0)
        font.setPointSize(static_cast<int>(std::lround(font.pointSizeF() * pixelsPerInch / DesignPixelsPerInch)));
    else
        font.setPixelSize(Scaled(font.pixelSize(), pixelsPerInch));
    control->setFont(font);
}

}  // namespace Gui
