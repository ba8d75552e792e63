// A grid's view shows the grid's own cells, read through its model, and is
// told of their changes in few steps: a report's refill of thousands of rows
// in one insertion of rows and one change of the cells it set, a cell the
// program sets as that one cell. What the user scrolled to and picked stays.
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

#include "QtFixture.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"
#include "ledger/HeadedGrid.h"

namespace {

using Steps = std::vector<std::string>;

// The inventory report's grid: four columns under a heading row, eleven
// rows until a report needs more.
struct ReportGrid {
    forms::Form form{"StockForm", "Inventory Report", 478, 350};
    forms::StringGrid* grid =
        ledger::AddHeadedGrid(form, &form, "Inventory", 4, 108, 11, forms::ScrollBars::Vertical, {4, 18, 454, 214});
    QTableView* table = nullptr;
    std::unique_ptr<qttest::ModelSteps> told;
    ReportGrid() {
        const char* headings[] = {"Product", "Stock", "Price", "Value"};
        for (int col = 0; col < 4; ++col) grid->SetCell(col, 0, headings[col]);
        qttest::Show(form);
        table = qttest::WidgetOf<QTableView>(*grid);
        told = std::make_unique<qttest::ModelSteps>(table->model());
    }
    // As a report fills it: the old rows emptied, then a row per product,
    // then the grid sized for them.
    void Fill(int oldRows, int rows, const std::string& tag) {
        for (int row = 1; row <= oldRows; ++row)
            for (int col = 0; col < 4; ++col) grid->SetCell(col, row, "");
        for (int row = 1; row <= rows; ++row)
            for (int col = 0; col < 4; ++col) grid->SetCell(col, row, tag + std::to_string(row * 10 + col));
        ledger::FitHeadedGrid(*grid, rows + 1, 11, 108, 104);
    }
    // Every cell as the view reads it, against the grid's own.
    void ExpectShown() const {
        ASSERT_EQ(table->model()->rowCount(), grid->RowCount());
        ASSERT_EQ(table->model()->columnCount(), grid->ColCount());
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col)
                ASSERT_EQ(qttest::ShownText(table, row, col).toStdString(), grid->Cell(col, row)) << col << "," << row;
    }
};

TEST(QtGridCells, ARefillShowsEveryCellToldInOneStepEach) {
    ReportGrid f;
    f.Fill(0, 3000, "A");
    f.ExpectShown();
    // The first cell at once, the others of the shown rows gathered into
    // one change; the rows set beyond the grid came in with it.
    EXPECT_EQ(f.told->Take(), (Steps{"cells 1,0-1,0", "cells 1,0-10,3", "rows 11-3000 in"}));
    QApplication::processEvents();
    EXPECT_TRUE(f.told->Take().empty());

    // Filled again at the same size: the gathered cells are told when the
    // window next draws.
    f.Fill(3000, 3000, "B");
    f.ExpectShown();
    EXPECT_EQ(f.told->Take(), Steps{"cells 1,0-1,0"});
    QApplication::processEvents();
    EXPECT_EQ(f.told->Take(), Steps{"cells 1,0-3000,3"});

    // A shorter report takes the rows it no longer needs away in one step.
    f.Fill(3000, 5, "C");
    f.ExpectShown();
    EXPECT_EQ(f.table->model()->rowCount(), 11);
    EXPECT_EQ(f.told->Take(), (Steps{"cells 1,0-1,0", "cells 1,0-3000,3", "rows 11-3000 out"}));
    QApplication::processEvents();
    EXPECT_TRUE(f.told->Take().empty());
    EXPECT_EQ(qttest::ShownText(f.table, 5, 3), "C53");
    EXPECT_EQ(qttest::ShownText(f.table, 6, 0), "");
}

TEST(QtGridCells, AChangeOfOneCellIsToldAsThatCell) {
    ReportGrid f;
    f.Fill(0, 20, "A");
    QApplication::processEvents();
    f.told->Take();
    f.grid->SetCell(2, 7, "9.99");
    EXPECT_EQ(qttest::ShownText(f.table, 7, 2), "9.99");
    EXPECT_EQ(f.told->Take(), Steps{"cells 7,2-7,2"});
    QApplication::processEvents();
    EXPECT_TRUE(f.told->Take().empty());
    // A heading is a cell of the hidden first row and a section of the header.
    QApplication::processEvents();
    f.grid->SetCell(3, 0, "Amount");
    EXPECT_EQ(f.table->model()->headerData(3, Qt::Horizontal).toString(), "Amount");
    EXPECT_EQ(f.told->Take(), (Steps{"cells 0,3-0,3", "headings 3-3"}));
    // A cell beyond the grid is told when the grid grows to it.
    f.grid->SetCell(1, 40, "later");
    QApplication::processEvents();
    EXPECT_TRUE(f.told->Take().empty());
}

TEST(QtGridCells, ARefillKeepsTheScrolledRowsAndThePickedCell) {
    ReportGrid f;
    f.Fill(0, 500, "A");
    f.grid->Select(1, 480);
    QScrollBar* bar = f.table->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const int scrolled = bar->value();
    const int firstShown = f.table->rowAt(0);
    ASSERT_GT(firstShown, 400);

    f.Fill(500, 500, "B");
    QApplication::processEvents();
    f.ExpectShown();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(f.table->rowAt(0), firstShown);
    EXPECT_EQ(f.table->currentIndex(), f.table->model()->index(480, 1));
    EXPECT_TRUE(f.table->horizontalHeader()->isVisible());
    EXPECT_TRUE(f.table->isRowHidden(0));
}

// The window goes once its event is done, after the grid it showed; the
// cells it had still to be told of are told of nothing.
TEST(QtGridCells, AViewThatOutlivesItsGridShowsNothingOfIt) {
    QPointer<QTableView> table;
    {
        ReportGrid f;
        f.Fill(0, 10, "A");
        table = f.table;
    }
    ASSERT_FALSE(table.isNull());
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_FALSE(table->model()->headerData(0, Qt::Horizontal).isValid());
    QApplication::processEvents();
}

}  // namespace
