#pragma once
// The project tree: the root "Project" and below it one ticked node per
// companion program, so that a node's row (root 0, then 1 to 6) is the page it
// shows and the ProgramType of its program. Every node stays expanded.
// pageSelected and programTicked report the user's choices only, not ticks
// set with SetTicked.
//
// Under each ticked program, a line of its own shows the program's state
// (App::ProgramState), with the state and what lies behind it as the
// tooltip. The line is a child of the program's node that can be neither
// chosen nor ticked, so the keys and the mouse pass it by; it begins under
// the program's tick. The tree keeps its designed width, and a state too
// long for it is cut short.

#include <QTreeWidget>
#include <vector>

#include "app/generation/program_states.h"

namespace Gui {

class ProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 145;

    explicit ProjectTree(QWidget* parent = nullptr);

    // The node of page 0 to 6; nullptr for any other page.
    QTreeWidgetItem* NodeOf(int page) const;
    // The line under a program's node that shows its state; nullptr while it shows none.
    QTreeWidgetItem* StateLineOf(int page) const;
    void SelectPage(int page);
    // Unticking a program clears its state.
    void SetTicked(int page, bool ticked);
    bool IsTicked(int page) const;
    // Each program's state from states; none under a program they leave out.
    void ShowProgramStates(const std::vector<App::ProgramState>& states);

signals:
    void pageSelected(int page);
    void programTicked(int page, bool ticked);

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    int PageOf(QTreeWidgetItem* node) const;
    void NodeChanged(QTreeWidgetItem* node);
    void ShowState(QTreeWidgetItem* node, const App::ProgramState* state);

    QTreeWidgetItem* root_;
    bool settingTicks_ = false;
};

}  // namespace Gui
