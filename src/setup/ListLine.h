#pragma once
// One entry of a list control, as the lists of Setup are read: an index past
// the end fails with the system's "List index out of bounds (%d)".
#include <string>

#include "forms/Lists.h"
#include "platform/Errors.h"

namespace setup {

inline const std::string& Line(const forms::ListControl& list, int index) {
    if (index < 0 || index >= list.Count()) throw platform::ListIndexOutOfBounds(index);
    return list.Item(index);
}

// What stands for the name an empty line k of a list does not give, in an
// error such as "Cannot open file %s".
inline std::string EmptyLine(const std::string& listName, int index) {
    return "(line " + std::to_string(index + 1) + " of " + listName + " is empty)";
}

}  // namespace setup
