#include "FileFilter.h"

#include <QRegularExpression>

namespace qtui {

QStringList NameFiltersOf(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            // "*.*" means every file, also those without an extension.
            patterns << (pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : pattern.trimmed());
        if (patterns.isEmpty()) continue;
        // The description often names its patterns already: Qt reads the
        // patterns from the parentheses, so they are given once, ours.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)$")));
        if (description.isEmpty()) description = patterns.join(QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

}  // namespace qtui
