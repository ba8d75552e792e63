#pragma once
// Controls that hold a list of entries.
#include "Control.h"

namespace forms {

// The entries of a list and the selected one; -1 selects none.
class ListControl : public Control {
public:
    using Control::Control;
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Item(int index) const { return items_.at(index); }
    void AddItem(std::string item);
    // Appends the entries at the end in one step.
    void AddItems(std::vector<std::string> items);
    void DeleteItem(int index);
    void ClearItems();
    void SetItems(std::vector<std::string> items);
    // Replaces the entries with the lines of a text file.
    void LoadFromFile(const std::string& path);

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

protected:
    // Check marks, one per entry; only the check list box shows them.
    std::vector<bool> checks_;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// A drop-down list the user can only pick from.
class ComboBox : public ListControl {
public:
    using ListControl::ListControl;
    // The picked entry, or empty when none is picked.
    std::string Text() const;
};

enum class ListColor { Window, Silver };

class ListBox : public ListControl {
public:
    using ListControl::ListControl;
    ListColor Color() const { return color_; }
    void SetColor(ListColor color);

private:
    ListColor color_ = ListColor::Window;
};

// A list box with a check mark beside each entry.
class CheckListBox : public ListBox {
public:
    using ListBox::ListBox;
    bool Checked(int index) const { return checks_.at(index); }
    void SetChecked(int index, bool checked);
};

}  // namespace forms
