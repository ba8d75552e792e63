#pragma once
// The string grids of the desk and the report windows: one heading row, no
// fixed column, rows of 18 pixels, grid lines only (no range selection, no
// editing, no sizing).
#include <initializer_list>

#include "forms/Form.h"
#include "forms/StringGrid.h"

namespace ledger {

inline forms::StringGrid* AddHeadedGrid(forms::Form& form, forms::Control* parent, std::string name, int cols,
                                        int colWidth, int rows, forms::ScrollBars bars, forms::Bounds b) {
    auto* grid = form.Add<forms::StringGrid>(parent, std::move(name));
    grid->SetBounds(b);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->SetDefaultColWidth(colWidth);
    grid->SetDefaultRowHeight(18);
    grid->SetScrollBars(bars);
    grid->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine);
    return grid;
}

// The columns that hold amounts and counts stand to the right.
inline void RightAlign(forms::StringGrid& grid, std::initializer_list<int> columns) {
    for (int col : columns) grid.SetColAlignment(col, forms::Alignment::Right);
}

// Sizes a grid for the rows it must hold (the heading included): up to the
// rows it shows without scrolling it keeps those and its wide columns; past
// them it gets a row each and narrower columns, leaving room for the scroll bar.
inline void FitHeadedGrid(forms::StringGrid& grid, int rowsNeeded, int shownRows, int wideColumn, int narrowColumn) {
    if (rowsNeeded > shownRows) {
        grid.SetRowCount(rowsNeeded);
        grid.SetDefaultColWidth(narrowColumn);
    } else {
        grid.SetDefaultColWidth(wideColumn);
        grid.SetRowCount(shownRows);
    }
}

}  // namespace ledger
