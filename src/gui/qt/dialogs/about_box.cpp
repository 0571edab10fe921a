/*
 * Builds and shows a modal about box from the caller's product data and the version information.
 * The constructor creates the labels, and the Build methods place them in four stacked parts whose
 * layouts take ownership of them. The build date is filled in last, before the height is chosen,
 * because it decides whether its row is shown.
 */
#include "gui/qt/dialogs/about_box.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/dialogs/desktop_open.h"
#include "gui/qt/main_window/window_caption.h"
#include "gui/qt/window_placement.h"
#include "platform/qt/qt_text.h"
#include "utils/product_links.h"
#include "utils/version_info.h"

namespace Gui {
namespace {

constexpr int DesignWidth = 453;
constexpr int DesignHeight = 409;
constexpr int HeaderHeight = 64;
constexpr int FooterHeight = 56;
constexpr int IconSize = 48;
constexpr int FontPointSize = 10;

// Day 0 of the build date count: day 1 is 31 December 1899, day 2 is 1 January 1900 and day 45000
// is 15 March 2023.
const QDate DayZero(1899, 12, 30);

// The web address as a reader writes it, without the scheme.
QString ShownWebAddress() { return QString(Utils::MakerWebAddress).remove(QRegularExpression("^[a-z]+://")); }

// The label has no parent yet; the caller must put it into a layout, which then owns it.
QLabel* LinkLabel(const QString& shown, const QString& target, const QString& hint) {
    // Both texts are escaped, so a quote or ampersand in an address cannot break the markup.
    auto* label = new QLabel(QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(hint);
    // The label does not open links by itself; it only emits linkActivated, so this connection
    // does the opening.
    QObject::connect(label, &QLabel::linkActivated,
                     [](const QString& link) { OpenWithDesktop(link.toStdString()); });
    return label;
}

}  // namespace

// CustomizeWindowHint with just the title hint leaves out the close button, so the box ends with
// OK or Escape. The labels start without a parent, so each one has to be added to a layout below
// to be shown and deleted with the box.
TAboutBox::TAboutBox(QWidget* owner, const App::AboutInfo& info, const std::string& caption)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(Platform::QtText(info.ProductName))),
      version_(new QLabel),
      buildDateCaption_(new QLabel(tr("Build date:"))),
      buildDate_(new QLabel),
      webLink_(LinkLabel(ShownWebAddress(), Utils::MakerWebAddress, Utils::MakerWebAddress)),
      emailLink_(LinkLabel(Utils::SupportEmailAddress, QString("mailto:") + Utils::SupportEmailAddress,
                           QString("mailto: ") + Utils::SupportEmailAddress)),
      copyright_(new QLabel),
      okButton_(new QPushButton(tr("OK"))) {
    const Utils::VersionInfo versionInfo;
    SetWindowCaption(*this, Platform::QtText(caption));
    setFont(QFont("Tahoma", FontPointSize));
    version_->setText(Platform::QtText(versionInfo.ProductVersion()));
    copyright_->setText(QString::fromUtf8("Copyright © ") + Platform::QtText(versionInfo.LegalText()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildHeader());
    layout->addWidget(BuildInformation());
    layout->addWidget(BuildFooter());
    layout->addWidget(BuildButtons());
    // Must follow BuildInformation, because making a label visible while it has no parent would
    // open it as a window of its own. It must also precede the size hint, which leaves hidden
    // labels out. A hint of 300 then gives a height of 300, one of 500 gives 409.
    ShowBuildDate(info.BuildDate);
    // No higher than its content needs: the rows then leave no empty area.
    resize(DesignWidth, std::min(DesignHeight, sizeHint().height()));
    // Comes after the resize, since centring depends on the final size.
    CentreOnMainForm(this);
}

QWidget* TAboutBox::BuildHeader() {
    auto* header = new QWidget;
    header->setFixedHeight(HeaderHeight);
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(IconSize, IconSize));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(header);
    layout->addWidget(icon);
    // The stretch gives the title all the width the icon leaves, so it is centred in that space
    // and not across the whole box.
    layout->addWidget(title_, 1);
    return header;
}

QWidget* TAboutBox::BuildInformation() {
    auto* information = new QWidget;
    auto* rows = new QGridLayout(information);
    rows->addWidget(new QLabel(tr("Version:")), 0, 0);
    rows->addWidget(version_, 0, 1);
    rows->addWidget(buildDateCaption_, 1, 0);
    rows->addWidget(buildDate_, 1, 1);
    rows->addWidget(new QLabel(tr("Website:")), 2, 0);
    rows->addWidget(webLink_, 2, 1);
    rows->addWidget(new QLabel(tr("Technical support:")), 3, 0);
    rows->addWidget(emailLink_, 3, 1);
    // Extra width goes to the values, which keeps the captions in column 0 narrow.
    rows->setColumnStretch(1, 1);
    return information;
}

QWidget* TAboutBox::BuildFooter() {
    auto* footer = new QWidget;
    footer->setFixedHeight(FooterHeight);
    copyright_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(footer);
    layout->addWidget(copyright_);
    return footer;
}

QWidget* TAboutBox::BuildButtons() {
    auto* buttons = new QWidget;
    // As the default button, OK also answers the Enter key.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QHBoxLayout(buttons);
    layout->addStretch();
    layout->addWidget(okButton_);
    layout->addStretch();
    return buttons;
}

// A date below 1 counts as unknown and hides caption and value together: 0 hides the row, 1 shows
// 31 December 1899 in the short form of the user's locale.
void TAboutBox::ShowBuildDate(int32_t buildDate) {
    const bool known = buildDate >= 1;
    buildDateCaption_->setVisible(known);
    buildDate_->setVisible(known);
    if (known) buildDate_->setText(QLocale().toString(DayZero.addDays(buildDate), QLocale::ShortFormat));
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The links can take the keyboard focus too, so OK is given it at each showing.
    okButton_->setFocus();
}

void ShowAboutBox(const std::string& caption, const App::AboutInfo& info) {
    // exec returns only when the box is closed, so the box can live on the stack.
    TAboutBox box(nullptr, info, caption);
    box.exec();
}

}  // namespace Gui
