#pragma once
// The first free name of a numbered run of names (stem-2.rtf, stem-3.rtf ...),
// found from one listing of their folder instead of a look at each name
// already taken.
#include <functional>
#include <string>

namespace ledger {

// The first of stem + "2" + extension, stem + "3" + extension ... that
// `usable` accepts. A name the folder's listing shows something under is
// not usable (unless it is `mine`) and is passed over without a look; the
// others, and links, whose targets only a look can tell, are asked of
// `usable` in turn. Without a listing every name is asked.
std::string FirstUsableNumbered(const std::string& stem, const std::string& extension, const std::string& mine,
                                const std::function<bool(const std::string&)>& usable);

}  // namespace ledger
