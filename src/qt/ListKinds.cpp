// The kinds that hold a list of entries: the pick-only drop-down list, the
// list box and the check list box. A list box's view reads its entries from
// the list itself (ListModel.h); the drop-down list's few entries are copied
// in as the model says they changed: appended entries go in alone, a deleted
// entry comes out alone. A new selection only moves the current row. A
// product listing holds thousands of entries; none is compared or rebuilt
// for a change of one.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>

#include "CellTips.h"
#include "ControlKinds.h"
#include "InputFilter.h"
#include "ListModel.h"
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

// A list box's rows, its selected row and its colour.
void SyncListBox(QListView* view, const forms::ListBox& box, Change what, int index) {
    static_cast<ListModel*>(view->model())->Follow(what, index);
    if (TouchesEntries(what) || what == Change::ItemIndex) {
        // As a list widget sets its current row: that row alone is selected.
        if (view->currentIndex().row() != box.ItemIndex())
            view->selectionModel()->setCurrentIndex(view->model()->index(box.ItemIndex(), 0),
                                                    QItemSelectionModel::ClearAndSelect);
        if (box.ItemIndex() < 0) view->clearSelection();
    }
    if (Covers(what, Change::Look)) {
        QPalette palette = QApplication::palette(view);
        if (box.Color() == forms::ListColor::Silver) palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        view->setPalette(palette);
    }
}

struct ListBoxKind : KindOf<forms::ListBox, QListView> {
    static QListView* Build(QWidget* parent) {
        auto* view = new QListView(parent);
        // One line of text each: thousands of entries are laid out without
        // measuring each one.
        view->setUniformItemSizes(true);
        view->setTextElideMode(Qt::ElideRight);
        view->setItemDelegate(new CellTipDelegate(view));
        return view;
    }
    static void Connect(Impl& impl, forms::ListBox& list, QListView* view) { ShowEntries(impl, list, view, nullptr); }
    static void Sync(Impl&, forms::ListBox& list, QListView* view, Change what, int index) {
        SyncListBox(view, list, what, index);
    }
    // The model before the selection's signals: it brings its own selection.
    static void ShowEntries(Impl& impl, forms::ListBox& list, QListView* view, forms::CheckListBox* checks) {
        view->setModel(new ListModel(list, checks, view));
        auto pick = [&list](int row) {
            list.SetItemIndex(row);
            list.Click();
        };
        QObject::connect(view, &QAbstractItemView::clicked, view, [&impl, pick](const QModelIndex& entry) {
            if (!impl.Syncing()) pick(entry.row());
        });
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                         [&impl, view, &list, pick](const QModelIndex& current) {
                             if (!impl.Syncing() && InputFilter::MovedByKeys(view) && current.row() != list.ItemIndex())
                                 pick(current.row());
                         });
        QObject::connect(view, &QAbstractItemView::doubleClicked, view, [&impl, &list] {
            if (!impl.Syncing()) list.DblClick();
        });
    }
};

// Its marks are the model's: a click on one reaches the list through the model.
struct CheckListBoxKind : ListBoxKind {
    using Model = forms::CheckListBox;
    static void Connect(Impl& impl, forms::CheckListBox& checks, QListView* view) {
        ShowEntries(impl, checks, view, &checks);
    }
};

}  // namespace

std::vector<KindEntry> ListKinds() { return {Bind<ComboBoxKind>(), Bind<ListBoxKind>(), Bind<CheckListBoxKind>()}; }

}  // namespace qtui
