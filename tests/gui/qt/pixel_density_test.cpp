/*
 * Checks the density functions on a monitor of 144 pixels per inch, where sizes grow by 144 / 96 =
 * 1.5. The monitor is described in a namespace-scope initialiser, since Qt reads the environment
 * when the application starts.
 */
#include "gui/qt/pixel_density.h"

#include <QLabel>

#include "gui/qt/offscreen_monitors.h"
#include "gui/qt/qt_view_test.h"

namespace {

// A 144 pixels-per-inch monitor that Qt does not scale itself, as on a
// desktop with scaling turned off.
const bool denseMonitor = [] {
    Testing::UseOffscreenMonitors("corvane-dense-monitor.json", R"([
        {"name": "Dense", "x": 0, "y": 0, "width": 2880, "height": 1620, "logicalDpi": 144}])");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return true;
}();

class PixelDensity : public Testing::QtViewTest {};

TEST_F(PixelDensity, IsTheDensityOfTheFormsMonitorOrOfTheScreen) {
    QWidget form;
    auto* child = new QWidget(&form);
    EXPECT_EQ(Gui::PixelsPerInch(child), 144);
    // Without a widget the density comes from the screen.
    EXPECT_EQ(Gui::PixelsPerInch(nullptr), 144);
}

TEST_F(PixelDensity, ScalingMovesAndSizesEveryChildByDensityOver96) {
    QWidget form;
    form.resize(200, 100);
    auto* panel = new QWidget(&form);
    panel->setGeometry(10, 20, 100, 40);
    auto* label = new QLabel("x", panel);
    label->setGeometry(3, 5, 50, 21);
    // Fixes the minimum and maximum width at 50. Unless scaling raises these limits too, the label
    // cannot reach the 75 expected below.
    label->setFixedWidth(50);

    Gui::ScaleToPixelDensity(&form);

    EXPECT_EQ(form.size(), QSize(300, 150));
    EXPECT_EQ(panel->geometry(), QRect(15, 30, 150, 60));
    EXPECT_EQ(label->geometry(), QRect(5, 8, 75, 32));  // 4.5 and 7.5 and 31.5 round up
}

TEST_F(PixelDensity, FontSizeIsScaledAndRoundedToAWholeSize) {
    struct Case {
        double designPoints;
        int scaledPoints;
    };
    // 9 points become 13.5 and round up to 14; 8.25 become 12.375 and round down to 12.
    for (const Case& c : {Case{10, 15}, Case{9, 14}, Case{8.25, 12}}) {
        SCOPED_TRACE(c.designPoints);
        QLabel label;
        QFont font = label.font();
        font.setPointSizeF(c.designPoints);
        label.setFont(font);
        Gui::ScaleFontToPixelDensity(&label);
        EXPECT_EQ(label.font().pointSizeF(), c.scaledPoints);
    }
}

}  // namespace
