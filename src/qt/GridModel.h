#pragma once
// A string grid's cells as its table view reads them: each cell is read from
// the grid as it is drawn, so no cell is kept twice and a report of 100,000
// rows makes no widget item. The view hears of a change in as few steps as
// Qt allows: a grid grown or shrunk in one insertion or removal of rows or
// columns, new fixed rows or columns (the look of every cell) in one reset,
// and a cell at once; the many cells a report sets in one go are gathered
// into one change, told when the program next lets the window draw.
#include <QAbstractTableModel>
#include <QBrush>

#include "ControlModel.h"
#include "forms/StringGrid.h"

namespace qtui {

// A grid with one fixed row and no fixed column shows that row as its header.
bool HeaderRowOf(const forms::StringGrid& grid);
bool IsFixedCell(const forms::StringGrid& grid, int col, int row);

class GridModel : public QAbstractTableModel, public ControlModel {
public:
    // Fixed cells are drawn as headings in the palette's button colours.
    GridModel(const forms::StringGrid& grid, const QPalette& palette, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the view the grid's counts and fixed rows and columns.
    void FollowShape();
    // A cell beyond the counts the view knows shows once the grid grows to it.
    // True when the cells set after it are taken from the grid with the
    // ones gathered this turn.
    bool CellChanged(int col, int row);
    void Release() override;
    ~GridModel() override;

private:
    // Amounts stand to the right of their cells, their heading too.
    Qt::Alignment AlignmentOf(int col) const;

    using CellSpan = forms::StringGrid::CellSpan;

    void TellGathered();
    void TellCells(const CellSpan& cells);
    void FollowCount(int& known, int wanted, bool columns);

    const forms::StringGrid* grid_;
    const QBrush headingBackground_, headingText_;
    // What the view was last told.
    int cols_ = 0, rows_ = 0, fixedCols_ = -1, fixedRows_ = -1;
    // Cells changed since the first one of this turn of the event loop.
    bool gathering_ = false;
    CellSpan gathered_;
};

}  // namespace qtui
