// The string grid: its table view over the grid's own cells (GridModel.h),
// the user's picks of a cell, and the grid's shape and selection copied into
// the view.
#include <QHeaderView>
#include <QTableView>

#include "CellTips.h"
#include "ControlKinds.h"
#include "FormWindow.h"
#include "GridModel.h"
#include "InputFilter.h"
#include "SyncText.h"
#include "WindowScale.h"
#include "forms/StringGrid.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

constexpr int kGridLine = 1;

Qt::ScrollBarPolicy Policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

// The selected cell is highlighted only while the grid has the focus until
// the user picks a cell: from then on the picked cell stays marked, in a
// paler colour, while the user works elsewhere (Undo acts on that line).
void ShowSelectionUnfocused(QTableView* table, bool shown) {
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

void SetUpHeaders(QTableView* table) {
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

// Its cells come from the grid itself, as it draws them.
GridModel* ModelOf(QTableView* table) { return static_cast<GridModel*>(table->model()); }

void SyncGridShape(forms::StringGrid& grid, QTableView* table) {
    ModelOf(table)->FollowShape();
    // A grid's column width and row height leave out its one-pixel grid line,
    // which Qt draws inside each cell: the line is added, so the cells keep
    // their full size and a grid fills the bounds laid out for it.
    // Setting a size walks every section, one a row: only a new one is set.
    auto setSize = [](QHeaderView* header, int size) {
        if (header->defaultSectionSize() != size) header->setDefaultSectionSize(size);
    };
    setSize(table->horizontalHeader(), ColumnWidth(table, grid.DefaultColWidth()) + kGridLine);
    setSize(table->verticalHeader(), Scaled(grid.DefaultRowHeight()) + kGridLine);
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
    if (headed) header->setFixedHeight(Scaled(grid.DefaultRowHeight()) + kGridLine);
    if (grid.RowCount() > 0) table->setRowHidden(0, headed);
}

void SyncGridSelection(forms::StringGrid& grid, QTableView* table) {
    const bool selectable = grid.Col() >= grid.FixedCols() && grid.Row() >= grid.FixedRows() &&
                            grid.Col() < grid.ColCount() && grid.Row() < grid.RowCount();
    const QModelIndex current = table->currentIndex();
    if (!selectable)
        table->setCurrentIndex({});
    else if (current.row() != grid.Row() || current.column() != grid.Col())
        table->setCurrentIndex(table->model()->index(grid.Row(), grid.Col()));
}

struct StringGridKind : KindOf<forms::StringGrid, QTableView> {
    static QTableView* Build(QWidget* parent) {
        auto* table = new QTableView(parent);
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
    static void Connect(Impl& impl, forms::StringGrid& grid, QTableView* table) {
        // Before the selection's signals: the model brings its own selection.
        table->setModel(new GridModel(grid, table->palette(), table));
        auto pick = [&impl, &grid, table](const QModelIndex& cell) {
            const int row = cell.row(), col = cell.column();
            if (impl.Syncing() || row < 0 || col < 0 || IsFixedCell(grid, col, row)) return;
            ShowSelectionUnfocused(table, true);
            grid.Select(col, row);
            grid.Click();
        };
        QObject::connect(table, &QAbstractItemView::clicked, table, pick);
        QObject::connect(
            table->selectionModel(), &QItemSelectionModel::currentChanged, table,
            [table, &grid, pick](const QModelIndex& current) {
                if (InputFilter::MovedByKeys(table) && (current.row() != grid.Row() || current.column() != grid.Col()))
                    pick(current);
            });
        QObject::connect(table, &QAbstractItemView::doubleClicked, table, [&impl, &grid] {
            if (!impl.Syncing()) grid.DblClick();
        });
    }
    static void Sync(Impl&, forms::StringGrid& grid, QTableView* table, Change what, int) {
        if (Covers(what, Change::Shape)) SyncGridShape(grid, table);
        if (Covers(what, Change::Shape) || what == Change::Selection) SyncGridSelection(grid, table);
        // A cell the program selects (a new line) shows as picked.
        if (what == Change::Selection) ShowSelectionUnfocused(table, true);
        if (what == Change::Look) table->viewport()->update();  // the columns' alignment
    }
};

}  // namespace

std::vector<KindEntry> GridKinds() { return {Bind<StringGridKind>()}; }

// Called for every cell a report sets: the last grid's view is kept at hand.
bool QtBackend::Impl::CellChanged(forms::StringGrid& grid, int col, int row) {
    if (&grid != lastGrid_.Grid || !lastGrid_.Model) {
        lastGrid_.Grid = &grid;
        auto* view = qobject_cast<QTableView*>(WidgetOf(grid));
        lastGrid_.Model = view ? ModelOf(view) : nullptr;
    }
    return lastGrid_.Model && lastGrid_.Model->CellChanged(col, row);
}

}  // namespace qtui
