#pragma once
// The project tree: the root "Project" and below it one ticked node per
// companion program, so that a node's row (root 0, then 1 to 6) is the page it
// shows and the ProgramType of its program. Every node stays expanded.
// pageSelected and programTicked report the user's choices only, not ticks
// set with SetTicked.

#include <QTreeWidget>

namespace Gui {

class ProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 145;

    explicit ProjectTree(QWidget* parent = nullptr);

    // The node of page 0 to 6; nullptr for any other page.
    QTreeWidgetItem* NodeOf(int page) const;
    void SelectPage(int page);
    void SetTicked(int page, bool ticked);
    bool IsTicked(int page) const;

signals:
    void pageSelected(int page);
    void programTicked(int page, bool ticked);

private:
    int PageOf(QTreeWidgetItem* node) const;
    void NodeChanged(QTreeWidgetItem* node);

    QTreeWidgetItem* root_;
    bool settingTicks_ = false;
};

}  // namespace Gui
