#pragma once
// The first free name of a numbered run of names (stem-2, stem-3 ... with
// their extensions), found from one listing of their folder instead of a
// look at each name already taken.
#include <functional>
#include <string>
#include <vector>

namespace ledger {

// The first of stem + "2", stem + "3" ... that `usable` accepts. A number
// under which the folder's listing shows something other than a link, with
// one of the extensions, is passed over without a look, unless that name is
// `mine`; the others, and links, whose targets only a look can tell, are
// asked of `usable` in turn. Without a listing every number is asked.
std::string FirstUsableNumbered(const std::string& stem, const std::vector<std::string>& extensions,
                                const std::function<bool(const std::string& path)>& mine,
                                const std::function<bool(const std::string& numbered)>& usable);

}  // namespace ledger
