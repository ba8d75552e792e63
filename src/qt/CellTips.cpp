/*
 * Measures an item's text against the room its style leaves for it, and answers a tooltip request
 * with the whole text when that room is too small. Other help events go on to the base delegate.
 */
#include "CellTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace qtui {

QString PlainTip(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap); }

bool CellTipDelegate::IsCut(const QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (item.text.isEmpty()) return false;
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    // The style keeps a margin of a few pixels on each side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, view) + 1;
    // In a text rectangle of 100 pixels with a margin of 3, 94 are left: a text of 95 counts as
    // cut, one of 94 does not.
    return item.fontMetrics.horizontalAdvance(item.text) > textRect.width() - 2 * margin;
}

bool CellTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (!IsCut(view, option, index)) {
        // Takes down a tip that may still be up from another cell.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), PlainTip(index.data(Qt::DisplayRole).toString()), view->viewport(),
                       option.rect);
    return true;
}

}  // namespace qtui
