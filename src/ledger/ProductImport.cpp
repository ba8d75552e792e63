/*
 * Brings a CSV file into Inventory.dat in two stages. The constructor loads the stored names, then
 * feeds the CSV in blocks through a CsvReader into a ProductCsvCheck, starting over as
 * Windows-1252 when the bytes are not UTF-8. Store later writes what that check collected: an
 * append when there are only new products, a rewrite of the inventory when some are to be updated.
 */
#include "ProductImport.h"

#include <optional>
#include <unordered_set>

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "store/RecordFile.h"

namespace ledger {

namespace {

using ProductFile = store::RecordFile<store::ProductRecord>;

constexpr std::size_t kBlockBytes = 64 * 1024;

platform::Error TooLarge(const std::string& path) {
    return platform::Error("No product is added from " + path + ": it is larger than " +
                           platform::GroupedDigits(kMaxProductCsvBytes) + " bytes, more than a CSV file of " +
                           platform::GroupedDigits(store::kMaxProducts) + " products needs.");
}

// Reads the file from its start into the check, taking its bytes as the
// text says; false when they are to be UTF-8 and are not.
bool CheckLines(platform::File& csv, const std::string& path, CsvText text, ProductCsvCheck& check) {
    bool notUtf8 = false;
    // The row function has to ask the reader that is built around it, so it goes through a pointer
    // set once the reader exists and before the first block is taken.
    const CsvReader* reading = nullptr;
    CsvReader reader([&](const CsvRow& record) {
        // Asked before the check sees the row, so that bytes already known not to be UTF-8 are not
        // decoded as such. Returning false ends the reading, as a faulty header does.
        if (text == CsvText::Utf8 && !reading->Utf8()) {
            notUtf8 = true;
            return false;
        }
        return check.Take(record);
    });
    reading = &reader;
    std::string block(kBlockBytes, '\0');
    std::int64_t read = 0;
    for (std::size_t n; (n = csv.Read(block.data(), block.size())) > 0;) {
        read += static_cast<std::int64_t>(n);
        if (read > kMaxProductCsvBytes) throw TooLarge(path);  // grown since it was opened
        if (!reader.Take({block.data(), n})) break;
    }
    reader.Finish();
    // Tested after reader.Finish, so that a row handed over there counts too. The check is left
    // unfinished because the caller replaces it.
    if (notUtf8) return false;
    check.Finish();
    return true;
}

}  // namespace

ProductImport::ProductImport(const std::string& csvPath, const std::string& inventoryDat)
    : inventoryDat_(inventoryDat) {
    platform::File csv(csvPath, platform::OpenMode::Read);
    if (csv.Size() > kMaxProductCsvBytes) throw TooLarge(csvPath);
    // Must come before the check is made, which copies the count and refers to the names.
    ReadStoredNames();
    check_.emplace(CsvText::Utf8, storedNames_, storedCount_);
    if (!CheckLines(csv, csvPath, CsvText::Utf8, *check_)) {
        csv.Seek(0);
        // A new check drops the errors, names and products gathered in the UTF-8 pass; otherwise
        // each line would meet its own name as a duplicate.
        check_.emplace(CsvText::Windows1252, storedNames_, storedCount_);
        CheckLines(csv, csvPath, CsvText::Windows1252, *check_);
    }
    csv.Close();
}

void ProductImport::ReadStoredNames() {
    // Without an inventory file there are no names and the count stays 0, so every product is new.
    if (!platform::Files().Exists(inventoryDat_)) return;
    auto file = ProductFile::OpenForReading(inventoryDat_);
    // The division drops a part record at the end of the file.
    storedCount_ = file.File().Size() / static_cast<std::int64_t>(store::ProductRecord::Size);
    if (storedCount_ > store::kMaxProducts)
        throw platform::Error("No product is added: " + inventoryDat_ + " holds " +
                              platform::GroupedDigits(storedCount_) + " products, more than the " +
                              platform::GroupedDigits(store::kMaxProducts) + " Quorvane keeps.");
    storedNames_.reserve(static_cast<std::size_t>(storedCount_));
    store::ProductRecord buffer;
    file.ScanUntil(buffer, [&](const char* record) {
        // Records that share a name make one entry here, while storedCount_ counts each record, as
        // the limit on products needs.
        storedNames_.emplace(store::StoredBytes(record, store::product_layout::Product));
        return false;
    });
    file.Close();
}

void ProductImport::Store(const std::string& inventoryTmp) {
    if (check_->Updates().empty()) {
        // Any error beyond stored names has left both collections empty, so nothing is written for
        // such a file.
        if (check_->Products().Empty()) return;
        auto file = ProductFile::OpenForScanAndAppend(inventoryDat_);
        // Records appended after a part record would not start at a multiple of the record size,
        // so this fails before anything is written.
        if (file.EndsInPartRecord()) throw platform::InOutError(platform::kReadBeyondEnd);
        file.File().Seek(file.File().Size());
        file.AppendBatch(check_->Products());
        // The products are on the disk: a close that fails now loses nothing.
        try {
            file.Close();
        } catch (const std::exception&) {
        }
        return;
    }
    const auto& updates = check_->Updates();
    store::ProductRecord buffer;
    store::RecordFileRewrite<store::ProductRecord>(
        inventoryDat_, inventoryTmp, buffer,
        [&](const char* stored, int, store::ProductRecord& replaced) {
            // Every record with the name is replaced, should the inventory hold it more than once.
            const auto update = updates.find(std::string(store::StoredBytes(stored, store::product_layout::Product)));
            if (update == updates.end()) return store::RewriteAction::Copy;
            // Decoding the stored record first keeps its supplier, weight and other fields; only
            // price and stock come from the CSV.
            replaced = store::ProductRecord::Decode(stored);
            replaced.Price = update->second.first;
            replaced.Stock = update->second.second;
            return store::RewriteAction::Replace;
        },
        check_->Products());
}

std::string ImportRefusalText(const LineErrors& errors, const std::string& fileName) {
    std::string text = "No product is added from " + fileName + ":";
    for (const std::string& error : errors.First) text += "\n" + error;
    // With 12 errors, ten are listed and the text ends in "and 2 more."
    const std::int64_t more = errors.Count - static_cast<std::int64_t>(errors.First.size());
    if (more > 0) text += "\nand " + std::to_string(more) + " more.";
    return text;
}

}  // namespace ledger
