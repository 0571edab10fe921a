#include "gui/qt/project_tree.h"

#include <QHeaderView>

#include "gui/option_pages.h"

namespace Gui {

ProjectTree::ProjectTree(QWidget* parent) : QTreeWidget(parent), root_(new QTreeWidgetItem) {
    setColumnCount(1);
    setHeaderHidden(true);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    setFixedWidth(DesignWidth);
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
    connect(this, &QTreeWidget::itemChanged, this, &ProjectTree::NodeChanged);
}

QTreeWidgetItem* ProjectTree::NodeOf(int page) const {
    if (page == ProjectPage) return root_;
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
    settingTicks_ = true;
    node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    settingTicks_ = false;
}

bool ProjectTree::IsTicked(int page) const {
    const QTreeWidgetItem* node = page == ProjectPage ? nullptr : NodeOf(page);
    return node && node->checkState(0) == Qt::Checked;
}

void ProjectTree::NodeChanged(QTreeWidgetItem* node) {
    if (settingTicks_ || node == root_) return;
    emit programTicked(PageOf(node), node->checkState(0) == Qt::Checked);
}

}  // namespace Gui
