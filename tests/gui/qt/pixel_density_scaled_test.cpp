// On a 200 % monitor Qt already draws every design pixel as two: the
// density functions must not scale a second time.

#include <QLabel>

#include "gui/qt/pixel_density.h"
#include "gui/qt/offscreen_monitors.h"
#include "gui/qt/qt_view_test.h"

namespace {

const bool scaledMonitor = Testing::UseOffscreenMonitors("corvane-scaled-monitor.json", R"([
    {"name": "Scaled", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 192}])");

class ScaledMonitor : public Testing::QtViewTest {};

TEST_F(ScaledMonitor, QtScalesAndTheDesignIsLeftAsItIs) {
    QWidget form;
    form.resize(200, 100);
    auto* label = new QLabel("x", &form);
    label->setGeometry(10, 20, 100, 40);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);

    ASSERT_EQ(form.devicePixelRatio(), 2);
    EXPECT_EQ(Gui::PixelsPerInch(&form), 96);
    Gui::ScaleToPixelDensity(&form);
    Gui::ScaleFontToPixelDensity(label);

    EXPECT_EQ(form.size(), QSize(200, 100));
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 40));
    EXPECT_EQ(label->font().pointSize(), 10);
}

}  // namespace
