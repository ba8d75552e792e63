#pragma once
// A list box's entries as its list view reads them: each entry is read from
// the list as it is drawn, so a listing of thousands of entries makes no
// widget item. The view hears of a change in one step: entries appended in
// one insertion, a deleted entry in one removal, a list filled anew in one
// reset. A check list's marks are not shown: the program never reads them.
#include <QAbstractListModel>

#include "ControlModel.h"
#include "forms/Change.h"
#include "forms/Lists.h"

namespace qtui {

class ListModel : public QAbstractListModel, public ControlModel {
public:
    ListModel(const forms::ListControl& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the view what changed of the entries.
    void Follow(forms::Change what, int index);
    void Release() override;

private:
    void Reset();
    bool Shown(const QModelIndex& index) const;

    const forms::ListControl* list_;
    int count_ = 0;  // the entries the view was last told of
};

}  // namespace qtui
