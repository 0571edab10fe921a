/*
 * Shows the project as a root with one tickable node per program page, each with at most one state
 * line below it. A node's place gives its page: child 0 of the root is page 1. The user's
 * selections and ticks leave as pageSelected and programTicked, while SetTicked and
 * ShowProgramStates bring the project's data in. Ticks set by code are kept from coming back as
 * user actions by settingTicks_.
 */
#include "gui/qt/main_window/project_tree.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "gui/options/option_pages.h"

namespace Gui {
namespace {

using Kind = App::ProgramState::Kind;

// What needs the user's attention shows in colour; the rest is muted under the names.
QBrush StateBrush(Kind kind, const QPalette& palette) {
    switch (kind) {
        case Kind::CannotBeWritten: return QColor(0xB0, 0x1C, 0x1C);
        case Kind::ProgramNotFound: return QColor(0xA0, 0x5A, 0x00);
        case Kind::Changes: return QColor(0x1A, 0x5F, 0xB4);
        default: return palette.placeholderText();
    }
}

// A state line starts under its program's tick instead of under its name:
// in the tree's designed width, "program not found" then shows whole in the
// usual fonts of either system.
class StateLineDelegate : public QStyledItemDelegate {
public:
    // The tree is also the QObject parent, because setItemDelegate takes no ownership.
    explicit StateLineDelegate(ProjectTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shown = option;
        // Only a state line has a valid grandparent: a program's parent is the root, whose own
        // parent index is invalid.
        if (index.parent().parent().isValid()) shown.rect.setLeft(shown.rect.left() - tree_.indentation());
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    const ProjectTree& tree_;
};

}  // namespace

ProjectTree::ProjectTree(QWidget* parent) : QTreeWidget(parent), root_(new QTreeWidgetItem) {
    setColumnCount(1);
    setHeaderHidden(true);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    setFixedWidth(DesignWidth);
    setItemDelegate(new StateLineDelegate(*this));
    root_->setText(0, QString::fromStdString(PageCaption(ProjectPage)));
    addTopLevelItem(root_);
    for (int page = 1; page < OptionPageCount; ++page) {
        auto* node = new QTreeWidgetItem(root_, {QString::fromStdString(PageCaption(page))});
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
    }
    expandAll();
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current) emit pageSelected(PageOf(current));
    });
    // Connected after the nodes are built, so their first check states do not reach NodeChanged.
    connect(this, &QTreeWidget::itemChanged, this, &ProjectTree::NodeChanged);
}

QTreeWidgetItem* ProjectTree::NodeOf(int page) const {
    if (page == ProjectPage) return root_;
    return page > 0 && page < OptionPageCount ? root_->child(page - 1) : nullptr;
}

// The project page is ruled out first, since the root's child 0 is a program node and not a state
// line.
QTreeWidgetItem* ProjectTree::StateLineOf(int page) const {
    const QTreeWidgetItem* node = page == ProjectPage ? nullptr : NodeOf(page);
    return node ? node->child(0) : nullptr;
}

// Expects the root or a program node; for another node indexOfChild gives -1 and the result is 0.
int ProjectTree::PageOf(QTreeWidgetItem* node) const {
    return node == root_ ? ProjectPage : root_->indexOfChild(node) + 1;
}

void ProjectTree::SelectPage(int page) {
    // Unlike SetTicked this is not silenced: a change of current node emits pageSelected, while
    // selecting the current one again emits nothing.
    if (QTreeWidgetItem* node = NodeOf(page)) setCurrentItem(node);
}

void ProjectTree::SetTicked(int page, bool ticked) {
    QTreeWidgetItem* node = page == ProjectPage ? nullptr : NodeOf(page);
    if (!node) return;
    // setCheckState emits itemChanged before it returns, so the flag need only span this one call.
    settingTicks_ = true;
    node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    settingTicks_ = false;
    // Unticking drops the state line at once; ticking adds none until ShowProgramStates next
    // supplies a state.
    if (!ticked) ShowState(node, nullptr);
}

bool ProjectTree::IsTicked(int page) const {
    const QTreeWidgetItem* node = page == ProjectPage ? nullptr : NodeOf(page);
    return node && node->checkState(0) == Qt::Checked;
}

void ProjectTree::NodeChanged(QTreeWidgetItem* node) {
    // Writing a state line's text or colour also raises itemChanged, and the parent test drops
    // those.
    if (settingTicks_ || node->parent() != root_) return;
    emit programTicked(PageOf(node), node->checkState(0) == Qt::Checked);
}

// Every node stays expanded and the tree draws no lines, so a program with
// a state line has nothing to show there.
void ProjectTree::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

void ProjectTree::ShowProgramStates(const std::vector<App::ProgramState>& states) {
    for (int page = 1; page < OptionPageCount; ++page) {
        const auto state = std::find_if(states.begin(), states.end(),
                                        [page](const App::ProgramState& shown) { return shown.type == page; });
        // A program missing from states loses its line, and the first of several entries for a
        // page wins. The pointer into the vector is used only during this call.
        ShowState(NodeOf(page), state == states.end() ? nullptr : &*state);
    }
}

void ProjectTree::ShowState(QTreeWidgetItem* node, const App::ProgramState* state) {
    QTreeWidgetItem* line = node->child(0);
    if (!state) {
        // Deleting an item also takes it out of its parent, and with no line this does nothing.
        delete line;
        return;
    }
    if (!line) {
        line = new QTreeWidgetItem(node);
        // Without flags the line can be neither selected nor ticked, so a click on it does not
        // change the page.
        line->setFlags(Qt::NoItemFlags);
    }
    const QString text = QString::fromStdString(App::StateText(*state));
    line->setText(0, text);
    line->setToolTip(0, text + "\n" + QString::fromStdString(App::StateDetails(*state)));
    line->setForeground(0, StateBrush(state->kind, palette()));
}

}  // namespace Gui
