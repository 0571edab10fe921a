#pragma once
// The cells of the options grid: the labels of the shown page in column 0 and
// the value cells in column 1. It holds what the grid shows, not the project:
// the window fills it from the controller and reads it back to hand it over.
// A value the user changes is reported with cellEdited; cells the window
// fills are not.

#include <QAbstractTableModel>
#include <QFont>
#include <vector>

#include "gui/options/option_pages.h"

namespace Gui {

class OptionGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int LabelColumn = 0;
    static constexpr int ValueColumn = 1;
    // The ParamKind of a value cell, as an int; none for labels and the "< not in use >" row.
    static constexpr int KindRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Labels are bold.
    static QFont LabelFont();

    // One row per option row, values empty.
    void SetRows(const std::vector<OptionRow>& rows);
    // The single "< not in use >" row with an empty value cell.
    void ShowNotInUse();
    // The value cells from the top; rows beyond cells keep theirs.
    void SetCells(const std::vector<OptionCell>& cells);
    std::vector<OptionCell> Cells() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void cellEdited(int row);

private:
    struct Row {
        QString Label;
        bool HasValue = false;
        ParamKind Kind = ParamKind::Text;
        OptionCell Cell;
    };

    std::vector<Row> rows_;
};

}  // namespace Gui
