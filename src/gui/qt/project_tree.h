#pragma once
// The project tree: the root "Project" and below it one ticked node per
// companion program, so that a node's row (root 0, then 1 to 6) is the page it
// shows and the ProgramType of its program. Every node stays expanded.
// pageSelected and programTicked report the user's choices only, not ticks
// set with SetTicked. Beside each ticked program, a second column shows its
// state (App::ProgramState), with what lies behind it as the tooltip.

#include <QTreeWidget>
#include <vector>

#include "app/program_states.h"

namespace Gui {

class ProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    // The designed width; the tree grows past it to hold the states.
    static constexpr int DesignWidth = 145;
    static constexpr int NameColumn = 0;
    static constexpr int StateColumn = 1;

    explicit ProjectTree(QWidget* parent = nullptr);

    // The node of page 0 to 6; nullptr for any other page.
    QTreeWidgetItem* NodeOf(int page) const;
    void SelectPage(int page);
    // Unticking a program clears its state.
    void SetTicked(int page, bool ticked);
    bool IsTicked(int page) const;
    // Each program's state from states; none beside a program they leave out.
    void ShowProgramStates(const std::vector<App::ProgramState>& states);

signals:
    void pageSelected(int page);
    void programTicked(int page, bool ticked);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int PageOf(QTreeWidgetItem* node) const;
    void NodeChanged(QTreeWidgetItem* node, int column);
    void ShowState(QTreeWidgetItem* node, const App::ProgramState* state);
    // Room for the names and for the widest state.
    int WidthForStates() const;

    QTreeWidgetItem* root_;
    bool settingTicks_ = false;
};

}  // namespace Gui
