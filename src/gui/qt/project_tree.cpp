/*
 * Builds a fixed tree of two columns, a root with one checkable node per program page, and
 * translates between page numbers and nodes. The user's actions arrive as Qt's item signals and
 * leave as pageSelected and programTicked. States travel the other way: ShowProgramStates finds
 * the state of each page and ShowState writes it into the second column. Since Qt's itemChanged
 * also fires for changes made in code, NodeChanged filters these out by settingTicks_ and by
 * column.
 */
#include "gui/qt/project_tree.h"

#include <QHeaderView>
#include <algorithm>

#include "gui/option_pages.h"

namespace Gui {
namespace {

using Kind = App::ProgramState::Kind;

// What needs the user's attention shows in colour; the rest is muted beside the names.
QBrush StateBrush(Kind kind, const QPalette& palette) {
    switch (kind) {
        case Kind::CannotBeWritten: return QColor(0xB0, 0x1C, 0x1C);
        case Kind::ProgramNotFound: return QColor(0xA0, 0x5A, 0x00);
        case Kind::Changes: return QColor(0x1A, 0x5F, 0xB4);
        // Taken from the palette passed in, so the muted colour follows the tree's theme at the
        // time of the call.
        default: return palette.placeholderText();
    }
}

// A count of changes as wide as any the tree is likely to show.
constexpr std::size_t WideCount = 999;

}  // namespace

ProjectTree::ProjectTree(QWidget* parent) : QTreeWidget(parent), root_(new QTreeWidgetItem) {
    setColumnCount(2);
    setHeaderHidden(true);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    root_->setText(0, QString::fromStdString(PageCaption(ProjectPage)));
    addTopLevelItem(root_);
    for (int page = 1; page < OptionPageCount; ++page) {
        auto* node = new QTreeWidgetItem(root_, {QString::fromStdString(PageCaption(page))});
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
    }
    expandAll();
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    // WidthForStates measures the captions, so the nodes must exist by now. A need of 130 gives
    // 145, one of 164 gives 164.
    setFixedWidth(std::max(DesignWidth, WidthForStates()));
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        // A move between the two columns of one row brings the same item twice and is not a new
        // page.
        if (current && current != previous) emit pageSelected(PageOf(current));
    });
    // Connected after the nodes are built, so that their first check states are not reported as
    // ticks.
    connect(this, &QTreeWidget::itemChanged, this, &ProjectTree::NodeChanged);
}

QTreeWidgetItem* ProjectTree::NodeOf(int page) const {
    if (page == ProjectPage) return root_;
    // Page 3 is child 2, and PageOf turns 2 back into 3.
    return page > 0 && page < OptionPageCount ? root_->child(page - 1) : nullptr;
}

int ProjectTree::PageOf(QTreeWidgetItem* node) const {
    return node == root_ ? ProjectPage : root_->indexOfChild(node) + 1;
}

void ProjectTree::SelectPage(int page) {
    if (QTreeWidgetItem* node = NodeOf(page)) setCurrentItem(node);
}

void ProjectTree::SetTicked(int page, bool ticked) {
    QTreeWidgetItem* node = page == ProjectPage ? nullptr : NodeOf(page);
    if (!node) return;
    // setCheckState raises itemChanged before it returns, so the flag must be set around it.
    settingTicks_ = true;
    node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    if (!ticked) ShowState(node, nullptr);
    settingTicks_ = false;
}

bool ProjectTree::IsTicked(int page) const {
    const QTreeWidgetItem* node = page == ProjectPage ? nullptr : NodeOf(page);
    return node && node->checkState(0) == Qt::Checked;
}

void ProjectTree::NodeChanged(QTreeWidgetItem* node, int column) {
    // ShowState's changes to the state column end here as well.
    if (settingTicks_ || node == root_ || column != NameColumn) return;
    emit programTicked(PageOf(node), node->checkState(0) == Qt::Checked);
}

// The tick lives in the name column: a click on a state leaves the node's
// name current, so that Space still ticks it.
void ProjectTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.isValid() && current.column() != NameColumn) {
        // This calls currentChanged again with the name column's index, and that inner call
        // reaches the base class. NoUpdate leaves the selection as it is.
        selectionModel()->setCurrentIndex(current.siblingAtColumn(NameColumn), QItemSelectionModel::NoUpdate);
        return;
    }
    QTreeWidget::currentChanged(current, previous);
}

void ProjectTree::ShowProgramStates(const std::vector<App::ProgramState>& states) {
    for (int page = 1; page < OptionPageCount; ++page) {
        // The first entry for a page wins, and a page without one has its cell cleared.
        const auto state = std::find_if(states.begin(), states.end(),
                                        [page](const App::ProgramState& shown) { return shown.type == page; });
        ShowState(NodeOf(page), state == states.end() ? nullptr : &*state);
    }
}

void ProjectTree::ShowState(QTreeWidgetItem* node, const App::ProgramState* state) {
    const QString text = state ? QString::fromStdString(App::StateText(*state)) : QString();
    const QString details = state ? QString::fromStdString(App::StateDetails(*state)) : QString();
    node->setText(StateColumn, text);
    node->setToolTip(StateColumn, details);
    // An empty brush removes the colour of an earlier state.
    node->setForeground(StateColumn, state ? StateBrush(state->kind, palette()) : QBrush());
}

int ProjectTree::WidthForStates() const {
    App::ProgramState sample;
    sample.changes = WideCount;
    int widest = 0;
    for (const Kind kind :
         {Kind::NewFile, Kind::UpToDate, Kind::Changes, Kind::CannotBeWritten, Kind::ProgramNotFound}) {
        sample.kind = kind;
        widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(App::StateText(sample))));
    }
    const int padding =
        2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + fontMetrics().averageCharWidth();
    // Names of 90, a widest state of 60, padding of 12 and a frame of 1 on each side make 164.
    return sizeHintForColumn(NameColumn) + widest + padding + 2 * frameWidth();
}

}  // namespace Gui
