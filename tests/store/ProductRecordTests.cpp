// The 196 bytes of a product, field by field, against bytes laid out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "store/ProductRecord.h"

namespace {

using storetest::PutText;

// Builds one product twice, as a record and as 196 bytes placed by hand, and checks encoding and
// decoding against each other's expected side. Keeping the offsets as literal numbers, apart from
// the record's own code, lets a shifted field show up. The two samples must be changed together,
// since both directions compare them in full.
store::ProductRecord SampleProduct() {
    store::ProductRecord p;
    p.SupplierName = "Acme Supply Company of Greater Chicago 2";
    p.SupplierStreet = "1200 North Mill Road, Building 4";
    p.SupplierCity = "Springfield";
    p.SupplierState = "IL";
    p.SupplierZip = "62701-1234";
    p.SupplierPhone = "(217) 555-0100 x12";
    p.Product = "Deluxe Widget 2000XL";
    p.Price = "12.50";
    p.Stock = "40";
    p.WeightOz = "1234567.89";
    return p;
}

std::string SampleProductBytes() {
    // Each field is a length byte and room for its longest text. The supplier's name has 40
    // characters, so the street starts at 41; shorter texts leave zeros behind them.
    std::string bytes(196, '\0');
    PutText(bytes, 0, "Acme Supply Company of Greater Chicago 2");
    PutText(bytes, 41, "1200 North Mill Road, Building 4");
    PutText(bytes, 82, "Springfield");
    PutText(bytes, 107, "IL");
    PutText(bytes, 110, "62701-1234");
    PutText(bytes, 121, "(217) 555-0100 x12");
    PutText(bytes, 142, "Deluxe Widget 2000XL");
    PutText(bytes, 163, "12.50");
    PutText(bytes, 174, "40");
    PutText(bytes, 185, "1234567.89");
    return bytes;
}

TEST(ProductRecord, EncodesAtTheFixedOffsets) {
    ASSERT_EQ(store::ProductRecord::Size, 196u);
    // Not initialised, so the comparison also requires Encode to write zeros after the shorter
    // texts.
    char encoded[196];
    SampleProduct().Encode(encoded);
    EXPECT_EQ(std::string(encoded, sizeof encoded), SampleProductBytes());
}

TEST(ProductRecord, DecodesBytesLaidOutByHand) {
    EXPECT_EQ(store::ProductRecord::Decode(SampleProductBytes().data()), SampleProduct());
}

TEST(ProductRecord, AllFieldsEmptyIsTenZeroLengths) {
    char encoded[196];
    // Filled with a value other than zero, so a zero length found below can only have been written
    // by Encode.
    std::fill(std::begin(encoded), std::end(encoded), '\x55');
    store::ProductRecord{}.Encode(encoded);
    for (std::size_t offset : {0, 41, 82, 107, 110, 121, 142, 163, 174, 185}) EXPECT_EQ(encoded[offset], 0) << offset;
    EXPECT_EQ(store::ProductRecord::Decode(encoded), store::ProductRecord{});
}

}  // namespace
