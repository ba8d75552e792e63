#pragma once
// Grid cells and list rows whose text does not fit end in an ellipsis and
// show their whole text as a tooltip, as plain text.
#include <QStyledItemDelegate>

namespace qtui {

class CellTipDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // Whether the item's text is cut in the rectangle the view gives it.
    bool IsCut(const QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// A data text for a tooltip: never read as markup.
QString PlainTip(const QString& text);

}  // namespace qtui
