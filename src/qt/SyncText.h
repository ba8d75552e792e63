#pragma once
// The model's UTF-8 texts as Qt's, for the files that copy the model into widgets.
#include <QStringList>
#include <string>
#include <vector>

#include "forms/Change.h"

namespace qtui {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The entries from first on.
inline QStringList TextsOf(const std::vector<std::string>& items, std::size_t first = 0) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size() > first ? items.size() - first : 0));
    for (std::size_t i = first; i < items.size(); ++i) texts << Q(items[i]);
    return texts;
}

// Whether a change of what brings the part along: everything does.
inline bool Covers(forms::Change what, forms::Change part) { return what == forms::Change::All || what == part; }

}  // namespace qtui

namespace qtui {

// A caption shown as it stands: an "&" is no access letter.
inline QString PlainCaption(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// A window title shown as it stands: "[*]" is no placeholder.
inline QString PlainTitle(QString text) { return text.replace(QLatin1String("[*]"), QLatin1String("[*][*]")); }

}  // namespace qtui
