// Rewriting a record file through its temporary file: copy, replace and
// remove, matched by a field or by position.
#include <gtest/gtest.h>

#include "RecordBytes.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordFile.h"

namespace {

using store::InvoiceRecord;
using store::ProductRecord;
using store::RewriteAction;
using storetest::Bytes;

// The supplier's name is built from the product's, so records of different products differ in more
// than the field they are matched by.
ProductRecord Product(const std::string& name, const std::string& stock = "1") {
    ProductRecord p;
    p.SupplierName = "Supplier of " + name;
    p.Product = name;
    p.Stock = stock;
    return p;
}

// The number goes into both the last name and the first line's quantity, so each invoice has bytes
// of its own and a wrong one in the result is noticed.
InvoiceRecord Invoice(int n) {
    InvoiceRecord r;
    r.FirstName = "Customer";
    r.LastName = std::to_string(n);
    r.LineProduct[0] = "Widget";
    r.LineQuantity[0] = std::to_string(n);
    r.LineIndex = 2;
    return r;
}

std::vector<InvoiceRecord> Invoices(std::initializer_list<int> numbers) {
    std::vector<InvoiceRecord> records;
    for (int n : numbers) records.push_back(Invoice(n));
    return records;
}

class Rewrite : public ::testing::Test {
protected:
    std::string Dat() const { return folder_.PathOf("Inventory.dat"); }
    std::string Tmp() const { return folder_.PathOf("Inventory.tmp"); }

    // Products matched by name, as deleting or updating a product does.
    void RewriteProducts(const std::string& key, RewriteAction onMatch, const ProductRecord& replacement = {}) {
        // The buffer is local, so these tests look at the files only, not at the record left
        // behind.
        ProductRecord buffer;
        store::RecordFileRewrite<ProductRecord>(Dat(), Tmp(), buffer,
                                                [&](const char* stored, int, ProductRecord& record) {
                                                    // The stored bytes are decoded into the record
                                                    // first, since both the comparison and a later
                                                    // Replace work on it.
                                                    record = ProductRecord::Decode(stored);
                                                    // The comparison is exact: upper and lower case and
                                                    // trailing spaces count.
                                                    if (record.Product != key) return RewriteAction::Copy;
                                                    // The replacement matters for Replace alone; with
                                                    // Copy or Remove it is ignored.
                                                    if (onMatch == RewriteAction::Replace) record = replacement;
                                                    return onMatch;
                                                });
    }

    storetest::TempFolder folder_;
};

TEST_F(Rewrite, ProductsMatchedByName) {
    // Two records match "Bolt" exactly, one of them with another stock. "bolt" and "Bolt " are
    // near misses that must come through each case unchanged.
    const std::vector<ProductRecord> products = {Product("Bolt"), Product("Nut"), Product("Bolt", "9"), Product("bolt"),
                                                 Product("Bolt ")};
    // The new record has another name as well as another stock, so the whole record is seen to be
    // replaced, not one field.
    const ProductRecord updated = Product("Hex Bolt", "5");
    const struct {
        const char* name;
        RewriteAction action;
        std::vector<ProductRecord> after;
    } cases[] = {
        {"copy", RewriteAction::Copy, products},
        {"replace every match",
         RewriteAction::Replace,
         {updated, Product("Nut"), updated, Product("bolt"), Product("Bolt ")}},
        {"remove every match", RewriteAction::Remove, {Product("Nut"), Product("bolt"), Product("Bolt ")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::WriteBytes(Dat(), Bytes(products));
        // The replacement is passed in each case, though only the replace case uses it.
        RewriteProducts("Bolt", c.action, updated);
        EXPECT_EQ(storetest::ReadBytes(Dat()), Bytes(c.after));
        // A rewrite that succeeds must leave no temporary file behind.
        EXPECT_FALSE(std::filesystem::exists(Tmp()));
    }
}

TEST_F(Rewrite, RemovingTheOnlyProductLeavesAnEmptyFile) {
    storetest::WriteBytes(Dat(), Bytes<ProductRecord>({Product("Bolt")}));
    RewriteProducts("Bolt", RewriteAction::Remove);
    // Stops the test here if the file is gone, because file_size throws for a missing file.
    ASSERT_TRUE(std::filesystem::exists(Dat()));
    EXPECT_EQ(std::filesystem::file_size(Dat()), 0u);
}

TEST_F(Rewrite, InvoicesMatchedByPosition) {
    const std::string dat = folder_.PathOf("Invoice.dat");
    const std::string tmp = folder_.PathOf("Invoice.tmp");
    // 99 is outside the 1 to 10 of the starting file, so the replaced record can't be mistaken for
    // one that was there.
    const InvoiceRecord updated = Invoice(99);
    // The cases take the first, the last and a middle record, where a position off by one would
    // show.
    const struct {
        const char* name;
        int position;
        RewriteAction action;
        std::vector<InvoiceRecord> after;
    } cases[] = {
        {"remove 3 of 10", 3, RewriteAction::Remove, Invoices({1, 2, 4, 5, 6, 7, 8, 9, 10})},
        {"remove the first", 1, RewriteAction::Remove, Invoices({2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {"remove the last", 10, RewriteAction::Remove, Invoices({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"replace 5 of 10", 5, RewriteAction::Replace, Invoices({1, 2, 3, 4, 99, 6, 7, 8, 9, 10})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::WriteBytes(dat, Bytes(Invoices({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
        std::vector<int> positions;
        InvoiceRecord buffer;
        store::RecordFileRewrite<InvoiceRecord>(dat, tmp, buffer,
                                                [&](const char*, int position, InvoiceRecord& record) {
                                                    // Notes each call before deciding, so the list shows
                                                    // every record offered, not just the one matched.
                                                    positions.push_back(position);
                                                    // Positions are those in the old file. After record
                                                    // 3 is removed, the next one is still offered as 4,
                                                    // though it becomes the third record of the new
                                                    // file.
                                                    if (position != c.position) return RewriteAction::Copy;
                                                    if (c.action == RewriteAction::Replace) record = updated;
                                                    return c.action;
                                                });
        // The callback must be called once for each record, in file order and from 1, and must go
        // on after the match.
        EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(storetest::ReadBytes(dat), Bytes(c.after));
    }
}

// A .tmp that is there before the rewrite is not this rewrite's: it is left
// byte for byte, and the rewrite goes through a temporary file of its own.
TEST_F(Rewrite, ATemporaryFileFoundIsLeftAsItIs) {
    // The length is 17 bytes past five records and the filler is no record of these tests, so any
    // reuse or overwriting of the file would change the comparison below.
    const std::string found(5 * ProductRecord::Size + 17, '\x7F');
    storetest::WriteBytes(Tmp(), found);
    storetest::WriteBytes(Dat(), Bytes<ProductRecord>({Product("Bolt"), Product("Nut")}));
    RewriteProducts("Nut", RewriteAction::Remove);
    EXPECT_EQ(storetest::ReadBytes(Dat()), Bytes<ProductRecord>({Product("Bolt")}));
    EXPECT_EQ(storetest::ReadBytes(Tmp()), found);
    const auto folder = std::filesystem::path(Dat()).parent_path();
    // Two entries are the data file and the .tmp that was found. A third would be the rewrite's
    // own temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}), 2);
}

TEST_F(Rewrite, MissingDataFileFailsAndCreatesNothing) {
    try {
        // The record to remove doesn't matter, as the rewrite must fail before there is a record
        // to offer.
        RewriteProducts("Bolt", RewriteAction::Remove);
        ADD_FAILURE() << "no error";
    } catch (const platform::InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // The failed rewrite must not leave an empty data file in place of the missing one, nor a
    // temporary file.
    EXPECT_FALSE(std::filesystem::exists(Dat()));
    EXPECT_FALSE(std::filesystem::exists(Tmp()));
}

TEST_F(Rewrite, PartRecordStopsTheRewriteAndLeavesTheDataFile) {
    // The tail is seven bytes of text after two whole records, so the error comes only once both
    // have been read.
    const std::string before = Bytes<ProductRecord>({Product("Bolt"), Product("Nut")}) + "partial";
    storetest::WriteBytes(Dat(), before);
    try {
        // Nut lies before the part record, so its removal is already decided when the read fails.
        RewriteProducts("Nut", RewriteAction::Remove);
        ADD_FAILURE() << "no error";
    } catch (const platform::InOutError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    // That removal must not reach the data file: the old bytes stay, the part record included.
    EXPECT_EQ(storetest::ReadBytes(Dat()), before);
}

}  // namespace
