#include "ListModel.h"

#include "SyncText.h"

namespace qtui {

using forms::Change;

ListModel::ListModel(const forms::ListControl& list, forms::CheckListBox* checks, QObject* parent)
    : QAbstractListModel(parent), list_(&list), checks_(checks) {}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

// The view's layout asks for every row's index: no virtual calls on the way.
QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || row >= count_ || column != 0 || parent.isValid()) return {};
    return createIndex(row, column);
}

bool ListModel::Shown(const QModelIndex& index) const {
    return list_ && index.isValid() && index.row() < count_ && index.row() < list_->Count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!Shown(index)) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Q(list_->Item(index.row()));
    if (role == Qt::CheckStateRole && checks_)
        return static_cast<int>(checks_->Checked(index.row()) ? Qt::Checked : Qt::Unchecked);
    return {};
}

// The check box beside an entry, clicked or toggled by the space bar.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checks_ || role != Qt::CheckStateRole || !Shown(index)) return false;
    const bool checked = value.toInt() == Qt::Checked;
    if (checked != checks_->Checked(index.row())) checks_->SetChecked(index.row(), checked);
    return true;
}

// What a list entry of Qt's own allows, the check box included.
Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!Shown(index)) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void ListModel::Follow(Change what, int index) {
    if (!list_) return;
    const int count = list_->Count();
    switch (what) {
    case Change::ItemsAdded:
        if (index != count_) {
            Reset();
        } else if (count > index) {
            beginInsertRows({}, index, count - 1);
            count_ = count;
            endInsertRows();
        }
        break;
    case Change::ItemDeleted:
        if (count_ != count + 1 || index < 0 || index >= count_) {
            Reset();
        } else {
            beginRemoveRows({}, index, index);
            count_ = count;
            endRemoveRows();
        }
        break;
    case Change::Items: Reset(); break;
    case Change::Checked:
        if (checks_ && index >= 0 && index < count_) {
            const QModelIndex row = this->index(index);
            emit dataChanged(row, row, {Qt::CheckStateRole});
        }
        break;
    case Change::All:
        // Texts and marks are read as they are drawn: the same entries need only be drawn again.
        if (count_ != count)
            Reset();
        else if (count_ > 0)
            emit dataChanged(this->index(0), this->index(count_ - 1));
        break;
    default: break;
    }
}

void ListModel::Reset() {
    beginResetModel();
    count_ = list_ ? list_->Count() : 0;
    endResetModel();
}

void ListModel::Release() {
    list_ = nullptr;
    checks_ = nullptr;
    Reset();
}

}  // namespace qtui
