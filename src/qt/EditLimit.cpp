#include "EditLimit.h"

#include <QList>
#include <algorithm>

namespace qtui {

namespace {
using CodePoints = QList<char32_t>;

CodePoints CodePointsOf(const QString& text) {
    CodePoints points;
    for (char32_t c : QStringView(text).toUcs4()) points.push_back(c);
    return points;
}

QString TextOf(const CodePoints& points) { return QString::fromUcs4(points.constData(), points.size()); }
}  // namespace

// The limit counts characters, not UTF-16 units: a character beyond the
// Basic Multilingual Plane is one character and is never split in two.
LimitedEdit LimitUserEdit(const QString& before, const QString& after, int cursor, int maxLength) {
    const CodePoints old = CodePointsOf(before), now = CodePointsOf(after);
    const int oldSize = static_cast<int>(old.size()), newSize = static_cast<int>(now.size());
    if (maxLength <= 0 || newSize <= maxLength || newSize <= oldSize) return {after, cursor};
    // What was typed sits before the cursor; what follows the cursor was there before.
    const int at = std::min(static_cast<int>(CodePointsOf(after.left(std::max(cursor, 0))).size()), newSize);
    int suffix = 0;
    while (suffix < newSize - at && suffix < oldSize && now[newSize - 1 - suffix] == old[oldSize - 1 - suffix])
        ++suffix;
    int prefix = 0;
    while (prefix < at && prefix < oldSize - suffix && now[prefix] == old[prefix]) ++prefix;
    const int room = std::max(0, maxLength - prefix - suffix);
    const CodePoints kept = now.mid(0, prefix + std::min(room, newSize - suffix - prefix));
    return {TextOf(kept + now.mid(newSize - suffix)), static_cast<int>(TextOf(kept).size())};
}

}  // namespace qtui
