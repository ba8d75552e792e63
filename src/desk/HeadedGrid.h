#pragma once
// The string grids of the desk and the report windows: one heading row, no
// fixed column, rows of 18 pixels, grid lines only (no range selection, no
// editing, no sizing).
#include "forms/Form.h"
#include "forms/StringGrid.h"

namespace desk {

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

}  // namespace desk
