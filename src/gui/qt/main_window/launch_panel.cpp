/*
 * Builds a column of launch buttons with the layout button below them. The constructor makes one
 * button for each companion program and records it by program type, the key that LaunchButton
 * looks up and both signals carry. The panel starts nothing itself: a click or an opened menu is
 * only reported to the owner.
 */
#include "gui/qt/main_window/launch_panel.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/companions/companion_programs.h"
#include "gui/main_window/main_form_layout.h"
#include "gui/qt/main_window/program_logo.h"

namespace Gui {
namespace {

constexpr qreal CaptionScale = 1.4;

// A font is sized in points or in pixels, and pointSizeF is not positive for the latter. 10 points
// become 14, and 15 pixels become 21.
QFont CaptionFont(QFont font) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * CaptionScale);
    else
        font.setPixelSize(qRound(font.pixelSize() * CaptionScale));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

}  // namespace

LaunchPanel::LaunchPanel(const QList<QAction*>& menuActions, QWidget* parent)
    : QWidget(parent), layoutButton_(new QPushButton) {
    setFixedWidth(DesignWidth);
    auto* layout = new QVBoxLayout(this);
    // From the top, in the programs' one order.
    for (const App::CompanionProgram* program : App::CompanionPrograms())
        layout->addWidget(CreateLaunchButton(program->type, menuActions), 1, Qt::AlignCenter);
    layoutButton_->setObjectName("LayoutButton");
    layoutButton_->setFixedWidth(ButtonWidth);
    layout->addWidget(layoutButton_, 1, Qt::AlignCenter);
}

QToolButton* LaunchPanel::CreateLaunchButton(int32_t programType, const QList<QAction*>& menuActions) {
    const QString name = QString::fromStdString(App::ProgramName(programType));
    auto* button = new QToolButton;
    button->setObjectName("Run" + name + "Button");
    button->setText(name);
    button->setToolTip(QString::fromStdString(LaunchButtonToolTip(programType)));
    button->setIcon(ProgramLogo(programType));
    button->setIconSize(QSize(ProgramLogoSize, ProgramLogoSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(CaptionFont(font()));
    button->setFixedSize(ButtonWidth, ButtonHeight);
    // Only the arrow opens the menu; the rest of the button still launches.
    button->setPopupMode(QToolButton::MenuButtonPopup);

    // Each button has its own menu around the shared actions, so aboutToShow can tell which
    // program was meant. The button owns the menu, but the menu does not own the actions.
    auto* menu = new QMenu(button);
    menu->addActions(menuActions);
    connect(menu, &QMenu::aboutToShow, this, [this, programType] { emit dropDownOpened(programType); });
    button->setMenu(menu);
    connect(button, &QToolButton::clicked, this, [this, programType] { emit launchClicked(programType); });
    launchButtons_[programType] = button;
    return button;
}

QToolButton* LaunchPanel::LaunchButton(int32_t programType) const {
    // find adds nothing for an unknown type, where operator[] would insert an empty entry.
    const auto found = launchButtons_.find(programType);
    return found == launchButtons_.end() ? nullptr : found->second;
}

}  // namespace Gui
