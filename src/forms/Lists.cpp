/*
 * Keeps three things in step: the entries, one check mark per entry, and the selected index. Each
 * change updates all of them before Changed is called, so the receiver never sees lists of
 * different length.
 */
#include "Lists.h"

#include "platform/TextLines.h"

namespace forms {

void ListControl::AddItem(std::string item) {
    items_.push_back(std::move(item));
    checks_.push_back(false);
    Changed(Change::ItemsAdded, Count() - 1);
}

void ListControl::AddItems(std::vector<std::string> items) {
    if (items.empty()) return;
    const int first = Count();
    // Sized before the entries are moved away, while both counts still hold: 3 entries plus 2 give
    // 5 marks, and first is 3.
    checks_.resize(items_.size() + items.size(), false);
    // Into an empty list the entries are taken whole, not moved one by one.
    if (items_.empty())
        items_ = std::move(items);
    else
        items_.insert(items_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Changed(Change::ItemsAdded, first);
}

void ListControl::DeleteItem(int index) {
    items_.erase(items_.begin() + index);
    checks_.erase(checks_.begin() + index);
    // The selection stays on its entry: with 4 selected, deleting 1 makes it 3, and deleting 4
    // itself makes it -1.
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    Changed(Change::ItemDeleted, index);
}

void ListControl::ClearItems() { SetItems({}); }

void ListControl::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    checks_.assign(items_.size(), false);
    itemIndex_ = -1;
    Changed(Change::Items);
}

void ListControl::LoadFromFile(const std::string& path) { SetItems(platform::ReadTextLines(path)); }

void ListControl::SetItemIndex(int index) {
    // An index out of range selects nothing instead of failing.
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    Changed(Change::ItemIndex);
}

std::string ComboBox::Text() const { return ItemIndex() >= 0 ? Item(ItemIndex()) : std::string(); }

void ListBox::SetColor(ListColor color) {
    color_ = color;
    Changed(Change::Look);
}

void CheckListBox::SetChecked(int index, bool checked) {
    checks_.at(index) = checked;
    Changed(Change::Checked, index);
}

}  // namespace forms
