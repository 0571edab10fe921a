/*
 * Checks the about box: its texts, the build date computed from a day number, the layout, the
 * links and the way it is shown modally. Most tests build the box and read its widgets without
 * showing it; those that depend on geometry or mouse clicks show it and wait for the window first.
 * The link tests replace the desktop's handler with a recording one, so no browser is started.
 */
#include "gui/qt/dialogs/about_box.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "gui/qt/qt_view_test.h"
#include "support/fake_handlers.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

// Days are counted with 30/12/1899 as 0, so 1 is 31/12/1899 and 44147 is 12/11/2020.
constexpr int32_t November12th2020 = 44147;

class AboutBox : public Testing::QtViewTest {
protected:
    // The date is expected with the day first, so the test may not depend on the machine's locale.
    // The default locale holds for the whole process, hence the reset in the destructor.
    AboutBox() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~AboutBox() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(AboutBox, ShowsProductVersionBuildDateAndCopyright) {
    const Gui::TAboutBox box(nullptr, {"Corvane", November12th2020}, "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(Testing::ShownTitle(box), "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(box.Title()->text(), "Corvane");
    EXPECT_TRUE(box.Title()->font().bold());
    EXPECT_EQ(box.Version()->text(), CORVANE_TEST_VERSION);
    EXPECT_EQ(box.BuildDate()->text(), "12/11/2020");
    // The box itself is never shown here, so isVisible would be false in any case; isVisibleTo
    // tells whether the label would appear together with the box.
    EXPECT_TRUE(box.BuildDate()->isVisibleTo(&box));
    EXPECT_EQ(box.Copyright()->text(), QString::fromUtf8("Copyright © 2020 Quillfen"));
}

TEST_F(AboutBox, BuildDateBelowOneHidesTheRowAndDayOneIsTheLastDayOf1899) {
    for (int32_t buildDate : {0, -3}) {
        SCOPED_TRACE(buildDate);
        const Gui::TAboutBox box(nullptr, {"Corvane", buildDate}, "");
        EXPECT_FALSE(box.BuildDate()->isVisibleTo(&box));
        EXPECT_FALSE(box.BuildDateCaption()->isVisibleTo(&box));
        EXPECT_EQ(box.BuildDate()->text(), "");
    }
    const Gui::TAboutBox box(nullptr, {"Corvane", 1}, "");
    EXPECT_EQ(box.BuildDate()->text(), "31/12/1899");
}

// Between the last row and the copyright line only the margins.
TEST_F(AboutBox, NoLargeEmptyAreaBetweenTheRowsAndTheCopyright) {
    // Tried with and without the date row, since hiding it changes the height of the rows.
    for (int32_t buildDate : {November12th2020, 0}) {
        SCOPED_TRACE(buildDate);
        Gui::TAboutBox box(nullptr, {"Corvane", buildDate}, "");
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // Both points are converted to the box's coordinates so that they can be subtracted. With
        // a link 20 pixels high the distance has to stay below 80.
        const int lastRowBottom = box.EmailLink()->mapTo(&box, QPoint(0, box.EmailLink()->height())).y();
        const int copyrightMiddle = box.Copyright()->mapTo(&box, QPoint(0, box.Copyright()->height() / 2)).y();
        // Four rows' height leaves room for the margins in any system's fonts;
        // the empty area this guards against was many rows high.
        EXPECT_LT(copyrightMiddle - lastRowBottom, 4 * box.EmailLink()->height());
        box.close();
    }
}

TEST_F(AboutBox, LinksShowTheMakersAddressesWithTheirHints) {
    const Gui::TAboutBox box(nullptr, {"Corvane", November12th2020}, "");
    // The surrounding ">" and "</a>" make sure that this is the text the user sees and not the
    // address inside the tag.
    EXPECT_TRUE(box.WebLink()->text().contains(">www.quillfen.example</a>"));
    EXPECT_EQ(box.WebLink()->toolTip(), "https://www.quillfen.example");
    EXPECT_TRUE(box.EmailLink()->text().contains(">support@quillfen.example</a>"));
    EXPECT_EQ(box.EmailLink()->toolTip(), "mailto: support@quillfen.example");
    EXPECT_EQ(box.WebLink()->cursor().shape(), Qt::PointingHandCursor);
}

// The desktop's handlers are stand-ins on POSIX only; on Windows the system's
// own would open a browser and a mail program.
#ifndef _WIN32
TEST_F(AboutBox, ClickedLinksOpenTheWebSiteAndANewMailToSupport) {
    Testing::Sandbox sandbox;
    const Testing::FakeHandlers handlers(sandbox);
    Gui::TAboutBox box(nullptr, {"Corvane", November12th2020}, "");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    // Clicks 4 pixels from the left edge, where the link's text begins; the middle of a wide label
    // could lie beyond the text.
    QTest::mouseClick(box.WebLink(), Qt::LeftButton, {}, QPoint(4, box.WebLink()->height() / 2));
    const auto web = handlers.WaitForRecord("xdg-open");
    ASSERT_TRUE(web.has_value());
    EXPECT_NE(web->find("[https://www.quillfen.example]"), std::string::npos) << *web;

    // Both links are opened through xdg-open, so the record of the first click has to go before
    // the second is awaited.
    handlers.Forget("xdg-open");
    QTest::mouseClick(box.EmailLink(), Qt::LeftButton, {}, QPoint(4, box.EmailLink()->height() / 2));
    const auto mail = handlers.WaitForRecord("xdg-open");
    ASSERT_TRUE(mail.has_value());
    // The address opened has no blank after "mailto:", unlike the hint.
    EXPECT_NE(mail->find("[mailto:support@quillfen.example]"), std::string::npos) << *mail;
}

TEST_F(AboutBox, ALinkTheDesktopCannotOpenIsReported) {
    Testing::Sandbox sandbox;
    const Testing::FakeHandlers handlers(sandbox);
    handlers.Remove("xdg-open");
    Testing::ScriptedPresenter messages;
    Gui::TAboutBox box(nullptr, {"Corvane", November12th2020}, "");
    // Sends the label's signal directly, which needs neither a shown window nor a click.
    emit box.WebLink()->linkActivated("https://www.quillfen.example");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to open:\n\n    https://www.quillfen.example\n\n"));
}
#endif

TEST_F(AboutBox, ShownModallyWithOkFocusedOnTopAndClosedByOk) {
    // Each starts as the opposite of what is expected below, so the test fails if the handler
    // never runs.
    bool okFocused = false, onTop = false, closeButton = true, noTitle = false;
    Testing::WhenModalDialogShows([&](QWidget* dialog) {
        auto* box = qobject_cast<Gui::TAboutBox*>(dialog);
        ASSERT_NE(box, nullptr);
        // The window may not be active yet on a busy machine; the widget to get the focus is known anyway.
        okFocused = box->focusWidget() == box->OKButton();
        onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
        closeButton = box->windowFlags() & Qt::WindowCloseButtonHint;
        noTitle = Testing::ShowsNoTitle(*box);
        box->OKButton()->click();
    });
    Gui::ShowAboutBox("", {"Corvane", November12th2020});

    EXPECT_TRUE(okFocused);
    EXPECT_TRUE(onTop);
    EXPECT_FALSE(closeButton);
    EXPECT_TRUE(noTitle) << "an empty caption";
}

}  // namespace
