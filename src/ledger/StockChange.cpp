/*
 * Adds the change to the stock in 64 bits and refuses a result that the record could not hold,
 * before any text is returned.
 */
#include "StockChange.h"

#include <limits>

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "store/ProductRecord.h"

namespace ledger {

std::string ChangedStock(const std::string& product, const std::string& stockText, std::int64_t change) {
    const std::int64_t stock = std::int64_t{platform::StrToInt(stockText)} + change;
    const std::string text = std::to_string(stock);
    // 2147483647 plus 1 arrives here as 2147483648 instead of wrapping. The text's size counts a
    // minus sign as well.
    if (stock > std::numeric_limits<std::int32_t>::max() || stock < std::numeric_limits<std::int32_t>::min() ||
        text.size() > store::product_layout::Stock.Capacity)
        throw platform::Error("The product \"" + product + "\" cannot hold a stock of " + text + ".");
    return text;
}

}  // namespace ledger
