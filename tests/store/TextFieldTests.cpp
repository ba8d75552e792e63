// The fixed text field inside the records: values cut to the capacity,
// unused bytes ignored, bad length bytes held to the field, Windows-1252.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordFile.h"

namespace {

using storetest::PutText;

// The buffer is exactly one product record: the last text field starts at 185 and takes a length
// byte plus ten characters, ending at 196.
std::string Encoded(const store::ProductRecord& p) {
    std::string bytes(196, '\0');
    p.Encode(bytes.data());
    return bytes;
}

// 1548 bytes reach the end of the four-byte integer that begins at 1544, behind the last text
// field.
std::string Encoded(const store::InvoiceRecord& r) {
    std::string bytes(1548, '\0');
    r.Encode(bytes.data());
    return bytes;
}

// The stored field: its length byte and the bytes it counts.
std::string StoredText(const std::string& record, std::size_t offset) {
    // The cast matters for lengths from 128 up: where char is signed they would turn negative and
    // then into a huge count, and substr would return the rest of the record.
    return record.substr(offset + 1, static_cast<unsigned char>(record[offset]));
}

// The cases cover fields of different capacities in both record types. Phone starts at 131, right
// behind Date (122 plus a length byte and eight characters), so reading it back intact shows that
// the ten-character date did not spill over.
TEST(TextField, LongerValueIsCutToTheCapacity) {
    const std::string twentyOne = "ABCDEFGHIJKLMNOPQRSTU";
    store::InvoiceRecord invoice;
    invoice.Date = "12/21/2026";
    invoice.Phone = "555-0100";
    invoice.City = "";
    // Twenty-five characters make 50 bytes of UTF-8 for a field of 24. Cutting by characters
    // leaves 24 whole letters, each stored as the single byte E9; cutting the UTF-8 at 24 bytes
    // would leave only twelve.
    for (int i = 0; i < 25; ++i) invoice.City += "\xC3\xA9";  // é, two bytes in UTF-8, one stored
    invoice.LineQuantity[0] = "12345";
    store::ProductRecord product;
    product.Product = twentyOne;
    product.Price = "12.5000000001";

    const std::string inv = Encoded(invoice);
    const std::string prod = Encoded(product);
    const struct {
        const char* field;
        std::string stored, expected;
    } cases[] = {
        {"Date", StoredText(inv, 122), "12/21/20"},
        {"Phone after Date", StoredText(inv, 131), "555-0100"},
        {"City", StoredText(inv, 83), std::string(24, '\xE9')},
        {"LineQuantity 1", StoredText(inv, 669), "1234"},
        {"Product", StoredText(prod, 142), "ABCDEFGHIJKLMNOPQRST"},
        {"Price", StoredText(prod, 163), "12.5000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.stored, c.expected);
    }
    // The cut value is what a reader gets back, and FitText gives the same text without going
    // through a record.
    EXPECT_EQ(store::InvoiceRecord::Decode(inv.data()).Date, "12/21/20");
    EXPECT_EQ(store::FitText("12/21/2026", 8), "12/21/20");
}

// Two files that differ only after each field's text read as the same records.
TEST(TextField, UnusedBytesAreNotSignificant) {
    storetest::TempFolder folder;
    store::ProductRecord p;
    p.SupplierName = "Acme";
    p.SupplierState = "I";
    p.Product = "Widget";
    p.Price = "1.5";
    const std::string clean = Encoded(p);
    std::string dirty = clean;
    // All ten text fields of the product record. Each offset is the previous one plus its capacity
    // plus one for the length byte, for example 82 + 24 + 1 = 107, so a changed layout must be
    // followed here.
    const struct {
        std::size_t offset, capacity;
    } fields[] = {{0, 40},   {41, 40},  {82, 24},  {107, 2},  {110, 10},
                  {121, 20}, {142, 20}, {163, 10}, {174, 10}, {185, 10}};
    for (const auto& f : fields) {
        // Starts at the first byte behind the counted text and leaves the length byte alone. For
        // "Acme" at offset 0 that is bytes 5 to 40; an empty field is filled from its first
        // character on. The filler runs from A6 to CD, so it is never zero.
        for (std::size_t i = 1 + static_cast<unsigned char>(dirty[f.offset]); i <= f.capacity; ++i)
            dirty[f.offset + i] = static_cast<char>(0xA5 + i);
    }
    // Guards the test itself: if the filler had changed nothing, the comparison of the two files
    // below would prove nothing.
    ASSERT_NE(clean, dirty);
    storetest::WriteBytes(folder.PathOf("Clean.dat"), clean + clean);
    storetest::WriteBytes(folder.PathOf("Dirty.dat"), dirty + clean);

    auto readAll = [](const std::string& path) {
        std::vector<store::ProductRecord> records;
        // One buffer serves every read, so text left over from the first record would show up in
        // the second. Each record is copied into the vector before the next read overwrites it.
        store::ProductRecord buffer;
        auto file = store::RecordFile<store::ProductRecord>::OpenForReading(path);
        while (!file.Eof()) {
            file.Read(buffer);
            records.push_back(buffer);
        }
        file.Close();
        return records;
    };
    const auto fromClean = readAll(folder.PathOf("Clean.dat"));
    EXPECT_EQ(fromClean, readAll(folder.PathOf("Dirty.dat")));
    // Two empty results would also compare equal, so the count is checked as well, and checked
    // before the first element is used.
    ASSERT_EQ(fromClean.size(), 2u);
    EXPECT_EQ(fromClean[0], p);
}

// A length byte above the capacity reads as the capacity: never the next
// field's bytes, never past the record.
TEST(TextField, LengthByteAboveCapacityReadsAsCapacity) {
    std::string product(196, '\0');
    PutText(product, 107, "TX");
    PutText(product, 110, "75001");
    // The characters are placed without a length byte, which follows below once the text is in
    // place. This field ends at 196, the end of the record, so a longer read would leave the
    // buffer.
    product.replace(186, 10, "0123456789");
    std::string invoice(1548, '\0');
    invoice.replace(1454, 15, "ABCDEFGHIJKLMNO");
    PutText(invoice, 1469, "5.00");
    invoice.replace(1534, 10, "abcdefghij");
    storetest::PutInt32(invoice, 1544, 3);
    product[185] = 10;
    invoice[1453] = 15;
    invoice[1533] = 10;

    // Each field has something different behind it: another text field for 107 and 1453, the end
    // of the record for 185, and the integer at 1544 for 1533.
    const struct {
        std::string* record;
        std::size_t offset, capacity;
    } fields[] = {{&product, 107, 2}, {&product, 185, 10}, {&invoice, 1453, 15}, {&invoice, 1533, 10}};
    for (const auto& f : fields) {
        // One above the capacity catches an off-by-one limit, 128 is the first value that is
        // negative as a signed char, and 255 is the largest a byte holds. The correct length is
        // put back after the three, so only one field is wrong at a time.
        for (std::size_t length : {f.capacity + 1, std::size_t{128}, std::size_t{255}}) {
            SCOPED_TRACE(testing::Message() << "offset " << f.offset << " length " << length);
            (*f.record)[f.offset] = static_cast<char>(length);
            const auto p = store::ProductRecord::Decode(product.data());
            EXPECT_EQ(p.SupplierState, "TX");
            EXPECT_EQ(p.SupplierZip, "75001");
            EXPECT_EQ(p.WeightOz, "0123456789");
            const auto r = store::InvoiceRecord::Decode(invoice.data());
            EXPECT_EQ(r.LineAmount[24], "ABCDEFGHIJKLMNO");
            EXPECT_EQ(r.Shipping, "5.00");
            EXPECT_EQ(r.Labor, "abcdefghij");
            EXPECT_EQ(r.LineIndex, 3);
        }
        (*f.record)[f.offset] = static_cast<char>(f.capacity);
    }
}

TEST(TextField, Windows1252BytesReadAsUtf8AndWriteBack) {
    // The euro literals are split because a hex escape takes in every hex digit that follows;
    // unsplit, the 5 of "5.00" would become part of the escape.
    const struct {
        std::string stored;  // Windows-1252
        std::string shown;   // UTF-8
    } cases[] = {
        {"Caf\xE9", "Caf\xC3\xA9"},              // é
        {"\x95 Bullet", "\xE2\x80\xA2 Bullet"},  // •
        {"\x80"
         "5.00",
         "\xE2\x82\xAC"
         "5.00"},  // €
        {"Na\xEFve \x93quoted\x94", "Na\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        std::string bytes(196, '\0');
        PutText(bytes, 142, c.stored);
        const auto p = store::ProductRecord::Decode(bytes.data());
        EXPECT_EQ(p.Product, c.shown);
        // Compares the whole record, so the nine fields left empty must also come back as zero
        // bytes.
        EXPECT_EQ(Encoded(p), bytes);
    }
}

// The replacement is per character, not per byte: the last character takes three bytes in UTF-8
// but yields one question mark. Decoding cannot bring the original back.
TEST(TextField, CharacterWithoutAByteIsStoredAsQuestionMark) {
    store::ProductRecord p;
    p.Product = "\xCE\xA9-Widget \xE6\x97\xA5";  // Ω-Widget 日
    const std::string bytes = Encoded(p);
    EXPECT_EQ(StoredText(bytes, 142), "?-Widget ?");
    EXPECT_EQ(store::ProductRecord::Decode(bytes.data()).Product, "?-Widget ?");
}

// Capacities count characters: twenty euro signs fill the twenty-character name.
TEST(TextField, CapacityCountsCharacters) {
    std::string euros;
    for (int i = 0; i < 21; ++i) euros += "\xE2\x82\xAC";
    const struct {
        std::size_t chars;
        std::size_t stored;
    } cases[] = {{1, 1}, {20, 20}, {21, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chars);
        store::ProductRecord p;
        // Each euro sign is three bytes in UTF-8, so the cut always falls between characters. With
        // 20 signs, 60 bytes go in and 20 are stored.
        p.Product = euros.substr(0, 3 * c.chars);
        const std::string bytes = Encoded(p);
        EXPECT_EQ(StoredText(bytes, 142), std::string(c.stored, '\x80'));
        EXPECT_EQ(bytes[163], 0) << "the next field untouched";
        EXPECT_EQ(store::ProductRecord::Decode(bytes.data()).Product, euros.substr(0, 3 * c.stored));
    }
}

}  // namespace
