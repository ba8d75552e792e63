// A list's view shows the list's own entries and marks, read through its
// model, and is told of each change of them precisely: a product listing of
// thousands of entries is filled in one step, an entry deleted takes only
// its row, a refill is one reset, and a selection or a check mark rebuilds
// nothing.
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

#include "QtFixture.h"
#include "forms/Form.h"
#include "forms/Lists.h"

namespace {

using forms::Form;
using Steps = std::vector<std::string>;

std::vector<std::string> Products(int count, const std::string& prefix = "Product ") {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The rows as the user sees them: each entry's text, and its check mark
// ('x', ' ', or '-' for none).
std::vector<std::string> RowsOf(QListView* view) {
    std::vector<std::string> rows;
    for (int i = 0; i < view->model()->rowCount(); ++i) {
        const QVariant check = qttest::Shown(view, i, 0, Qt::CheckStateRole);
        const char mark = !check.isValid() ? '-' : check.toInt() == Qt::Checked ? 'x' : ' ';
        rows.push_back(std::string(1, mark) + qttest::ShownText(view, i).toStdString());
    }
    return rows;
}

template <class List>
std::vector<std::string> ExpectedRows(const List& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i) {
        char mark = '-';
        if constexpr (std::is_same_v<List, forms::CheckListBox>) mark = list.Checked(i) ? 'x' : ' ';
        rows.push_back(std::string(1, mark) + list.Item(i));
    }
    return rows;
}

template <class List>
struct ListForm {
    Form form{"MainForm", "Main", 300, 300};
    List* list = form.Add<List>(&form, "ProductListing");
    QListView* view = nullptr;
    std::unique_ptr<qttest::ModelSteps> told;
    ListForm() {
        list->SetBounds(10, 10, 208, 238);
        qttest::Show(form);
        view = qttest::WidgetOf<QListView>(*list);
        told = std::make_unique<qttest::ModelSteps>(view->model());
    }
};

template <class List>
class QtListEntries : public ::testing::Test {};
using ListKinds = ::testing::Types<forms::ListBox, forms::CheckListBox>;
TYPED_TEST_SUITE(QtListEntries, ListKinds);

TYPED_TEST(QtListEntries, ThousandsAddedInOneStepShowInOrder) {
    ListForm<TypeParam> f;
    ASSERT_NE(f.view, nullptr);
    f.list->AddItem("Anvil");
    f.list->AddItems(Products(5000));
    ASSERT_EQ(f.view->model()->rowCount(), 5001);
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    EXPECT_EQ(f.view->currentIndex().row(), -1);

    // Then one more at a time, as a product is added to the stock.
    f.list->AddItem("Zither");
    f.list->AddItems({"Zloty", "Zoom"});
    EXPECT_EQ(f.told->Take(), (Steps{"rows 0-0 in", "rows 1-5000 in", "rows 5001-5001 in", "rows 5002-5003 in"}));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
}

TYPED_TEST(QtListEntries, ADeletedEntryTakesOnlyItsRow) {
    ListForm<TypeParam> f;
    f.list->AddItems(Products(50));
    f.list->SetItemIndex(30);
    f.told->Take();
    // First, middle and last, with the selection before, on and after them.
    for (int index : {0, 20, 28, 46}) {
        SCOPED_TRACE(index);
        f.list->DeleteItem(index);
        EXPECT_EQ(f.told->Take(), Steps{"rows " + std::to_string(index) + "-" + std::to_string(index) + " out"});
        EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
        EXPECT_EQ(f.view->currentIndex().row(), f.list->ItemIndex());
    }
    // The selected entry went with the last delete but one.
    EXPECT_EQ(f.list->ItemIndex(), -1);
    EXPECT_TRUE(f.view->selectionModel()->selectedIndexes().isEmpty());
}

TYPED_TEST(QtListEntries, ASelectionRebuildsNothing) {
    ListForm<TypeParam> f;
    f.list->AddItems(Products(3000));
    f.told->Take();
    for (int index : {2999, 0, 1500, -1}) {
        SCOPED_TRACE(index);
        f.list->SetItemIndex(index);
        EXPECT_EQ(f.view->currentIndex().row(), index);
        EXPECT_EQ(f.view->selectionModel()->selectedIndexes().size(), index < 0 ? 0 : 1);
    }
    f.list->SetHint("Products in stock");
    f.list->SetBounds(12, 12, 200, 230);
    EXPECT_TRUE(f.told->Take().empty());
}

TYPED_TEST(QtListEntries, ARefillIsOneResetAndShowsTheNewEntries) {
    ListForm<TypeParam> f;
    f.list->AddItems(Products(100));
    f.list->SetItemIndex(5);
    f.told->Take();
    f.list->SetItems(Products(40, "Tool "));
    EXPECT_EQ(f.told->Take(), Steps{"reset"});
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    EXPECT_EQ(f.view->currentIndex().row(), -1);
    // The listing's refill: cleared, then filled from the file in one step.
    f.list->ClearItems();
    EXPECT_EQ(f.view->model()->rowCount(), 0);
    f.list->AddItems(Products(3));
    EXPECT_EQ(f.told->Take(), (Steps{"reset", "rows 0-2 in"}));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
}

TEST(QtCheckList, ACheckMarkChangesOnlyItsRow) {
    ListForm<forms::CheckListBox> f;
    f.list->AddItems(Products(2000));
    f.told->Take();
    f.list->SetChecked(1999, true);
    f.list->SetChecked(7, true);
    f.list->SetChecked(7, false);
    f.list->SetChecked(1000, true);
    EXPECT_EQ(f.told->Take(), (Steps{"cells 1999,0-1999,0", "cells 7,0-7,0", "cells 7,0-7,0", "cells 1000,0-1000,0"}));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    // A checked entry keeps its mark when the one before it goes, and
    // entries added after it come unmarked.
    f.list->DeleteItem(0);
    EXPECT_EQ(qttest::Shown(f.view, 999, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
    f.list->AddItems(Products(2, "Tool "));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    // A refill takes every mark off.
    f.list->SetItems(Products(10));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    EXPECT_EQ(qttest::Shown(f.view, 0, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// The window goes once its event is done, after the list it showed.
TEST(QtCheckList, AViewThatOutlivesItsListShowsNothingOfIt) {
    QPointer<QListView> view;
    {
        ListForm<forms::CheckListBox> f;
        f.list->AddItems(Products(100));
        f.list->SetChecked(3, true);
        view = f.view;
    }
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_FALSE(qttest::Shown(view, 3, 0, Qt::CheckStateRole).isValid());
    QApplication::processEvents();
}

TEST(QtCombo, EntriesAddedDeletedAndPickedShowInTheDropDown) {
    Form form("OptionsForm", "Options", 300, 100);
    auto* combo = form.Add<forms::ComboBox>(&form, "SearchMode");
    combo->SetBounds(10, 10, 200, 22);
    combo->SetItems({"All Invoices", "By Customer"});
    qttest::Show(form);
    auto* box = qttest::WidgetOf<QComboBox>(*combo);
    ASSERT_NE(box, nullptr);
    combo->AddItems({"By Date", "By Product"});
    combo->AddItem("By Total");
    combo->SetItemIndex(3);
    combo->DeleteItem(1);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    EXPECT_EQ(shown, QStringList({"All Invoices", "By Date", "By Product", "By Total"}));
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(box->currentText(), "By Product");
}

}  // namespace
