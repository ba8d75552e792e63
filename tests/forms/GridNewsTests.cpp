// A grid tells its backend of the first cell set; a backend that gathers the
// rest takes them later as one span, and is told of the next cell after that.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "forms/Form.h"
#include "forms/ScriptedBackend.h"
#include "forms/StringGrid.h"

namespace {

class GatheringBackend : public forms::ScriptedBackend {
public:
    std::vector<std::pair<int, int>> Told;
    bool Gathers = true;
    bool CellChanged(forms::StringGrid&, int col, int row) override {
        Told.emplace_back(col, row);
        return Gathers;
    }
};

TEST(GridNews, TheCellsAfterTheFirstAreTakenAsOneSpan) {
    GatheringBackend backend;
    forms::Form form("StockForm", "Inventory Report", 478, 350);
    auto* grid = form.Add<forms::StringGrid>(&form, "Inventory");
    grid->SetCell(1, 2, "a");
    grid->SetCell(3, 7, "b");
    grid->SetCell(0, 4, "c");
    EXPECT_EQ(backend.Told, (std::vector<std::pair<int, int>>{{1, 2}}));
    const forms::StringGrid::CellSpan span = grid->TakeChangedCells();
    EXPECT_EQ(span.FirstCol, 0);
    EXPECT_EQ(span.LastCol, 3);
    EXPECT_EQ(span.FirstRow, 4);
    EXPECT_EQ(span.LastRow, 7);
    EXPECT_TRUE(grid->TakeChangedCells().Empty());
    EXPECT_EQ(grid->Cell(0, 4), "c");

    // Once taken, the next cell is told again.
    grid->SetCell(2, 2, "d");
    EXPECT_EQ(backend.Told.back(), (std::pair<int, int>{2, 2}));
    EXPECT_EQ(backend.Told.size(), 2u);
}

TEST(GridNews, ABackendThatDoesNotGatherIsToldOfEveryCell) {
    GatheringBackend backend;
    backend.Gathers = false;
    forms::Form form("StockForm", "Inventory Report", 478, 350);
    auto* grid = form.Add<forms::StringGrid>(&form, "Inventory");
    for (int row = 1; row <= 3; ++row) grid->SetCell(0, row, "x");
    EXPECT_EQ(backend.Told, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_TRUE(grid->TakeChangedCells().Empty());
}

}  // namespace
