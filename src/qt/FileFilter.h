#pragma once
// File dialog filters as the forms give them, "Report files (*.rpt)|*.rpt|
// All files (*.*)|*.*", in Qt's form: one "Description (patterns)" each.
#include <QStringList>
#include <string>

namespace qtui {

QStringList NameFiltersOf(const std::string& filter);

}  // namespace qtui
