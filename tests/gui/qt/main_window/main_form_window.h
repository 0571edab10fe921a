#pragma once
// The main window in a sandboxed installation, started as the desktop
// program starts it: created, paired with its controller, shown and active.
// The companion programs' folders are C:\Quillfen\<program> (none installed)
// and every message is answered from a script. The helpers act on the window
// as a person does: clicks on the tree and the grid, keys, menu items.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

#include "app/settings/settings.h"
#include "gui/main_window/main_form_factory.h"
#include "gui/qt/main_window/main_form.h"
#include "gui/qt/main_window/project_tree.h"
#include "gui/qt/options/option_grid_model.h"
#include "gui/qt/options/option_grid_view.h"
#include "gui/qt/qt_view_test.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace Testing {

class MainWindowTest : public QtViewTest {
protected:
    MainWindowTest() {
        App::Settings().SetProgramFolders({.Tessaly = ProgramFolder(App::ptTessaly),
                                           .Kestrin = ProgramFolder(App::ptKestrin),
                                           .Lumbra = ProgramFolder(App::ptLumbra),
                                           .Draymor = ProgramFolder(App::ptDraymor),
                                           .Orvello = ProgramFolder(App::ptOrvello),
                                           .Wenlow = ProgramFolder(App::ptWenlow),
                                           .Hollin = ProgramFolder(App::ptHollin)});
    }

    void TearDown() override {
        form.reset();
        QtViewTest::TearDown();
    }

    static std::string ProgramFolder(int32_t type) { return "C:\\Quillfen\\" + App::ProgramName(type); }

    Gui::TMainForm& Open() {
        form = std::make_unique<Gui::TMainForm>();
        Gui::CreateMainFormController(*form);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // Closing as with File, Exit; true when the window closed.
    bool Close() {
        form->ExitAction()->trigger();
        return !form->isVisible();
    }

    Gui::OptionGridView& Grid() const { return *form->OptionsGrid(); }
    Gui::OptionGridModel& Cells() const { return *form->OptionsGridModel(); }
    Gui::ProjectTree& Tree() const { return *form->TreeView(); }

    void SelectPage(int page) const {
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(Tree().NodeOf(page)).center());
    }

    // Space on the selected node turns its tick over.
    void TurnOverTickOfSelectedNode() const { QTest::keyClick(&Tree(), Qt::Key_Space); }

    QStringList Labels() const {
        QStringList labels;
        for (int row = 0; row < Cells().rowCount(); ++row)
            labels << Cells().index(row, Gui::OptionGridModel::LabelColumn).data().toString();
        return labels;
    }

    QModelIndex ValueIndex(int row) const { return Cells().index(row, Gui::OptionGridModel::ValueColumn); }
    std::string Value(int row) const { return ValueIndex(row).data().toString().toStdString(); }
    bool Checked(int row) const { return ValueIndex(row).data(Qt::CheckStateRole).toInt() == Qt::Checked; }

    void ClickCell(int row) const {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(ValueIndex(row)).center());
    }

    // Selects the cell and opens its editor with F2; the editor widget.
    QWidget* OpenEditor(int row) const {
        ClickCell(row);
        QTest::keyClick(&Grid(), Qt::Key_F2);
        return Grid().indexWidget(ValueIndex(row));
    }

    // Types text over the cell's value and leaves the cell with Tab.
    void TypeIntoCell(int row, const QString& text) const {
        EXPECT_NE(OpenEditor(row), nullptr);
        QWidget* typing = QApplication::focusWidget();
        ASSERT_NE(qobject_cast<QLineEdit*>(typing), nullptr);
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typing, text);
        QTest::keyClick(typing, Qt::Key_Tab);
    }

    std::vector<std::string> RecentSubItems() const {
        std::vector<std::string> captions;
        for (const QAction* action : form->RecentProjectsMenu()->actions())
            captions.push_back(action->text().replace("&&", "&").toStdString());
        return captions;
    }

    Sandbox sandbox;
    ScriptedPresenter messages;
    std::unique_ptr<Gui::TMainForm> form;
};

}  // namespace Testing
