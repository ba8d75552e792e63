// The kinds that hold a list of entries: the pick-only drop-down list, the
// list box and the check list box. Entries are copied into the widget as the
// model says they changed: appended entries go in alone, a deleted entry
// comes out alone, and a new selection only moves the current row. A product
// listing holds thousands of entries; none is compared or rebuilt for a
// change of one.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>

#include "CellTips.h"
#include "ControlKinds.h"
#include "InputFilter.h"
#include "SyncText.h"
#include "forms/Lists.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

// The entries and the selected one are what a change of the entries can move.
bool TouchesEntries(Change what) {
    return what == Change::All || what == Change::Items || what == Change::ItemsAdded || what == Change::ItemDeleted;
}

// A pick-only list that selects the entry typed: "2" picks 2, and "1" then
// "2" typed quickly picks 12, as the entries are whole numbers or words.
class TypedComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
        if (isEditable() || !plain || typed.size() != 1 || !typed[0].isPrint() || typed[0].isSpace()) {
            QComboBox::keyPressEvent(event);
            return;
        }
        if (!typing_.isValid() || typing_.elapsed() > QApplication::keyboardInputInterval()) search_.clear();
        typing_.start();
        search_ += typed;
        // The entry that is the text typed, else the first that begins with it.
        int found = findText(search_, Qt::MatchFixedString);
        if (found < 0) found = findText(search_, Qt::MatchStartsWith);
        if (found < 0) {
            search_ = typed;  // a new word begins
            found = findText(search_, Qt::MatchFixedString);
            if (found < 0) found = findText(search_, Qt::MatchStartsWith);
        }
        event->accept();
        if (found < 0 || found == currentIndex()) return;
        setCurrentIndex(found);
        emit activated(found);
    }

private:
    QString search_;
    QElapsedTimer typing_;
};

void SyncComboItems(QComboBox* combo, const forms::ListControl& list, Change what, int index) {
    if (what == Change::ItemsAdded && index == combo->count()) {
        combo->addItems(TextsOf(list.Items(), static_cast<std::size_t>(index)));
        return;
    }
    if (what == Change::ItemDeleted && combo->count() == list.Count() + 1 && index >= 0 && index < combo->count()) {
        combo->removeItem(index);
        return;
    }
    if (what == Change::All) {
        bool same = combo->count() == list.Count();
        for (int i = 0; same && i < list.Count(); ++i) same = combo->itemText(i) == Q(list.Item(i));
        if (same) return;
    }
    combo->clear();
    combo->addItems(TextsOf(list.Items()));
}

struct ComboBoxKind : KindOf<forms::ComboBox, QComboBox> {
    static QComboBox* Build(QWidget* parent) {
        auto* combo = new TypedComboBox(parent);
        combo->setEditable(false);
        return combo;
    }
    static void Connect(Impl& impl, forms::ComboBox& list, QComboBox* combo) {
        QObject::connect(combo, &QComboBox::activated, combo, [&impl, &list](int index) {
            if (impl.Syncing()) return;
            list.SetItemIndex(index);
            list.Click();
        });
    }
    static void Sync(Impl&, forms::ComboBox& list, QComboBox* combo, Change what, int index) {
        if (TouchesEntries(what)) SyncComboItems(combo, list, what, index);
        if (TouchesEntries(what) || what == Change::ItemIndex) combo->setCurrentIndex(list.ItemIndex());
    }
};

// The entries from first on, put in after the shown ones. A check list's
// items carry their check mark before they go in: a shown item changed one
// by one would be laid out again for each.
void AppendRows(QListWidget* view, const forms::ListControl& list, const forms::CheckListBox* checks, int first) {
    if (!checks) {
        view->addItems(TextsOf(list.Items(), static_cast<std::size_t>(first)));
        return;
    }
    for (int i = first; i < list.Count(); ++i) {
        auto* item = new QListWidgetItem(Q(list.Item(i)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checks->Checked(i) ? Qt::Checked : Qt::Unchecked);
        view->addItem(item);
    }
}

void ResetRows(QListWidget* view, const forms::ListControl& list, const forms::CheckListBox* checks) {
    view->clear();
    AppendRows(view, list, checks, 0);
}

bool ShowsItems(const QListWidget* view, const forms::ListControl& list) {
    if (view->count() != list.Count()) return false;
    for (int i = 0; i < list.Count(); ++i)
        if (view->item(i)->text() != Q(list.Item(i))) return false;
    return true;
}

void SyncRows(QListWidget* view, const forms::ListControl& list, const forms::CheckListBox* checks, Change what,
              int index) {
    switch (what) {
    case Change::ItemsAdded:
        if (index == view->count())
            AppendRows(view, list, checks, index);
        else
            ResetRows(view, list, checks);
        break;
    case Change::ItemDeleted:
        if (view->count() == list.Count() + 1 && index >= 0 && index < view->count())
            delete view->takeItem(index);
        else
            ResetRows(view, list, checks);
        break;
    case Change::Items:
        ResetRows(view, list, checks);
        break;
    case Change::Checked:
        if (checks && index >= 0 && index < view->count())
            view->item(index)->setCheckState(checks->Checked(index) ? Qt::Checked : Qt::Unchecked);
        break;
    case Change::All:
        if (!ShowsItems(view, list))
            ResetRows(view, list, checks);
        else if (checks)
            for (int i = 0; i < checks->Count(); ++i)
                view->item(i)->setCheckState(checks->Checked(i) ? Qt::Checked : Qt::Unchecked);
        break;
    default:
        break;
    }
}

// A list box's rows, its selected row and its colour; checks is the list
// itself when it is a check list.
void SyncListBox(QListWidget* view, const forms::ListBox& box, const forms::CheckListBox* checks, Change what,
                 int index) {
    SyncRows(view, box, checks, what, index);
    if (TouchesEntries(what) || what == Change::ItemIndex) {
        if (view->currentRow() != box.ItemIndex()) view->setCurrentRow(box.ItemIndex());
        if (box.ItemIndex() < 0) view->clearSelection();
    }
    if (Covers(what, Change::Look)) {
        QPalette palette = QApplication::palette(view);
        if (box.Color() == forms::ListColor::Silver) palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        view->setPalette(palette);
    }
}

struct ListBoxKind : KindOf<forms::ListBox, QListWidget> {
    static QListWidget* Build(QWidget* parent) {
        auto* view = new QListWidget(parent);
        // One line of text each: thousands of entries are laid out without
        // measuring each one.
        view->setUniformItemSizes(true);
        view->setTextElideMode(Qt::ElideRight);
        view->setItemDelegate(new CellTipDelegate(view));
        return view;
    }
    static void Connect(Impl& impl, forms::ListBox& list, QListWidget* view) {
        auto pick = [&list](int row) {
            list.SetItemIndex(row);
            list.Click();
        };
        QObject::connect(view, &QListWidget::itemClicked, view, [&impl, view, pick](QListWidgetItem* item) {
            if (!impl.Syncing()) pick(view->row(item));
        });
        QObject::connect(view, &QListWidget::currentRowChanged, view, [&impl, view, &list, pick](int row) {
            if (!impl.Syncing() && InputFilter::MovedByKeys(view) && row != list.ItemIndex()) pick(row);
        });
        QObject::connect(view, &QListWidget::itemDoubleClicked, view, [&impl, &list] {
            if (!impl.Syncing()) list.DblClick();
        });
    }
    static void Sync(Impl&, forms::ListBox& list, QListWidget* view, Change what, int index) {
        SyncListBox(view, list, nullptr, what, index);
    }
};

struct CheckListBoxKind : ListBoxKind {
    using Model = forms::CheckListBox;
    static void Connect(Impl& impl, forms::CheckListBox& checks, QListWidget* view) {
        ListBoxKind::Connect(impl, checks, view);
        QObject::connect(view, &QListWidget::itemChanged, view, [&impl, view, &checks](QListWidgetItem* item) {
            const int row = view->row(item);
            if (impl.Syncing() || row < 0 || row >= checks.Count()) return;
            const bool checked = item->checkState() == Qt::Checked;
            if (checked != checks.Checked(row)) checks.SetChecked(row, checked);
        });
    }
    static void Sync(Impl&, forms::CheckListBox& checks, QListWidget* view, Change what, int index) {
        SyncListBox(view, checks, &checks, what, index);
    }
};

}  // namespace

std::vector<KindEntry> ListKinds() { return {Bind<ComboBoxKind>(), Bind<ListBoxKind>(), Bind<CheckListBoxKind>()}; }

}  // namespace qtui
