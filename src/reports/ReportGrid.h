#pragma once
// The report windows' string grids: one heading row, no fixed column, rows of
// 18 pixels, grid lines only.
#include "forms/Form.h"
#include "forms/StringGrid.h"

namespace reports {

inline forms::StringGrid* AddReportGrid(forms::Form& form, forms::Control* parent, std::string name, int cols,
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

}  // namespace reports
