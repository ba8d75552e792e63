// The 1548 bytes of a saved sale against bytes laid out by hand: the lines
// column by column, then the totals, the labor and the binary LineIndex.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "store/InvoiceRecord.h"

namespace {

using storetest::PutInt32;
using storetest::PutText;

// Offsets of lines 1, 2 and 25 in each of the four columns.
const struct {
    int line;
    std::size_t product, quantity, price, amount;
} kLineOffsets[] = {
    {1, 144, 669, 794, 1069},
    {2, 165, 674, 805, 1085},
    {25, 648, 789, 1058, 1453},
};

std::string LineText(const char* what, int line) { return what + std::to_string(line); }

store::InvoiceRecord SampleInvoice() {
    store::InvoiceRecord r;
    // Several texts fill their field completely: these 20 characters and a length byte take up the
    // 21 bytes before LastName, so a field one byte too short would show.
    r.FirstName = "Margaret-Anne Louise";
    r.LastName = "Fitzgerald-Whitfield";
    r.Street = "4021 West Commonwealth Avenue, Suite 310";
    r.City = "North Little Rock Height";
    r.State = "AR";
    r.Zip = "72114-0001";
    r.Date = "12/21/26";
    r.Phone = "501-555-0147";
    for (const auto& l : kLineOffsets) {
        r.LineProduct[l.line - 1] = LineText("Product ", l.line);
        r.LineQuantity[l.line - 1] = std::to_string(1000 + l.line);
        r.LinePrice[l.line - 1] = LineText("12345.", l.line);
        r.LineAmount[l.line - 1] = LineText("999,999,999.", l.line);
    }
    r.Shipping = "1,234,567.8901";
    r.Tax = "22.50";
    r.SubTotal = "300.00";
    r.Total = "999999999999.99";
    r.Labor = "1234567.89";
    // One past the 25 lines, the highest value that decoding lets through.
    r.LineIndex = 26;
    return r;
}

std::string SampleInvoiceBytes() {
    std::string bytes(1548, '\0');
    PutText(bytes, 0, "Margaret-Anne Louise");
    PutText(bytes, 21, "Fitzgerald-Whitfield");
    PutText(bytes, 42, "4021 West Commonwealth Avenue, Suite 310");
    PutText(bytes, 83, "North Little Rock Height");
    PutText(bytes, 108, "AR");
    PutText(bytes, 111, "72114-0001");
    PutText(bytes, 122, "12/21/26");
    PutText(bytes, 131, "501-555-0147");
    for (const auto& l : kLineOffsets) {
        PutText(bytes, l.product, LineText("Product ", l.line));
        PutText(bytes, l.quantity, std::to_string(1000 + l.line));
        PutText(bytes, l.price, LineText("12345.", l.line));
        PutText(bytes, l.amount, LineText("999,999,999.", l.line));
    }
    PutText(bytes, 1469, "1,234,567.8901");
    PutText(bytes, 1485, "22.50");
    PutText(bytes, 1501, "300.00");
    PutText(bytes, 1517, "999999999999.99");
    PutText(bytes, 1533, "1234567.89");
    // The labor field ends at 1533 + 11 = 1544, and the four bytes of the index complete the 1548.
    PutInt32(bytes, 1544, 26);
    return bytes;
}

TEST(InvoiceRecord, EncodesAtTheFixedOffsets) {
    // Stops the test before Encode could write past a buffer of the wrong size.
    ASSERT_EQ(store::InvoiceRecord::Size, 1548u);
    std::string encoded(1548, '\0');
    SampleInvoice().Encode(encoded.data());
    EXPECT_EQ(encoded, SampleInvoiceBytes());
}

TEST(InvoiceRecord, DecodesBytesLaidOutByHand) {
    EXPECT_EQ(store::InvoiceRecord::Decode(SampleInvoiceBytes().data()), SampleInvoice());
}

TEST(InvoiceRecord, LineIndexIsLittleEndianAndHeldToItsRange) {
    const struct {
        // Unsigned, so that bit patterns above INT_MAX can be listed; decoding reads them as
        // signed, which is why 0xFFFFFFFF becomes 1 and not 26.
        std::uint32_t stored;
        std::int32_t read;
    } cases[] = {
        {1, 1},           {13, 13},
        {26, 26},         {0, 1},
        {27, 26},         {0x00000100, 26},  // 256: the high bytes count
        {0x7FFFFFFF, 26}, {static_cast<std::uint32_t>(-1), 1},
        {0x80000000, 1},  // INT_MIN
    };
    std::string bytes = SampleInvoiceBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Only the index is overwritten. A stored 1 read in the wrong byte order would be
        // 0x01000000 and come out as 26, and 256 read from its low byte alone would be 0 and come
        // out as 1.
        PutInt32(bytes, 1544, c.stored);
        EXPECT_EQ(store::InvoiceRecord::Decode(bytes.data()).LineIndex, c.read);
    }
}

}  // namespace
