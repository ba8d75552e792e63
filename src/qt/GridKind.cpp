// The string grid: its table widget, the user's picks of a cell, and the
// model's shape, selection and cells copied into the table.
#include <QHeaderView>
#include <QTableWidget>

#include "CellTips.h"
#include "ControlKinds.h"
#include "InputFilter.h"
#include "SyncText.h"
#include "forms/StringGrid.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

constexpr int kGridLine = 1;

// A grid with one fixed row and no fixed column shows that row as its header.
bool HeaderRowOf(const forms::StringGrid& grid) { return grid.FixedRows() == 1 && grid.FixedCols() == 0; }

bool IsFixedCell(const forms::StringGrid& grid, int col, int row) {
    return col < grid.FixedCols() || row < grid.FixedRows();
}

Qt::ScrollBarPolicy Policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

// The selected cell is highlighted only while the grid has the focus until
// the user picks a cell: from then on the picked cell stays marked, in a
// paler colour, while the user works elsewhere (Undo acts on that line).
void ShowSelectionUnfocused(QTableWidget* table, bool shown) {
    const char* const kShown = "quorvaneSelectionShown";
    if (table->property(kShown).toBool() == shown && table->property(kShown).isValid()) return;
    table->setProperty(kShown, shown);
    QPalette palette = table->palette();
    const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor pale = QColor::fromRgbF((active.redF() + base.redF()) / 2, (active.greenF() + base.greenF()) / 2,
                                         (active.blueF() + base.blueF()) / 2);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, shown ? pale : base);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
    table->setPalette(palette);
}

void SetUpHeaders(QTableWidget* table) {
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        // A heading row drawn by the header stays put while the rows scroll.
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setTextElideMode(Qt::ElideRight);
    }
}

struct StringGridKind : KindOf<forms::StringGrid, QTableWidget> {
    static QTableWidget* Build(QWidget* parent) {
        auto* table = new QTableWidget(parent);
        SetUpHeaders(table);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setWordWrap(false);
        table->setTextElideMode(Qt::ElideRight);
        table->setItemDelegate(new CellTipDelegate(table));
        table->setCornerButtonEnabled(false);
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        ShowSelectionUnfocused(table, false);
        return table;
    }
    static void Connect(Impl& impl, forms::StringGrid& grid, QTableWidget* table) {
        auto pick = [&impl, &grid, table](int row, int col) {
            if (impl.Syncing() || row < 0 || col < 0 || IsFixedCell(grid, col, row)) return;
            ShowSelectionUnfocused(table, true);
            grid.Select(col, row);
            grid.Click();
        };
        QObject::connect(table, &QTableWidget::cellClicked, table, pick);
        QObject::connect(table, &QTableWidget::currentCellChanged, table, [table, &grid, pick](int row, int col) {
            if (InputFilter::MovedByKeys(table) && (row != grid.Row() || col != grid.Col())) pick(row, col);
        });
        QObject::connect(table, &QTableWidget::cellDoubleClicked, table, [&impl, &grid] {
            if (!impl.Syncing()) grid.DblClick();
        });
    }
    static void Sync(Impl& impl, forms::StringGrid& grid, QTableWidget* table, Change what, int) {
        impl.SyncGrid(grid, table, what);
    }
};

}  // namespace

std::vector<KindEntry> GridKinds() { return {Bind<StringGridKind>()}; }

void QtBackend::Impl::SyncGrid(forms::StringGrid& grid, QTableWidget* table, forms::Change what) {
    if (Covers(what, Change::Shape)) SyncGridShape(grid, table);
    if (Covers(what, Change::Shape) || what == Change::Selection) SyncGridSelection(grid, table);
}

void QtBackend::Impl::SyncGridShape(forms::StringGrid& grid, QTableWidget* table) {
    table->setColumnCount(std::max(0, grid.ColCount()));
    table->setRowCount(std::max(0, grid.RowCount()));
    // A grid's column width and row height leave out its one-pixel grid line,
    // which Qt draws inside each cell: the line is added, so the cells keep
    // their full size and a grid fills the bounds laid out for it.
    table->horizontalHeader()->setDefaultSectionSize(grid.DefaultColWidth() + kGridLine);
    table->verticalHeader()->setDefaultSectionSize(grid.DefaultRowHeight() + kGridLine);
    const forms::ScrollBars bars = grid.Scroll();
    table->setHorizontalScrollBarPolicy(
        Policy(bars == forms::ScrollBars::Horizontal || bars == forms::ScrollBars::Both));
    table->setVerticalScrollBarPolicy(Policy(bars == forms::ScrollBars::Vertical || bars == forms::ScrollBars::Both));
    const unsigned options = grid.Options();
    table->setShowGrid((options & (forms::goVertLine | forms::goHorzLine)) != 0);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One heading row is the table's header, which does not scroll; its row
    // stays in the table, hidden, so rows keep the model's numbers.
    const bool headed = HeaderRowOf(grid);
    QHeaderView* header = table->horizontalHeader();
    if (header->isVisible() != headed) header->setVisible(headed);
    if (headed) header->setFixedHeight(grid.DefaultRowHeight() + kGridLine);
    if (grid.RowCount() > 0) table->setRowHidden(0, headed);
    DrawNewCells(grid, table);
}

// Cells set outside the grid were not drawn: those the new shape shows are
// drawn now. A grid that grows redraws only what it grew by.
void QtBackend::Impl::DrawNewCells(forms::StringGrid& grid, QTableWidget* table) {
    const GridShape shape{grid.ColCount(), grid.RowCount(), grid.FixedCols(), grid.FixedRows()};
    GridShape& drawn = gridShapes_[table];
    if (drawn == shape) return;
    const bool grown = drawn.FixedCols == shape.FixedCols && drawn.FixedRows == shape.FixedRows;
    const int oldCols = grown ? std::max(0, drawn.Cols) : 0, oldRows = grown ? std::max(0, drawn.Rows) : 0;
    drawn = shape;
    const int firstRow = oldCols >= grid.ColCount() ? oldRows : 0;
    for (int row = firstRow; row < grid.RowCount(); ++row)
        for (int col = row < oldRows ? oldCols : 0; col < grid.ColCount(); ++col) CellChanged(grid, col, row);
}

void QtBackend::Impl::SyncGridSelection(forms::StringGrid& grid, QTableWidget* table) {
    const bool selectable = grid.Col() >= grid.FixedCols() && grid.Row() >= grid.FixedRows() &&
                            grid.Col() < grid.ColCount() && grid.Row() < grid.RowCount();
    if (selectable) {
        if (table->currentRow() != grid.Row() || table->currentColumn() != grid.Col())
            table->setCurrentCell(grid.Row(), grid.Col());
    } else {
        table->setCurrentCell(-1, -1);
    }
}

void QtBackend::Impl::CellChanged(forms::StringGrid& grid, int col, int row) {
    auto* table = qobject_cast<QTableWidget*>(WidgetOf(grid));
    if (!table || row >= table->rowCount() || col >= table->columnCount()) return;
    SyncScope scope(*this);
    if (row == 0 && HeaderRowOf(grid)) {
        QTableWidgetItem* head = table->horizontalHeaderItem(col);
        if (!head) {
            head = new QTableWidgetItem;
            table->setHorizontalHeaderItem(col, head);
        }
        head->setText(Q(grid.Cell(col, row)));
    }
    QTableWidgetItem* item = table->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        if (IsFixedCell(grid, col, row)) {
            // Not a cell the user can make current, by mouse or by keys;
            // drawn as a heading, in the normal text colour.
            item->setFlags(Qt::NoItemFlags);
            item->setBackground(table->palette().button());
            item->setForeground(table->palette().buttonText());
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        table->setItem(row, col, item);
    }
    item->setText(Q(grid.Cell(col, row)));
}

}  // namespace qtui
