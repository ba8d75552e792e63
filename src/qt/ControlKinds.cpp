/*
 * Joins the families' lists into one table keyed by control type and looks a control's binding up
 * there. The table is built at the first lookup and kept for the rest of the run.
 */
#include "ControlKinds.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace qtui {

namespace {

using KindTable = std::unordered_map<std::type_index, KindBinding>;

const KindTable& Kinds() {
    static const KindTable table = [] {
        KindTable all;
        // insert keeps the entry already there, so if two families bound the same type, the
        // earlier one here would win.
        for (auto family : {DisplayKinds, ButtonKinds, TextKinds, ListKinds, GridKinds})
            for (KindEntry& entry : family()) all.insert(std::move(entry));
        return all;
    }();
    return table;
}

std::string KindName(const std::type_info& kind) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : kind.name();
}

}  // namespace

const KindBinding& BindingOf(const forms::Control& control) {
    const KindTable& kinds = Kinds();
    auto it = kinds.find(typeid(control));
    if (it == kinds.end())
        throw std::logic_error("The window system has no widget for a control of kind " + KindName(typeid(control)) +
                               " (" + control.Name() + ")");
    return it->second;
}

}  // namespace qtui
