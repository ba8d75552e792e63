#include "EditLimit.h"

#include <algorithm>

namespace qtui {

LimitedEdit LimitUserEdit(const QString& before, const QString& after, int cursor, int maxLength) {
    const int oldSize = static_cast<int>(before.size()), newSize = static_cast<int>(after.size());
    if (maxLength <= 0 || newSize <= maxLength || newSize <= oldSize) return {after, cursor};
    // What was typed sits before the cursor; what follows the cursor was there before.
    cursor = std::clamp(cursor, 0, newSize);
    int suffix = 0;
    while (suffix < newSize - cursor && suffix < oldSize && after[newSize - 1 - suffix] == before[oldSize - 1 - suffix])
        ++suffix;
    int prefix = 0;
    while (prefix < cursor && prefix < oldSize - suffix && after[prefix] == before[prefix]) ++prefix;
    const QString typed = after.mid(prefix, newSize - suffix - prefix);
    const int room = std::max(0, maxLength - prefix - suffix);
    const QString kept = typed.left(room);
    return {after.left(prefix) + kept + after.right(suffix), prefix + static_cast<int>(kept.size())};
}

}  // namespace qtui
