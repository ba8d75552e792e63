/*
 * Tries the price, the stock and the weight in that order with the functions that read such
 * numbers, and takes an exception as a refusal, so only the first unreadable one is named.
 */
#include "ProductFields.h"

#include <exception>
#include <functional>

#include "Amount.h"
#include "platform/Convert.h"

namespace ledger {

namespace {

bool Reads(const std::string& text, const std::function<void(const std::string&)>& read) {
    // Empty text passes without calling the reader, which leaves required fields to the caller.
    if (text.empty()) return true;
    try {
        read(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> ProductFieldsRefusal(const std::string& price, const std::string& stock,
                                                const std::string& weightOz) {
    if (!Reads(price, [](const std::string& t) { ReadAmount(t); })) return "Price must be a number such as 12.50";
    if (!Reads(stock, [](const std::string& t) { platform::StrToInt(t); }))
        return "Available Stock must be a whole number such as 24";
    if (!Reads(weightOz, [](const std::string& t) { ReadDecimal(t); })) return "Weight Oz must be a number such as 8.5";
    return std::nullopt;
}

}  // namespace ledger
