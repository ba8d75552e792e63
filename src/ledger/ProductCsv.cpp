/*
 * Checks the rows of a products CSV one at a time, in file order, and sorts them into new
 * products, updates and errors. The first row that is not blank is taken as the header and fills
 * fieldOf_, which ProductRefusal then uses to find each column's field in the later rows. An error
 * other than a product already stored empties both collections, yet checking goes on so that later
 * errors are counted too. Finish belongs after the last row, since a file without a header is
 * reported there.
 */
#include "ProductCsv.h"

#include <cctype>

#include "ProductFields.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"

namespace ledger {

using store::ProductRecord;

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string FaultText(CsvFault fault) {
    return fault == CsvFault::UnclosedQuote ? "A quoted field is not closed before the end of the file"
                                            : "A quoted field goes on after its closing quote";
}

std::string ColumnNames() {
    std::string names;
    for (const ProductColumn& column : kProductColumns) names += (names.empty() ? "" : ", ") + std::string(column.Name);
    return names;
}

// The name without the blanks around it, in small letters.
std::string HeaderName(const std::string& text) {
    // A name of nothing but blanks comes back empty, so TakeHeader reports it as a column without
    // a name.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    std::string name = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // The cast to unsigned char is needed because std::tolower is undefined for a negative char,
    // which a byte above 0x7F can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int ColumnNamed(const std::string& name) {
    for (std::size_t c = 0; c < kProductColumns.size(); ++c)
        if (name == kProductColumns[c].Name) return static_cast<int>(c);
    // 0 is the supplier column, so a name that is not found needs a negative answer.
    return -1;
}

// The first character of the UTF-8 text that no stored field can hold.
std::string Unstorable(const std::string& utf8) {
    if (platform::IsAscii(utf8)) return {};
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The first byte tells the character's length, 0xC3 two bytes and 0xE2 three. This holds
        // only while i stands at the start of a character, so the text must be whole UTF-8.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string character = utf8.substr(i, length);
        if (!store::ExactBytes(character)) return character;
        i += length;
    }
    return {};
}

}  // namespace

void LineErrors::Add(std::int64_t line, const std::string& text) {
    // Count goes on after First is full: after 12 errors First holds 10 and Count is 12, from
    // which the refusal text works out how many more there are.
    if (First.size() < kKept) First.push_back("Line " + std::to_string(line) + ": " + text);
    ++Count;
}

// The set of stored names is held by reference, so it must outlive the check.
ProductCsvCheck::ProductCsvCheck(CsvText text, const std::unordered_set<std::string>& storedNames,
                                 std::int64_t storedCount)
    : text_(text), storedNames_(storedNames), storedCount_(storedCount) {
    // -1 marks a column the header has not named; the zeros the array starts with would map every
    // column to the first field.
    fieldOf_.fill(-1);
}

// A faulty product line still answers true, so the rest of the file is checked; only a faulty
// header stops it.
bool ProductCsvCheck::Take(const CsvRow& record) {
    if (headerSeen_) {
        TakeProduct(record);
        return true;
    }
    if (record.Blank()) return true;
    return TakeHeader(record);
}

void ProductCsvCheck::Finish() {
    if (!headerSeen_) errors_.Add(1, "The header naming the columns is missing");
}

bool ProductCsvCheck::TakeHeader(const CsvRow& record) {
    // Set before the header is judged, so that Finish does not report a faulty header as a missing
    // one as well.
    headerSeen_ = true;
    headerFields_ = record.FieldCount;
    const std::int64_t before = errors_.Count;
    if (record.Fault != CsvFault::None) errors_.Add(record.Line, FaultText(record.Fault));
    // FieldCount can exceed the fields held in Fields. The surplus is reported as a number,
    // because the loop below can name only what Fields holds.
    if (record.FieldCount > static_cast<std::int64_t>(record.Fields.size()))
        errors_.Add(record.Line, "The header names " + std::to_string(record.FieldCount) + " columns, more than the " +
                                     std::to_string(kProductColumns.size()) + " Quorvane knows");
    // Faults are gathered over the whole header instead of stopping at the first. A column named
    // twice keeps the field of its first naming.
    for (std::size_t i = 0; i < record.Fields.size(); ++i) {
        const std::string shown = Decoded(record.Fields[i].Bytes);
        const std::string name = HeaderName(shown);
        const int column = ColumnNamed(name);
        if (name.empty())
            errors_.Add(record.Line, "Column " + std::to_string(i + 1) + " of the header has no name");
        else if (column < 0)
            errors_.Add(record.Line, "The column " + Quoted(shown) + " is not one of " + ColumnNames());
        else if (fieldOf_[static_cast<std::size_t>(column)] >= 0)
            errors_.Add(record.Line, "The column " + Quoted(name) + " is named twice");
        else
            fieldOf_[static_cast<std::size_t>(column)] = static_cast<int>(i);
    }
    for (std::size_t c = 0; c < kProductColumns.size(); ++c)
        if (kProductColumns[c].Required && fieldOf_[c] < 0)
            errors_.Add(record.Line, "The column " + Quoted(kProductColumns[c].Name) + " is missing");
    return errors_.Count == before;
}

void ProductCsvCheck::TakeProduct(const CsvRow& record) {
    if (record.Blank()) return;
    ProductRecord product;
    Refusal refusal = ProductRefusal(record, product);
    // newProducts_ goes up only for a line without a fault. With 999,999 products stored the first
    // new one still fits and the second is refused; boundReported_ keeps the lines after it from
    // repeating the error.
    if (refusal.Text.empty() && storedCount_ + ++newProducts_ > store::kMaxProducts && !boundReported_) {
        boundReported_ = true;
        refusal.Text = "Inventory.dat would hold more than the " + platform::GroupedDigits(store::kMaxProducts) +
                       " products Quorvane keeps";
    }
    if (!refusal.Text.empty()) errors_.Add(record.Line, refusal.Text);
    // Such a line counts in both errors_ and storedNamed_, so the two stay equal until an error of
    // another kind comes: 3 and 3 keep the collections, 4 and 3 empty them for good.
    if (refusal.StoredName) ++storedNamed_;
    if (errors_.Count > storedNamed_) {
        // None of them is stored.
        if (!products_.Empty()) products_ = {};
        updates_.clear();
    } else if (refusal.StoredName) {
        // Keyed by the stored bytes, as ProductImport::Store looks records up by theirs. The
        // line's other fields are checked but not kept.
        updates_[platform::ToAnsi(product.Product)] = {product.Price, product.Stock};
    } else if (refusal.Text.empty()) {
        products_.Add(product);
    }
}

// Fills the product field by field, so after an early refusal it is only partly filled. The caller
// uses it only for a sound line or a stored name, and both are decided after every field is set.
ProductCsvCheck::Refusal ProductCsvCheck::ProductRefusal(const CsvRow& record, ProductRecord& product) {
    if (record.Fault != CsvFault::None) return {FaultText(record.Fault)};
    // Must come before the loop, which indexes the line's fields by positions taken from the
    // header.
    if (record.FieldCount != headerFields_)
        return {std::to_string(record.FieldCount) + " fields where the header has " + std::to_string(headerFields_)};
    for (std::size_t c = 0; c < kProductColumns.size(); ++c) {
        const ProductColumn& column = kProductColumns[c];
        // A column the header leaves out keeps the value the record started with.
        if (fieldOf_[c] < 0) continue;
        const CsvField& field = record.Fields[static_cast<std::size_t>(fieldOf_[c])];
        const std::string tooLong =
            std::string(column.Label) + " must be at most " + std::to_string(column.Field.Capacity) + " characters";
        // A cut field is refused before decoding, since its bytes are not the whole text.
        if (field.Cut) return {tooLong};
        std::string text = Decoded(field.Bytes);
        if (const std::string bad = Unstorable(text); !bad.empty())
            return {std::string(column.Label) + " holds " + Quoted(bad) + ", a character Quorvane cannot store"};
        // The limit is in characters, not UTF-8 bytes: an accented e takes two bytes here but one
        // in Windows-1252.
        if (platform::CharCount(text) > column.Field.Capacity) return {tooLong};
        product.*column.Member = std::move(text);
    }
    if (product.Product.empty()) return {"Product must not be empty"};
    // The first line of a name is kept whatever else is wrong with it, so a
    // second line of it is named as one.
    const auto [first, isFirst] = lineOfName_.try_emplace(platform::ToAnsi(product.Product), record.Line);
    if (const auto refusal = ProductFieldsRefusal(product.Price, product.Stock, product.WeightOz)) return {*refusal};
    if (!isFirst)
        return {"The product " + Quoted(product.Product) + " is also on line " + std::to_string(first->second)};
    // Tested last, so StoredName is set only on a line with no other fault; OnlyStoredNamed relies
    // on that.
    if (storedNames_.contains(first->first))
        return {"This product " + Quoted(product.Product) + " is currently in the product listing!!!", true};
    return {};
}

std::string ProductCsvCheck::Decoded(const std::string& bytes) const {
    return text_ == CsvText::Utf8 ? bytes : platform::FromAnsi(bytes);
}

}  // namespace ledger
