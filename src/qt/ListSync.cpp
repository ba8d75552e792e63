// A list's entries copied into its widget as the model says they changed:
// appended entries go in alone, a deleted entry comes out alone, and a new
// selection only moves the current row. A product listing holds thousands
// of entries; none is compared or rebuilt for a change of one.
#include <QComboBox>
#include <QListWidget>

#include "BackendImpl.h"
#include "SyncText.h"

namespace qtui {

namespace {

using forms::Change;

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

void SyncRows(QListWidget* view, const forms::ListControl& list, Change what, int index) {
    auto* checks = dynamic_cast<const forms::CheckListBox*>(&list);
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

// The entries and the selected one are what a change of the entries can move.
bool TouchesEntries(Change what) {
    return what == Change::All || what == Change::Items || what == Change::ItemsAdded || what == Change::ItemDeleted;
}

}  // namespace

void QtBackend::Impl::SyncList(forms::ListControl& list, QWidget* widget, forms::Change what, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (TouchesEntries(what)) SyncComboItems(combo, list, what, index);
        if (TouchesEntries(what) || what == Change::ItemIndex) combo->setCurrentIndex(list.ItemIndex());
        return;
    }
    auto* view = static_cast<QListWidget*>(widget);
    SyncRows(view, list, what, index);
    if (TouchesEntries(what) || what == Change::ItemIndex) {
        if (view->currentRow() != list.ItemIndex()) view->setCurrentRow(list.ItemIndex());
        if (list.ItemIndex() < 0) view->clearSelection();
    }
    if (auto* box = dynamic_cast<forms::ListBox*>(&list); box && Covers(what, Change::Look)) {
        QPalette palette = QApplication::palette(view);
        if (box->Color() == forms::ListColor::Silver) palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        view->setPalette(palette);
    }
}

}  // namespace qtui
