// A list's widget follows each change of its entries precisely: a product
// listing of thousands of entries is filled in one step, an entry deleted
// takes only its row, and a selection or a check mark rebuilds nothing. A
// check list shows no marks: its ticks do nothing.
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "QtFixture.h"
#include "forms/Form.h"
#include "forms/Lists.h"

namespace {

using forms::Form;

std::vector<std::string> Products(int count, const std::string& prefix = "Product ") {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

std::vector<QListWidgetItem*> ItemsOf(QListWidget* view) {
    std::vector<QListWidgetItem*> items;
    for (int i = 0; i < view->count(); ++i) items.push_back(view->item(i));
    return items;
}

// The rows as the user sees them: each entry's text, and its check mark
// ('x', ' ', or '-' for none).
std::vector<std::string> RowsOf(QListWidget* view) {
    std::vector<std::string> rows;
    for (int i = 0; i < view->count(); ++i) {
        const QVariant check = view->item(i)->data(Qt::CheckStateRole);
        const char mark = !check.isValid() ? '-' : check.toInt() == Qt::Checked ? 'x' : ' ';
        rows.push_back(std::string(1, mark) + view->item(i)->text().toStdString());
    }
    return rows;
}

template <class List>
std::vector<std::string> ExpectedRows(const List& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i) rows.push_back("-" + list.Item(i));
    return rows;
}

template <class List>
struct ListForm {
    Form form{"MainForm", "Main", 300, 300};
    List* list = form.Add<List>(&form, "ProductListing");
    QListWidget* view = nullptr;
    ListForm() {
        list->SetBounds(10, 10, 208, 238);
        qttest::Show(form);
        view = qttest::WidgetOf<QListWidget>(*list);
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
    ASSERT_EQ(f.view->count(), 5001);
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    EXPECT_EQ(f.view->currentRow(), -1);

    // Then one more at a time, as a product is added to the stock.
    QListWidgetItem* first = f.view->item(0);
    f.list->AddItem("Zither");
    f.list->AddItems({"Zloty", "Zoom"});
    EXPECT_EQ(f.view->item(0), first);
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
}

TYPED_TEST(QtListEntries, ADeletedEntryTakesOnlyItsRow) {
    ListForm<TypeParam> f;
    f.list->AddItems(Products(50));
    f.list->SetItemIndex(30);
    std::vector<QListWidgetItem*> items = ItemsOf(f.view);
    // First, middle and last, with the selection before, on and after them.
    for (int index : {0, 20, 28, 46}) {
        SCOPED_TRACE(index);
        f.list->DeleteItem(index);
        items.erase(items.begin() + index);
        EXPECT_EQ(ItemsOf(f.view), items);
        EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
        EXPECT_EQ(f.view->currentRow(), f.list->ItemIndex());
    }
    // The selected entry went with the last delete but one.
    EXPECT_EQ(f.list->ItemIndex(), -1);
    EXPECT_TRUE(f.view->selectedItems().isEmpty());
}

TYPED_TEST(QtListEntries, ASelectionRebuildsNothing) {
    ListForm<TypeParam> f;
    f.list->AddItems(Products(3000));
    const std::vector<QListWidgetItem*> items = ItemsOf(f.view);
    for (int index : {2999, 0, 1500, -1}) {
        SCOPED_TRACE(index);
        f.list->SetItemIndex(index);
        EXPECT_EQ(f.view->currentRow(), index);
        EXPECT_EQ(f.view->selectedItems().size(), index < 0 ? 0 : 1);
    }
    f.list->SetHint("Products in stock");
    f.list->SetBounds(12, 12, 200, 230);
    EXPECT_EQ(ItemsOf(f.view), items);
}

TYPED_TEST(QtListEntries, ReplacingOrClearingShowsTheNewEntries) {
    ListForm<TypeParam> f;
    f.list->AddItems(Products(100));
    f.list->SetItemIndex(5);
    f.list->SetItems(Products(40, "Tool "));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    EXPECT_EQ(f.view->currentRow(), -1);
    f.list->ClearItems();
    EXPECT_EQ(f.view->count(), 0);
    f.list->AddItems(Products(3));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
}

TEST(QtCheckList, ACheckMarkShowsNothingAndRebuildsNothing) {
    ListForm<forms::CheckListBox> f;
    f.list->AddItems(Products(2000));
    const std::vector<QListWidgetItem*> items = ItemsOf(f.view);
    f.list->SetChecked(1999, true);
    f.list->SetChecked(7, true);
    f.list->SetChecked(7, false);
    f.list->SetChecked(1000, true);
    EXPECT_EQ(ItemsOf(f.view), items);
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
    f.list->DeleteItem(0);
    EXPECT_TRUE(f.list->Checked(999));
    EXPECT_EQ(RowsOf(f.view), ExpectedRows(*f.list));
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
