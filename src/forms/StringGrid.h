#pragma once
// A grid of text cells with fixed heading rows and columns.
#include "Control.h"

namespace forms {

enum class ScrollBars { None, Vertical, Horizontal, Both };

// Grid options; the desk uses only the line options.
enum GridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goEditing = 1u << 5,
    goColSizing = 1u << 6,
    goRowSizing = 1u << 7,
};

// How the texts of a column stand in their cells, its heading's included.
enum class Alignment { Left, Right };

class StringGrid : public Control {
public:
    using Control::Control;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    // Cells keep their texts whatever the counts: a cell set beyond the last
    // row shows once the grid grows to it.
    void SetRowCount(int count);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int count);
    void SetFixedCols(int count);
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    ScrollBars Scroll() const { return scrollBars_; }
    void SetScrollBars(ScrollBars bars);
    unsigned Options() const { return options_; }
    void SetOptions(unsigned options);

    // Columns are left-aligned unless set otherwise.
    Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Alignment alignment);

    // Cells never set read as empty.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    // The columns and rows that cells set since the backend last took them
    // span; from then on the next cell set is told to the backend again.
    struct CellSpan {
        int FirstCol = 0, LastCol = -1, FirstRow = 0, LastRow = -1;
        bool Empty() const { return LastCol < FirstCol || LastRow < FirstRow; }
        void Add(int col, int row);
    };
    CellSpan TakeChangedCells() const;

    // The selected cell.
    int Col() const { return col_; }
    int Row() const { return row_; }
    void Select(int col, int row);

private:
    int colCount_ = 5, rowCount_ = 5;
    int fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    ScrollBars scrollBars_ = ScrollBars::Both;
    unsigned options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
    std::vector<Alignment> alignments_;
    int col_ = 1, row_ = 1;
    // What the backend has yet to take; not part of what the grid shows.
    mutable bool backendGathers_ = false;
    mutable CellSpan changed_;
};

}  // namespace forms
