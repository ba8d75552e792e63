// Changes written in place on a full folder: after each, the file holds the
// bytes a rewrite record by record through the .tmp would leave (every
// other record as it was stored, unused bytes and all; each changed record
// encoded whole), the file was not replaced, and the buffers hold what such
// a rewrite leaves in them.
#include <sys/stat.h>

#include <set>

#include "RecordBytes.h"
#include "ScaleFixture.h"

namespace scale {
namespace {

using forms::ModalResult;
using store::InvoiceRecord;
using store::ProductRecord;

ino_t InodeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_ino;
}

// The file a rewrite makes from `before` when the records at these 0-based
// indexes are replaced by what `after` holds there: the others copied as
// they were stored, the replaced ones encoded from their records.
template <class Record>
std::string Rewritten(const std::string& before, const std::string& after, const std::set<std::size_t>& changed) {
    std::string bytes = before;
    const auto records = DecodeRecords<Record>(after);
    for (std::size_t i : changed) bytes = WithRecord(bytes, i, records[i]);
    return bytes;
}

class InPlace : public ScaleTest {
protected:
    void SetUp() override {
        StartOnSharedFolder();
        inventory_ = InodeOf(s.PathOf("Inventory/Inventory.dat"));
        invoices_ = InodeOf(s.PathOf("Invoices/Invoice.dat"));
    }
    // The records of the file that differ between the two, by index.
    template <class Record>
    static std::set<std::size_t> Differing(const std::string& a, const std::string& b) {
        std::set<std::size_t> differing;
        for (std::size_t i = 0; i * Record::Size < a.size(); ++i)
            if (a.compare(i * Record::Size, Record::Size, b, i * Record::Size, Record::Size) != 0) differing.insert(i);
        return differing;
    }
    // The products' file after a step that replaced these records.
    void ExpectProductsRewritten(const std::string& before, const std::set<std::size_t>& changed) {
        const std::string after = ProductFile();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(Differing<ProductRecord>(before, after).size() <= changed.size());
        EXPECT_EQ(after, Rewritten<ProductRecord>(before, after, changed));
        EXPECT_EQ(InodeOf(s.PathOf("Inventory/Inventory.dat")), inventory_) << "replaced, not written in place";
        EXPECT_FALSE(std::filesystem::exists(s.PathOf("Inventory/Inventory.tmp")));
        EXPECT_EQ(ReadBytes(s.PathOf("Inventory/Inventory.jnl"))[0], '\0');
    }
    void Move(int index, int quantity) {
        s.PickItem("MainForm", "ProductListing", index);
        s.Main().Quanity->SetItemIndex(quantity - 1);
        s.Press("MainForm", "Purchase");
    }
    std::size_t Last() { return Folder().Products.size() - 1; }

    ino_t inventory_ = 0, invoices_ = 0;
};

TEST_F(InPlace, MovesUndosAndReturnsLeaveARewritesBytes) {
    const auto& products = Folder().Products;
    // "Spare Part" is held by record 7 and by the file's last.
    ASSERT_EQ(products[6].Product, "Spare Part");
    ASSERT_EQ(products[Last()].Product, "Spare Part");
    desk::TMainForm& m = s.Main();

    std::string before = ProductFile();
    Move(6, 2);
    ProductRecord moved = products[6];
    moved.Stock = "38";
    // Both records of the name take the fields; the buffer holds the last.
    EXPECT_TRUE(DecodeRecords<ProductRecord>(ProductFile())[Last()] == moved);
    EXPECT_TRUE(m.ProductBuffer == moved);
    ExpectProductsRewritten(before, {6, Last()});

    before = ProductFile();
    Move(300, 3);
    Move(2, 1);
    Move(6, 1);
    ASSERT_EQ(m.LineIndex, 5);
    ExpectProductsRewritten(before, {300, 2, 6, Last()});

    before = ProductFile();
    s.ClickCell("MainForm", "Invoice", 0, 4);
    s.Press("MainForm", "UndoPurchase");
    EXPECT_EQ(DecodeRecords<ProductRecord>(ProductFile())[6].Stock, "38");
    ExpectProductsRewritten(before, {6, Last()});
    EXPECT_TRUE(m.ProductBuffer == DecodeRecords<ProductRecord>(ProductFile())[Last()]);

    // The return gives back three lines as one change: what the rewrites of
    // each line one after the other leave.
    before = ProductFile();
    ClearMessages();
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Return the invoice to \"Stock\" and start over?"});
    EXPECT_EQ(m.LineIndex, 1);
    ExpectProductsRewritten(before, {2, 6, 300, Last()});
    EXPECT_EQ(
        SignificantDifference<ProductRecord>(ProductFile(), WithRecord(Folder().ProductBytes, Last(), products[6])),
        "");
    // The fields show the last line's product; the buffer holds the file's
    // last record, as the rewrite of that line left it.
    EXPECT_EQ(s.Text("MainForm", "Product"), "Widget ");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "80");
    EXPECT_TRUE(m.ProductBuffer == DecodeRecords<ProductRecord>(ProductFile())[Last()]);
    EXPECT_FALSE(m.HasUnsavedChanges());
}

// Stock given back on leaving the desk, and a product's UpDate.
TEST_F(InPlace, StockGivenBackAndAProductUpdateLeaveARewritesBytes) {
    desk::TMainForm& m = s.Main();
    const auto& products = Folder().Products;
    std::string before = ProductFile();
    Move(120, 2);
    // The first move leaves the file's last record in the buffer, which
    // shows "Spare Part" as it holds it: both records take its fields.
    Move(6, 1);
    ExpectProductsRewritten(before, {120, 6, Last()});
    EXPECT_EQ(DecodeRecords<ProductRecord>(ProductFile())[6].Price, products[Last()].Price);
    before = ProductFile();
    s.Backend.Answer(ModalResult::Discard);
    s.Press("MainForm", "NewInvoice");
    EXPECT_FALSE(m.HasUnsavedChanges());
    ExpectProductsRewritten(before, {120, 6, Last()});
    EXPECT_EQ(
        SignificantDifference<ProductRecord>(ProductFile(), WithRecord(Folder().ProductBytes, 6, products[Last()])),
        "");

    before = ProductFile();
    s.PickItem("MainForm", "ProductListing", 250);
    s.Type("MainForm", "WeightOz", "2.5");
    s.Press("MainForm", "UpDate");
    ExpectProductsRewritten(before, {250});
    EXPECT_EQ(DecodeRecords<ProductRecord>(ProductFile())[250].WeightOz, "2.5");
}

TEST_F(InPlace, AnInvoiceUpdateLeavesARewritesBytes) {
    const std::string before = InvoiceFile();
    FindAt(1234);
    s.Main().Phone->SetText("555-7777");
    s.Press("MainForm", "UpDateCustomer");
    EXPECT_EQ(s.LastMessage(), "\"Customer Invoice Updated.\"");
    const std::string after = InvoiceFile();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after, Rewritten<InvoiceRecord>(before, after, {1233}));
    EXPECT_EQ(DecodeRecords<InvoiceRecord>(after)[1233].Phone, "555-7777");
    EXPECT_EQ(InodeOf(s.PathOf("Invoices/Invoice.dat")), invoices_);
    // The buffer holds the last record, as the rewrite reading every record leaves it.
    EXPECT_TRUE(s.Main().InvoiceBuffer == Folder().Invoices.back());
    EXPECT_EQ(s.Main().Gauge1->Progress(), 0);
}

}  // namespace
}  // namespace scale
