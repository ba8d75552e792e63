#pragma once
// A list box's entries, and a check list's marks, as its list view reads
// them: each entry is read from the list as it is drawn, so a listing of
// thousands of entries makes no widget item. The view hears of a change in
// one step: entries appended in one insertion, a deleted entry in one
// removal, a list filled anew in one reset, a check mark as its one row.
#include <QAbstractListModel>

#include "ControlModel.h"
#include "forms/Change.h"
#include "forms/Lists.h"

namespace qtui {

class ListModel : public QAbstractListModel, public ControlModel {
public:
    // checks is the list itself when it is a check list: the user's marks go into it.
    ListModel(const forms::ListControl& list, forms::CheckListBox* checks, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the view what changed of the entries.
    void Follow(forms::Change what, int index);
    void Release() override;

private:
    void Reset();
    bool Shown(const QModelIndex& index) const;

    const forms::ListControl* list_;
    forms::CheckListBox* checks_;
    int count_ = 0;  // the entries the view was last told of
};

}  // namespace qtui
