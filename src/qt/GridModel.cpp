/*
 * Presents a string grid's cells to a Qt table view, reading texts, alignment and fixed cells from
 * the grid on demand and keeping only the counts the view was last told. FollowShape moves those
 * counts to the grid's inside Qt's begin and end calls. CellChanged reports the first cell of a
 * turn at once and gathers later ones until a queued call runs TellGathered. Release cuts the tie
 * to the grid.
 */
#include "GridModel.h"

#include <QPalette>
#include <algorithm>
#include <utility>

#include "SyncText.h"

namespace qtui {

bool HeaderRowOf(const forms::StringGrid& grid) { return grid.FixedRows() == 1 && grid.FixedCols() == 0; }

// Either direction is enough: with one fixed column and one fixed row, column 0 of row 5 is fixed
// and so is column 3 of row 0, but column 1 of row 1 is not.
bool IsFixedCell(const forms::StringGrid& grid, int col, int row) {
    return col < grid.FixedCols() || row < grid.FixedRows();
}

// The grid is pointed to, not owned, so Release must come before the grid goes if the model
// outlives it.
GridModel::GridModel(const forms::StringGrid& grid, const QPalette& palette, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(&grid),
      headingBackground_(palette.button()),
      headingText_(palette.buttonText()) {}

// The count told to the view, not the grid's present one: Qt's model rules allow a count to change
// only between begin and end calls. A valid parent has no rows, as a table's cells have no
// children.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!grid_) return {};
    const int col = index.column(), row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Q(grid_->Cell(col, row));
    case Qt::BackgroundRole: return IsFixedCell(*grid_, col, row) ? QVariant(headingBackground_) : QVariant();
    case Qt::ForegroundRole: return IsFixedCell(*grid_, col, row) ? QVariant(headingText_) : QVariant();
    case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(col));
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The heading row stays row 0 of the model as well, so model rows and grid rows have the same
    // numbers and need no shift.
    if (!grid_ || orientation != Qt::Horizontal || !HeaderRowOf(*grid_)) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(section));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return Q(grid_->Cell(section, 0));
}

Qt::Alignment GridModel::AlignmentOf(int col) const {
    return (grid_->ColAlignment(col) == forms::Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A fixed cell is not one the user can make current, by mouse or by keys.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!grid_ || !index.isValid() || IsFixedCell(*grid_, index.column(), index.row())) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::FollowShape() {
    if (!grid_) return;
    const int cols = std::max(0, grid_->ColCount()), rows = std::max(0, grid_->RowCount());
    // The known fixed counts start at -1, so a grid with no fixed cells still differs on the first
    // call and goes through the reset.
    const bool refixed = grid_->FixedCols() != fixedCols_ || grid_->FixedRows() != fixedRows_;
    if (!refixed && cols == cols_ && rows == rows_) return;
    // The cells gathered so far are told in the shape they were set in.
    TellGathered();
    if (refixed) {
        beginResetModel();
        fixedCols_ = grid_->FixedCols();
        fixedRows_ = grid_->FixedRows();
        cols_ = cols;
        rows_ = rows;
        endResetModel();
        return;
    }
    // Columns first, as a grid's column count is set before its rows.
    FollowCount(cols_, cols, true);
    FollowCount(rows_, rows, false);
}

void GridModel::FollowCount(int& known, int wanted, bool columns) {
    if (wanted > known) {
        // Qt takes the first and last index, both included: growing from 3 to 5 inserts 3 to 4,
        // and shrinking from 5 to 3 removes 3 to 4. The known count, cols_ or rows_ by reference,
        // must change between begin and end.
        columns ? beginInsertColumns({}, known, wanted - 1) : beginInsertRows({}, known, wanted - 1);
        known = wanted;
        columns ? endInsertColumns() : endInsertRows();
    } else if (wanted < known) {
        columns ? beginRemoveColumns({}, wanted, known - 1) : beginRemoveRows({}, wanted, known - 1);
        known = wanted;
        columns ? endRemoveColumns() : endRemoveRows();
    }
}

bool GridModel::CellChanged(int col, int row) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return false;
    if (gathering_) {
        gathered_.Add(col, row);
        return true;
    }
    // One cell is told at once; the ones after it in this turn wait for the next.
    gathering_ = true;
    // With the model as context, Qt drops the queued call if the model is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            TellGathered();
            gathering_ = false;
        },
        Qt::QueuedConnection);
    TellCells({col, col, row, row});
    return true;
}

void GridModel::TellGathered() {
    CellSpan cells = std::exchange(gathered_, CellSpan{});
    // The queued call may still run after Release, when there is no grid to ask.
    if (!grid_) return;
    if (const CellSpan taken = grid_->TakeChangedCells(); !taken.Empty()) {
        cells.Add(taken.FirstCol, taken.FirstRow);
        cells.Add(taken.LastCol, taken.LastRow);
    }
    // Rows or columns taken away since are no longer the view's.
    cells.LastCol = std::min(cells.LastCol, cols_ - 1);
    // With 5 rows left, a last row of 9 is cut to 4.
    cells.LastRow = std::min(cells.LastRow, rows_ - 1);
    if (!cells.Empty()) TellCells(cells);
}

// A grid whose view goes tells its next cell again.
GridModel::~GridModel() {
    if (grid_) grid_->TakeChangedCells();
}

void GridModel::Release() {
    beginResetModel();
    grid_ = nullptr;
    // Zero counts make CellChanged return early, which keeps it from TellCells, where the grid is
    // used without a null check.
    cols_ = rows_ = 0;
    endResetModel();
}

void GridModel::TellCells(const CellSpan& cells) {
    emit dataChanged(index(cells.FirstRow, cells.FirstCol), index(cells.LastRow, cells.LastCol));
    // The header's texts are read from row 0, so a change there must reach the header view as well
    // as the cells.
    if (cells.FirstRow == 0 && HeaderRowOf(*grid_))
        emit headerDataChanged(Qt::Horizontal, cells.FirstCol, cells.LastCol);
}

}  // namespace qtui
