#pragma once
// TAboutBox: the product, its version and build date, the maker's web site and
// the technical support address (both open when clicked), and the copyright.
// Version and copyright come from the executable's version information.

#include <QDialog>
#include <string>

#include "app/about_info.h"

class QLabel;
class QPushButton;

namespace Gui {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(QWidget* owner, const App::AboutInfo& info, const std::string& caption);

    QLabel* Title() const { return title_; }
    QLabel* Version() const { return version_; }
    QLabel* BuildDateCaption() const { return buildDateCaption_; }
    QLabel* BuildDate() const { return buildDate_; }
    QLabel* WebLink() const { return webLink_; }
    QLabel* EmailLink() const { return emailLink_; }
    QLabel* Copyright() const { return copyright_; }
    QPushButton* OKButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildHeader();
    QWidget* BuildInformation();
    QWidget* BuildFooter();
    QWidget* BuildButtons();
    void ShowBuildDate(int32_t buildDate);

    QLabel* title_;
    QLabel* version_;
    QLabel* buildDateCaption_;
    QLabel* buildDate_;
    QLabel* webLink_;
    QLabel* emailLink_;
    QLabel* copyright_;
    QPushButton* okButton_;
};

// Shows the about box modally, without owner window, titled caption.
void ShowAboutBox(const std::string& caption, const App::AboutInfo& info);

}  // namespace Gui
