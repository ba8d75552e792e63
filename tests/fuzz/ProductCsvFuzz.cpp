// Any bytes read as a products CSV file: the records and the check come out
// the same whatever the blocks the bytes arrive in, what is kept of a record
// stays bounded, and every product kept fits its record's fields.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "ledger/CsvReader.h"
#include "ledger/ProductCsv.h"
#include "platform/Ansi.h"

namespace {

// What two runs over the same bytes must agree on. Updates are compared by number only, while
// products are compared byte for byte.
struct Outcome {
    std::vector<std::string> Errors;
    std::int64_t ErrorCount;
    std::string Products;
    std::size_t Updates;
    bool Utf8;
    bool operator==(const Outcome&) const = default;
};

// Feeds the bytes in pieces of the given block size, which must not be zero or the loop would
// never advance. The reader is finished before the check, so the check closes only after the
// reader has handed on its records.
Outcome Run(std::string_view bytes, std::size_t block, ledger::CsvText text) {
    static const std::unordered_set<std::string> stored = {"Widget"};
    ledger::ProductCsvCheck check(text, stored, 1);
    ledger::CsvReader reader([&](const ledger::CsvRow& record) {
        // A record may have more fields than are kept, so FieldCount can exceed the size of Fields
        // but never fall below it.
        if (record.Fields.size() > ledger::CsvReader::kMaxKeptFields ||
            static_cast<std::int64_t>(record.Fields.size()) > record.FieldCount)
            std::abort();
        for (const auto& field : record.Fields)
            if (field.Bytes.size() > ledger::CsvReader::kMaxFieldBytes) std::abort();
        return check.Take(record);
    });
    // substr shortens the last piece to what is left.
    for (std::size_t at = 0; at < bytes.size(); at += block) reader.Take(bytes.substr(at, block));
    reader.Finish();
    check.Finish();
    return {check.Errors().First, check.Errors().Count, check.Products().Bytes(), check.Updates().size(),
            reader.Utf8()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first input byte picks a block of 1 to 7 bytes and is not part of the CSV text; a byte
    // of 9 gives 1 + 2 = 3.
    const std::size_t block = 1 + data[0] % 7;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const ledger::CsvText text : {ledger::CsvText::Utf8, ledger::CsvText::Windows1252}) {
        // A block longer than the text delivers it in a single Take, the reference for the split
        // run.
        const Outcome whole = Run(bytes, bytes.size() + 1, text);
        if (!(Run(bytes, block, text) == whole)) std::abort();
        const auto kept = static_cast<std::int64_t>(whole.Errors.size());
        // Errors may be dropped only once the list is full: 3 counted with 2 kept passes only if
        // kKept is 2.
        if (kept > static_cast<std::int64_t>(ledger::LineErrors::kKept) || kept > whole.ErrorCount ||
            (kept < whole.ErrorCount && kept != static_cast<std::int64_t>(ledger::LineErrors::kKept)))
            std::abort();
        // Whole records only, so the decoding below never reads past the end.
        if (whole.Products.size() % store::ProductRecord::Size != 0) std::abort();
        for (std::size_t at = 0; at < whole.Products.size(); at += store::ProductRecord::Size) {
            const store::ProductRecord product = store::ProductRecord::Decode(whole.Products.data() + at);
            if (product.Product.empty()) std::abort();
            for (const ledger::ProductColumn& column : ledger::kProductColumns)
                if (platform::CharCount(product.*column.Member) > column.Field.Capacity) std::abort();
        }
    }
    return 0;
}
