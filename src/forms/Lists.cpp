#include "Lists.h"

#include "../platform/TextLines.h"

namespace forms {

void ListControl::AddItem(std::string item) {
    items_.push_back(std::move(item));
    checks_.push_back(false);
    Changed();
}

void ListControl::DeleteItem(int index) {
    items_.erase(items_.begin() + index);
    checks_.erase(checks_.begin() + index);
    if (itemIndex_ == index) itemIndex_ = -1;
    else if (itemIndex_ > index) --itemIndex_;
    Changed();
}

void ListControl::ClearItems() { SetItems({}); }

void ListControl::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    checks_.assign(items_.size(), false);
    itemIndex_ = -1;
    Changed();
}

void ListControl::LoadFromFile(const std::string& path) { SetItems(platform::ReadTextLines(path)); }

void ListControl::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    Changed();
}

std::string ComboBox::Text() const { return ItemIndex() >= 0 ? Item(ItemIndex()) : std::string(); }

void ListBox::SetColor(ListColor color) {
    color_ = color;
    Changed();
}

void CheckListBox::SetChecked(int index, bool checked) {
    checks_.at(index) = checked;
    Changed();
}

}  // namespace forms
