#pragma once
// The launch panel: one button per companion program (its logo above its
// name in large bold italic) and, in the eighth row, the layout button. A
// button's arrow opens the launch menu, whose actions the window owns and
// every button shares; dropDownOpened says whose arrow it was, just before the
// menu shows.

#include <QWidget>
#include <cstdint>
#include <map>

class QAction;
class QPushButton;
class QToolButton;

namespace Gui {

class LaunchPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 161;
    static constexpr int ButtonWidth = 130;
    static constexpr int ButtonHeight = 56;

    // menuActions are not owned.
    LaunchPanel(const QList<QAction*>& menuActions, QWidget* parent = nullptr);

    // nullptr for a type without a button.
    QToolButton* LaunchButton(int32_t programType) const;
    QPushButton* LayoutButton() const { return layoutButton_; }

signals:
    void launchClicked(int32_t programType);
    void dropDownOpened(int32_t programType);

private:
    QToolButton* CreateLaunchButton(int32_t programType, const QList<QAction*>& menuActions);

    std::map<int32_t, QToolButton*> launchButtons_;
    QPushButton* layoutButton_;
};

}  // namespace Gui
