/*
 * Keeps a grid's cell texts, counts, alignments and selection, and tells the backend what changed.
 * Setters of shape, look and selection store the value and report it through Changed. Cell texts
 * take another path: SetCell calls the backend's CellChanged until that returns true, and from
 * then on only widens one span of changed cells. TakeChangedCells hands the span over and ends the
 * gathering, so the next cell set is told directly again.
 */
#include "StringGrid.h"

#include <algorithm>
#include <utility>

#include "Backend.h"

namespace forms {

namespace {
// Cell returns a reference, so unset cells need a string that outlives the call.
const std::string kEmpty;
}

void StringGrid::SetColCount(int count) {
    colCount_ = count;
    Changed(Change::Shape);
}

void StringGrid::SetRowCount(int count) {
    rowCount_ = count;
    Changed(Change::Shape);
}

// The selected cell starts at the first cell that is not fixed.
void StringGrid::SetFixedRows(int count) {
    fixedRows_ = count;
    row_ = count;
    Changed(Change::Shape);
}

void StringGrid::SetFixedCols(int count) {
    fixedCols_ = count;
    col_ = count;
    Changed(Change::Shape);
}

void StringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    Changed(Change::Shape);
}

void StringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    Changed(Change::Shape);
}

void StringGrid::SetScrollBars(ScrollBars bars) {
    scrollBars_ = bars;
    Changed(Change::Shape);
}

void StringGrid::SetOptions(unsigned options) {
    options_ = options;
    Changed(Change::Shape);
}

const std::string& StringGrid::Cell(int col, int row) const {
    // The bounds are those of the stored texts, not the grid's counts. Rows grow separately, so
    // the row must be known to exist before its own length is checked.
    if (row < 0 || col < 0 || row >= static_cast<int>(cells_.size()) ||
        col >= static_cast<int>(cells_[static_cast<std::size_t>(row)].size()))
        return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void StringGrid::SetCell(int col, int row, std::string text) {
    if (row < 0 || col < 0) return;
    auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col);
    if (cells_.size() <= r) cells_.resize(r + 1);
    if (cells_[r].size() <= c) {
        // A row is filled cell by cell: room for all its columns at once.
        cells_[r].reserve(std::max(c + 1, static_cast<std::size_t>(std::max(colCount_, 0))));
        // Columns skipped over become empty texts: setting column 3 in a row of one cell also
        // creates columns 1 and 2.
        cells_[r].resize(c + 1);
    }
    cells_[r][c] = std::move(text);
    if (backendGathers_) {
        changed_.Add(col, row);
        return;
    }
    // The cell told here is not added to changed_; gathering starts with the one after it.
    if (Backend* backend = CurrentBackend()) backendGathers_ = backend->CellChanged(*this, col, row);
}

void StringGrid::CellSpan::Add(int col, int row) {
    // The first cell replaces the bounds. Merged with the empty span's FirstCol of 0, a cell in
    // column 5 would give columns 0 to 5.
    if (Empty()) {
        FirstCol = LastCol = col;
        FirstRow = LastRow = row;
        return;
    }
    FirstCol = std::min(FirstCol, col);
    LastCol = std::max(LastCol, col);
    FirstRow = std::min(FirstRow, row);
    LastRow = std::max(LastRow, row);
}

StringGrid::CellSpan StringGrid::TakeChangedCells() const {
    backendGathers_ = false;
    return std::exchange(changed_, CellSpan{});
}

Alignment StringGrid::ColAlignment(int col) const {
    return col >= 0 && static_cast<std::size_t>(col) < alignments_.size() ? alignments_[static_cast<std::size_t>(col)]
                                                                          : Alignment::Left;
}

void StringGrid::SetColAlignment(int col, Alignment alignment) {
    if (col < 0) return;
    if (alignments_.size() <= static_cast<std::size_t>(col)) alignments_.resize(static_cast<std::size_t>(col) + 1);
    alignments_[static_cast<std::size_t>(col)] = alignment;
    Changed(Change::Look);
}

void StringGrid::Select(int col, int row) {
    col_ = col;
    row_ = row;
    Changed(Change::Selection);
}

}  // namespace forms
