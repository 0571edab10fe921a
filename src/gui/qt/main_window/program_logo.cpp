/*
 * Looks up a program's colour, paints the badge once for each pixel ratio and puts both pixmaps
 * into one QIcon, which picks between them when drawn. Nothing is cached, so each call paints
 * afresh, and QPixmap needs a running QGuiApplication.
 */
#include "gui/qt/main_window/program_logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/companions/companion_programs.h"

namespace Gui {
namespace {

// A type the lookup does not find still gets a badge, in gray.
QColor ProgramColour(int32_t programType) {
    const App::CompanionProgram* program = App::FindCompanionProgram(programType);
    return program ? QColor::fromRgb(program->logoColour) : QColor(Qt::gray);
}

// One trace: a wiggle whose amplitude grows towards the middle of the badge.
QPainterPath Trace(qreal y, qreal amplitude) {
    // The control points pull the curve only part of the way: it strays about 0.29 of the
    // amplitude to either side of y, so amplitude 4 gives about 1.2 units.
    QPainterPath path(QPointF(4, y));
    path.cubicTo(QPointF(8, y - amplitude), QPointF(10, y + amplitude), QPointF(12, y));
    path.cubicTo(QPointF(14, y - amplitude), QPointF(16, y + amplitude), QPointF(20, y));
    return path;
}

QPixmap LogoPixmap(const QColor& colour, qreal pixelRatio) {
    QPixmap pixmap(QSize(ProgramLogoSize, ProgramLogoSize) * pixelRatio);
    // Set before the painter opens, so the drawing below keeps to 0..24 coordinates even when
    // ratio 2 makes the pixmap 48 pixels wide.
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap holds undefined pixels, which would show outside the rounded corners.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, ProgramLogoSize);
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(1, 1, ProgramLogoSize - 2, ProgramLogoSize - 2), 5, 5);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Trace(7, 2));
    painter.drawPath(Trace(12, 4));
    painter.drawPath(Trace(17, 2));
    return pixmap;
}

}  // namespace

QIcon ProgramLogo(int32_t programType) {
    const QColor colour = ProgramColour(programType);
    QIcon logo;
    logo.addPixmap(LogoPixmap(colour, 1));
    logo.addPixmap(LogoPixmap(colour, 2));
    return logo;
}

}  // namespace Gui
