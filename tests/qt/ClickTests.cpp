// Clicks, double-clicks and keys on real widgets reach the model and its handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"
#include "forms/StringGrid.h"
#include "ledger/HeadedGrid.h"

namespace {

using forms::Form;

// A grid of four columns and five rows under one heading row, as the desk has.
struct GridForm {
    // Declared before the grid, whose initializer needs the form to be built already.
    Form form{"GridForm", "Grid", 460, 200};
    forms::StringGrid* grid =
        ledger::AddHeadedGrid(form, &form, "Invoice", 4, 104, 5, forms::ScrollBars::Both, {10, 10, 438, 120});
    std::vector<std::pair<int, int>> clicks;  // (col, row) the handler saw
    GridForm() {
        grid->SetCell(0, 0, "Product");
        // SetCell takes the column first, while Qt's model and the qttest helpers take the row
        // first: this cell is row 3, column 2 in the checks below.
        grid->SetCell(2, 3, "9.99");
        // Reads the selection at the moment of the call, so a handler that ran before the
        // selection moved would record the old cell. It captures this, so a GridForm must stay
        // where it was built.
        grid->OnClick = [this] { clicks.emplace_back(grid->Col(), grid->Row()); };
    }
};

// As the mouse does it: press and release, then the second press as a
// double-click, and its release.
void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

TEST(QtGrid, ShowsCellsAndFixedRows) {
    GridForm f;
    qttest::Show(f.form);
    auto* table = qttest::WidgetOf<QTableView>(*f.grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->columnCount(), 4);
    // The heading counts as a row of the model: row 0 is the heading, and rows 1 to 4 can be
    // picked.
    EXPECT_EQ(table->model()->rowCount(), 5);
    // The cells keep the whole width and height; the grid line comes on top.
    EXPECT_EQ(table->columnWidth(2), 104 + 1);
    EXPECT_EQ(table->rowHeight(3), 18 + 1);
    EXPECT_EQ(qttest::ShownText(table, 0, 0), "Product");
    EXPECT_EQ(qttest::ShownText(table, 3, 2), "9.99");
    // The mask holds both flags, so the result is false only when the heading cell is neither
    // selectable nor enabled.
    EXPECT_FALSE(table->model()->flags(table->model()->index(0, 1)) & (Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    EXPECT_EQ(table->model()->flags(table->model()->index(1, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A cell set beyond the last row shows once the grid grows to it.
    f.grid->SetCell(1, 6, "later");
    // Seven rows make row 6 the last one, which brings the cell set above into view.
    f.grid->SetRowCount(7);
    EXPECT_EQ(qttest::ShownText(table, 6, 1), "later");
}

TEST(QtGrid, AClickSelectsTheCellBeforeTheHandlerRuns) {
    GridForm f;
    qttest::Show(f.form);
    auto* table = qttest::WidgetOf<QTableView>(*f.grid);
    // Mouse events go to the viewport, the child widget on which an item view draws its cells;
    // positions from CentreOf are used in its coordinates.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, qttest::CentreOf(table, 3, 2));
    ASSERT_EQ(f.clicks.size(), 1u);
    EXPECT_EQ(f.clicks[0], std::make_pair(2, 3));
    EXPECT_EQ(table->currentIndex().row(), 3);
    EXPECT_EQ(table->currentIndex().column(), 2);

    // The heading row (drawn by the header, so it stays put when the rows
    // scroll) is not a cell the user picks; the selection stays.
    QHeaderView* heading = table->horizontalHeader();
    ASSERT_TRUE(heading->isVisible());
    // Ten pixels into section 1 keeps the click off the border between two sections.
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(1) + 10, heading->height() / 2));
    EXPECT_EQ(f.clicks.size(), 1u);
    EXPECT_EQ(table->currentIndex().row(), 3);

    // Moving by keys picks as a click does.
    QTest::keyClick(table, Qt::Key_Down);
    ASSERT_EQ(f.clicks.size(), 2u);
    EXPECT_EQ(f.clicks[1], std::make_pair(2, 4));

    // The program's selection is shown and raises no click.
    f.grid->Select(0, 1);
    // Qt reports a changed current index whoever moved it, so the program's own moves must be told
    // apart from the user's, or the count below would rise to 3.
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(table->currentIndex().column(), 0);
    EXPECT_EQ(f.clicks.size(), 2u);
}

// The same form for either list class, so both are held to the same behaviour.
template <class List>
struct ListForm {
    Form form{"ListForm", "List", 300, 200};
    List* list = form.Add<List>(&form, "ProductListing");
    std::vector<int> clicks;  // the item index each click handler saw
    int doubleClicks = 0;
    ListForm() {
        list->SetBounds(10, 10, 200, 150);
        list->SetItems({"Bolts", "Nuts", "Washers"});
        // Records the index as the handler finds it, which shows whether the model was set before
        // the call.
        list->OnClick = [this] { clicks.push_back(list->ItemIndex()); };
        list->OnDblClick = [this] { ++doubleClicks; };
    }
};

template <class List>
void ClickAndDoubleClick() {
    ListForm<List> f;
    qttest::Show(f.form);
    auto* view = qttest::WidgetOf<QListView>(*f.list);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->rowCount(), 3);
    auto centre = [view](int row) { return qttest::CentreOf(view, row); };

    // The steps build on each other: the click picks row 1, the double-click row 2, Up goes back
    // to row 1, and the program then picks row 0.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(f.clicks, std::vector<int>{1});
    EXPECT_EQ(f.doubleClicks, 0);

    DoubleClick(view->viewport(), centre(2));
    EXPECT_EQ(f.list->ItemIndex(), 2);
    // Exactly one, though the mouse was pressed twice.
    EXPECT_EQ(f.doubleClicks, 1);

    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(f.list->ItemIndex(), 1);
    // Looks at the last click only, because the test leaves open how many clicks a double-click
    // adds.
    EXPECT_EQ(f.clicks.back(), 1);

    // Selected by the program: shown, and no click.
    const auto clicksBefore = f.clicks.size();
    f.list->SetItemIndex(0);
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_EQ(f.clicks.size(), clicksBefore);
}

TEST(QtList, ListBoxClickAndDoubleClickReachTheirHandlers) { ClickAndDoubleClick<forms::ListBox>(); }
TEST(QtList, CheckListBoxClickAndDoubleClickReachTheirHandlers) { ClickAndDoubleClick<forms::CheckListBox>(); }

// Where the view draws the check box of a row, as its delegate lays it out.
QPoint CheckBoxOf(QListView* view, int row) {
    // The delegate's initStyleOption is protected; the using declaration makes it callable from
    // here.
    struct Layout : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    const QModelIndex index = view->model()->index(row, 0);
    QStyleOptionViewItem option;
    // Takes the state, font and palette of the viewport, on which the style bases its layout.
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    // Fills in what the index holds, including that it has a check mark. Without it the style
    // would not know to lay out a check box.
    Layout().initStyleOption(&option, index);
    // The rectangle came from visualRect, so the result is in viewport coordinates and can be
    // clicked there.
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}

Qt::CheckState MarkOf(QListView* view, int row) {
    return static_cast<Qt::CheckState>(qttest::Shown(view, row, 0, Qt::CheckStateRole).toInt());
}

TEST(QtList, CheckMarksGoBothWays) {
    ListForm<forms::CheckListBox> f;
    // Marked before the form is shown, to check that the widget starts from the state the model
    // already has.
    f.list->SetChecked(2, true);
    std::vector<bool> marksAtClick;
    // Replaces the handler that ListForm set, so f.clicks stays empty in this test. It looks up
    // the mark of the current entry, so it also depends on the index being set first.
    f.list->OnClick = [&] { marksAtClick.push_back(f.list->Checked(f.list->ItemIndex())); };
    qttest::Show(f.form);
    auto* view = qttest::WidgetOf<QListView>(*f.list);
    EXPECT_EQ(MarkOf(view, 2), Qt::Checked);
    EXPECT_EQ(MarkOf(view, 0), Qt::Unchecked);

    // A click on the check box marks the entry, then picks it as any click does.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CheckBoxOf(view, 0));
    EXPECT_TRUE(f.list->Checked(0));
    EXPECT_EQ(MarkOf(view, 0), Qt::Checked);
    // One entry, and true: the click raised the handler once, with the mark already in the model.
    EXPECT_EQ(marksAtClick, std::vector<bool>{true});
    EXPECT_EQ(f.list->ItemIndex(), 0);
    // The space bar takes the mark off the current entry; a click on the text leaves it.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_FALSE(f.list->Checked(0));
    // Entry 2 was marked at the start, so a click on its text that wrongly toggled the mark would
    // clear it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, qttest::CentreOf(view, 2));
    EXPECT_TRUE(f.list->Checked(2));
    EXPECT_EQ(f.list->ItemIndex(), 2);
    // Marks set by the program show.
    f.list->SetChecked(1, true);
    f.list->SetChecked(2, false);
    EXPECT_EQ(MarkOf(view, 1), Qt::Checked);
    EXPECT_EQ(MarkOf(view, 2), Qt::Unchecked);
}

TEST(QtButtons, CheckAndRadioClicksSetTheModelBeforeTheHandler) {
    Form form("OptionsForm", "Options", 300, 120);
    auto* check = form.Add<forms::CheckBox>(&form, "TaxEnable");
    check->SetBounds(10, 10, 120, 22);
    check->SetCaption("Taxable");
    auto* first = form.Add<forms::RadioButton>(&form, "FullName");
    first->SetBounds(10, 40, 120, 22);
    first->SetChecked(true);
    auto* second = form.Add<forms::RadioButton>(&form, "LastName");
    second->SetBounds(10, 70, 120, 22);
    first->SetCaption("Full Name");
    second->SetCaption("Last Name");
    std::vector<bool> seen;
    check->OnClick = [&] { seen.push_back(check->Checked()); };
    // True only if the other button is already off, so the whole group must be settled in the
    // model before the handler runs.
    second->OnClick = [&] { seen.push_back(second->Checked() && !first->Checked()); };
    qttest::Show(form);

    // Near the left edge and at half the height of 22. Qt takes a click only on the mark and
    // caption, so the middle of a control 120 wide could miss.
    const QPoint onTheMark(8, 11);
    QTest::mouseClick(qttest::WidgetOf<QCheckBox>(*check), Qt::LeftButton, {}, onTheMark);
    QTest::mouseClick(qttest::WidgetOf<QRadioButton>(*second), Qt::LeftButton, {}, onTheMark);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(qttest::WidgetOf<QRadioButton>(*first)->isChecked());

    // The program may clear the whole group, which Qt alone would refuse.
    second->SetChecked(false);
    EXPECT_FALSE(qttest::WidgetOf<QRadioButton>(*second)->isChecked());
}

TEST(QtCombo, APickSetsTheEntryBeforeTheHandler) {
    Form form("MainForm", "Main", 200, 100);
    auto* quantity = form.Add<forms::ComboBox>(&form, "Quanity");
    quantity->SetBounds(10, 10, 70, 22);
    quantity->SetItems({"1", "2", "3"});
    // The first entry is picked before the handler is set, so one Down key leads to "2".
    quantity->SetItemIndex(0);
    std::vector<std::string> picked;
    quantity->OnClick = [&] { picked.push_back(quantity->Text()); };
    qttest::Show(form);
    auto* combo = qttest::WidgetOf<QComboBox>(*quantity);
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), "1");
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(picked, std::vector<std::string>{"2"});
    quantity->SetItemIndex(2);
    EXPECT_EQ(combo->currentText(), "3");
    // Still the one pick made by key: setting the entry from the program raises no click.
    EXPECT_EQ(picked.size(), 1u);
}

TEST(QtDoubleClick, PassiveControlsRaiseTheirOwnDoubleClickOnly) {
    Form form("DeskForm", "Desk", 400, 300);
    auto* tools = form.Add<forms::ToolBar>(&form, "ToolBar1");
    tools->SetBounds(0, 0, 400, 40);
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox4");
    group->SetBounds(10, 50, 300, 150);
    group->SetCaption("Product Inventory");
    // The group is the parent of the label and the panel, so a double-click on either could also
    // reach the group.
    auto* label = form.Add<forms::Label>(group, "Label1");
    label->SetBounds(10, 20, 100, 16);
    label->SetCaption("Supplier Name");
    auto* panel = form.Add<forms::Panel>(group, "Panel1");
    panel->SetBounds(10, 90, 200, 48);
    auto* status = form.Add<forms::StatusBar>(&form, "StatusBar1");
    status->SetBounds(0, 280, 400, 20);
    status->AddPanel(200);
    std::map<std::string, int> counts;
    // Every control counts under its own name. Qt hands a mouse event that a widget ignores on to
    // its parent, and that would show up here as a second name.
    for (forms::Control* c : form.AllControls())
        c->OnDblClick = [&counts, c] { ++counts[c->Name()]; };
    qttest::Show(form);

    struct Case {
        forms::Control* Target;
        QPoint At;
    };
    // Each point is in its target's own coordinates and clear of any child: in the group, (250,
    // 40) lies right of both the label and the panel, which end at 110 and 210.
    const Case cases[] = {
        {label, {20, 8}}, {group, {250, 40}}, {panel, {150, 10}}, {tools, {300, 20}}, {status, {300, 10}},
    };
    for (const Case& c : cases) {
        counts.clear();
        DoubleClick(qttest::Backend().WidgetOf(*c.Target), c.At);
        // Comparing the whole map checks two things at once: the target counted one double-click,
        // and no other control counted any.
        EXPECT_EQ(counts, (std::map<std::string, int>{{c.Target->Name(), 1}})) << c.Target->Name();
    }
}

TEST(QtMenu, AMenuCommandReachesItsHandler) {
    Form form("OptionsForm", "Options", 300, 120);
    auto* menu = form.Add<forms::MainMenu>(&form, "MainMenu1");
    form.SetMenu(menu);
    auto* file = form.Add<forms::MenuItem>(menu, "Invoice1", "&Invoice");
    auto* editor = form.Add<forms::MenuItem>(file, "InvoiceEditor1", "Invoice Editor");
    // A caption of "-" makes a separator. It takes a place among the actions, so the analysis
    // entry is number 2, not 1.
    form.Add<forms::MenuItem>(file, "N1", "-");
    auto* analysis = form.Add<forms::MenuItem>(file, "ProductsAnalysis1", "Products Analysis");
    analysis->SetEnabled(false);
    int edits = 0, analyses = 0;
    editor->OnClick = [&] { ++edits; };
    analysis->OnClick = [&] { ++analyses; };
    QWidget* window = qttest::Show(form);

    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // value(0) gives null for an empty bar, where indexing would be out of range.
    QAction* fileAction = bar->actions().value(0);
    ASSERT_NE(fileAction, nullptr);
    EXPECT_EQ(fileAction->text(), "&Invoice");
    QMenu* popup = fileAction->menu();
    ASSERT_EQ(popup->actions().size(), 3);
    EXPECT_TRUE(popup->actions()[1]->isSeparator());
    EXPECT_FALSE(popup->actions()[2]->isEnabled());

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileAction).center());
    // The popup opens as a window of its own and has to be on screen before an entry in it can be
    // clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions()[0]).center());
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(analyses, 0);

    // The menu is already built, so these changes must reach the existing actions.
    analysis->SetEnabled(true);
    analysis->SetCaption("Analysis");
    EXPECT_TRUE(popup->actions()[2]->isEnabled());
    EXPECT_EQ(popup->actions()[2]->text(), "&Analysis");  // the caption, with its access letter
}

}  // namespace
