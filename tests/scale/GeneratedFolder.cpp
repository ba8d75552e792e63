/*
 * Builds the bytes of an invoice file and a product file from one seeded Random, then decodes them
 * into the records the tests compare with. Generate makes customers, then products, then invoices
 * that copy texts from both, and encodes the two lists. The draws share one state, so adding,
 * dropping or reordering one can change whatever is drawn after it. The odd cases enter at three
 * stages: as fixed or varied texts in the records, as leftover bytes during encoding, and as two
 * patches on the finished invoice bytes.
 */
#include "GeneratedFolder.h"

#include <array>

#include "RecordBytes.h"
#include "RecordFields.h"
#include "ledger/Amount.h"

namespace scale {

namespace {

namespace IL = store::invoice_layout;

// Lines sell the first products only, most of them the first few, so that
// (product, price) pairs repeat across invoices; a few products after them
// are each sold once.
constexpr int kSoldProducts = 120;
constexpr int kSoldOnce = 8;

// A small generator of our own, so the folder is the same on every library.
class Random {
public:
    // A state of zero would stay zero through the shifts in Next; the + 1 keeps seed 0 from
    // starting there.
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to n - 1, so n must be at least 1. Chance builds on it: 15 percent means the draws 0
    // to 14 out of 100.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty, and the reference returned points into it, so the list has to
    // outlive its use.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(int(items.size())))];
    }

private:
    std::uint32_t state_;
};

struct Customer {
    std::string First, Last, Street, City, State, Zip, Phone;
};

std::vector<Customer> Customers(Random& random) {
    std::vector<Customer> customers = {
        {"John", "Smith", "12 Elm St", "Dover", "DE", "19901", "555-0101"},
        {"Jo", "hnSmith", "9 Oak Ave", "Dover", "DE", "19901", "555-0102"},
        {"john", "Smith", "3 Pine Rd", "Salem", "OR", "97301", "555-0103"},
        {"John ", "Smith", "77 Birch Ln", "Salem", "OR", "97301", "555-0104"},
        {"Mary", "Smith", "5 Cedar Ct", "Austin", "TX", "73301", "555-0105"},
        {"Peter", "Smith ", "21 Maple Dr", "Boise", "ID", "83701", "555-0106"},
        {"José", "Müller", "4 Rue de l'Église", "Montréal", "QC", "H2X 1Y4", "555-0107"},
        {"Zoë", "Brontë", "1 Haworth Moor", "Keighley", "WY", "82001", "555-0108"},
        {"Renée", "Lef?vre", "8 Quai €uro", "Québec", "QC", "G1R 4P5", "555-0109"},
        {"François", "Smith", "60 Rue Saint-Denis", "Montréal", "QC", "H2X 3K8", "555-0112"},
        {"Ann", "Baker", "14 Mill St", "Troy", "NY", "12180", "555-0110"},
        {"ANN", "Baker", "14 Mill St", "Troy", "NY", "12180", "555-0111"},
        {"Bob", "Jones", "2 Hill Rd", "Troy", "NY", "12180", "555-0110"},  // shares Ann's phone
    };
    const std::vector<std::string> firsts = {"Alice", "Brian", "Carla", "Dmitri", "Elena", "Frank", "Greta",
                                             "Hiro",  "Ines",  "Jamal", "Karin",  "Luis",  "Mona",  "Nils"};
    const std::vector<std::string> lasts = {"Garcia",   "Nguyen", "Okafor", "Larsen",  "Rossi",
                                            "Kowalski", "Baker",  "Jones",  "Ødegård", "Smythe"};
    const std::vector<std::string> cities = {"Dover", "Salem", "Austin", "Troy", "Reno", "Gdańsk", "Lyon"};
    for (int i = 0; i < 40; ++i) {
        Customer c;
        c.First = random.Pick(firsts);
        c.Last = random.Pick(lasts);
        c.Street = std::to_string(1 + random.Below(999)) + " " + random.Pick(lasts) + " Street";
        c.City = random.Pick(cities);
        c.State = "ZZ";
        c.Zip = std::to_string(10000 + random.Below(89999));
        // Runs from 555-0210 to 555-0249, so these customers share no phone with one another or
        // with the fixed list above.
        c.Phone = "555-02" + std::to_string(10 + i);
        customers.push_back(c);
    }
    return customers;
}

const std::vector<std::string> kDates = {"12/1/26", "12/2/26",  "11/30/26", "1/5/27", "12/21/26", "12/21/20",
                                         "7/4/26",  "10/10/26", "3/15/26",  "6/1/26", "9/9/26",   "2/28/26"};

// Quantities as the desk's list offers them, the small ones most often.
const std::vector<std::string> kQuantities = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                              "12", "13", "14", "15", "16", "17", "18", "19", "20", "25", "30",
                                              "35", "40", "45", "50", "60", "70", "80", "90", "100"};

std::string PriceText(int cents, Random& random) {
    // An Amount counts ten-thousandths, so cents are multiplied by 100: 1234 cents become 123400,
    // which is 12.34.
    std::string text = ledger::AmountText(ledger::Amount{cents} * 100);
    // A price that is not whole makes no draw here, because the && stops first.
    if (cents % 100 == 0 && random.Chance(30)) text.resize(text.size() - 3);  // "7" rather than "7.00"
    return text;
}

std::vector<store::ProductRecord> Products(int count, Random& random) {
    const std::vector<std::string> suppliers = {"Acme Supply", "Nordic Tools AB", "Société Générale d'Outils",
                                                "Kim & Sons"};
    const std::vector<std::string> words = {"Hinge", "Bracket", "Valve", "Gear",    "Spring",
                                            "Clamp", "Dowel",   "Rivet", "Bushing", "Flange"};
    const std::vector<std::string> colours = {"Blue", "Red", "Steel", "Brass", "Black", "Crème"};
    struct Fixed {
        const char *Name, *Price, *Stock;
    };
    // The order matters: these become the first records, and tests reach "Widget " by index 2 and
    // "Spare Part" by index 6. They also fall among the products sold most often.
    const Fixed fixed[] = {
        {"Widget", "5.00", "900"},    {"widget", "4.75", "120"}, {"Widget ", "5.25", "80"},
        {"Café Crème", "3.50", "60"}, {"€ Mug", "12.5", "33"},   {"Gadget", "0.333", "3"},
        {"Spare Part", "2.00", "40"}, {"Bolt", "0.10", "-2"},
    };
    std::vector<store::ProductRecord> products;
    for (int i = 0; i < count; ++i) {
        store::ProductRecord p;
        p.SupplierName = random.Pick(suppliers);
        p.SupplierStreet = std::to_string(1 + random.Below(500)) + " Industrial Way";
        p.SupplierCity = random.Chance(20) ? "Malmö" : "Toledo";
        p.SupplierState = "OH";
        p.SupplierZip = std::to_string(43600 + random.Below(99));
        p.SupplierPhone = "800-555-" + std::to_string(1000 + random.Below(8999));
        p.WeightOz = random.Chance(10) ? "0.5" : std::to_string(1 + random.Below(40));
        if (i < int(std::size(fixed))) {
            p.Product = fixed[i].Name;
            p.Price = fixed[i].Price;
            p.Stock = fixed[i].Stock;
        } else {
            // The index keeps these names distinct even when colour and word repeat, as in "Blue
            // Valve 17" and "Blue Valve 42".
            p.Product = random.Pick(colours) + " " + random.Pick(words) + " " + std::to_string(i);
            p.Price = PriceText(50 + random.Below(20000), random);
            p.Stock = std::to_string(random.Below(1000));
        }
        products.push_back(p);
    }
    // Sold once each, at a price whose amount was stored without its last zero.
    for (int i = kSoldProducts; i < std::min(count, kSoldProducts + kSoldOnce); ++i)
        products[std::size_t(i)].Price = std::to_string(2 + i % 7) + ".50";
    // A second record under a name already used, as an update can leave it.
    if (count > int(std::size(fixed))) {
        // The count is above the number of fixed products here, so this cannot overwrite one of
        // them. The earlier "Spare Part" has price 2.00 and stock 40, so a test can tell which of
        // the two records was used.
        products.back().Product = "Spare Part";
        products.back().Price = "2.50";
        products.back().Stock = "7";
    }
    return products;
}

// The same price written another way: "5.00" as "5", "12.50" as "12.5".
std::string OtherWriting(const std::string& price) {
    if (price.size() > 3 && price.ends_with(".00")) return price.substr(0, price.size() - 3);
    // Requiring a period keeps a whole price such as "100" from losing a digit and becoming "10".
    // Texts that fit neither rule, such as "0.333" or "5.25", come back unchanged.
    if (price.size() > 2 && price.ends_with("0") && price.find('.') != std::string::npos)
        return price.substr(0, price.size() - 1);
    return price;
}

// The same value in another decimal writing that the desk would not produce
// but a file may hold; or, now and then, a fifth decimal that rounds to even.
std::string OddAmount(const std::string& amount, Random& random) {
    const std::size_t period = amount.find('.');
    switch (random.Below(6)) {
    case 0: return "+" + amount;
    case 1: return "0" + amount;
    case 2: return period == std::string::npos ? amount + "." : amount + "0";
    case 3: {  // 12.34 as 1234e-2
        // Without this return, npos + 1 would wrap to 0 and the digits would be joined twice,
        // making "55" of "5".
        if (period == std::string::npos) return amount + "e0";
        const std::string digits = amount.substr(0, period) + amount.substr(period + 1);
        // For "12.34" the size is 5 and the period stands at 2, so 5 - 2 - 1 = 2 decimals give
        // "e-2".
        return digits + "e-" + std::to_string(amount.size() - period - 1);
    }
    case 4: return amount.starts_with("0.") ? amount.substr(1) : amount;  // ".50"
    default: {                                                            // 12.34 as 12.34005, which rounds to 12.34
        if (period == std::string::npos) return amount;
        const std::size_t decimals = amount.size() - period - 1;
        // Pads to four decimals before adding the 5: "12.34" gets two zeros. The min stops the
        // unsigned subtraction from wrapping to a huge count when there are more than four
        // decimals.
        return amount + std::string(4 - std::min<std::size_t>(4, decimals), '0') + "5";
    }
    }
}

std::string OddQuantity(const std::string& quantity, Random& random) {
    return (random.Chance(50) ? "+" : "0") + quantity;
}

store::InvoiceRecord Invoice(const Customer& c, int lines, const std::vector<store::ProductRecord>& products,
                             Random& random) {
    store::InvoiceRecord r;
    r.FirstName = c.First;
    r.LastName = c.Last;
    r.Street = c.Street;
    r.City = c.City;
    r.State = c.State;
    r.Zip = c.Zip;
    r.Date = random.Pick(kDates);
    r.Phone = c.Phone;
    ledger::Amount subTotal = 0;
    for (int k = 0; k < lines; ++k) {
        // Most lines sell the first products, so pairs repeat across invoices.
        const int sold = std::min<int>(kSoldProducts, int(products.size()));
        // With 120 products or more, the first 40 get 75 percent of the lines plus a third of the
        // rest, about 83 percent in all. Products from index 120 on are never drawn here, which
        // leaves Generate free to sell each of them once.
        const int index = random.Chance(75) ? random.Below(std::min(40, sold)) : random.Below(sold);
        const store::ProductRecord& p = products[static_cast<std::size_t>(index)];
        std::string price = random.Chance(15) ? OtherWriting(p.Price) : p.Price;
        // Only the exact name counts, not "widget" or "Widget ". Together with the 15 percent
        // above, a little over half of the Widget lines say "5" and the others "5.00".
        if (p.Product == "Widget" && random.Chance(50)) price = "5";
        std::string quantity =
            random.Chance(80) ? kQuantities[std::size_t(random.Below(10))] : random.Pick(kQuantities);
        std::string amount = ledger::AmountText(ledger::ReadAmount(price) * std::stoi(quantity));
        // Older sales stored some amounts without their trailing zero.
        if (random.Chance(3) && amount.find('.') != std::string::npos && amount.ends_with("0"))
            amount = OtherWriting(amount);
        if (random.Chance(2)) amount = OddAmount(amount, random);
        r.LineProduct[std::size_t(k)] = p.Product;
        // Comes after the amount is worked out, so it changes only how the quantity is written.
        // The added sign or zero makes it four characters at the most.
        if (random.Chance(1) && quantity.size() < 4) quantity = OddQuantity(quantity, random);
        r.LineQuantity[std::size_t(k)] = quantity;
        r.LinePrice[std::size_t(k)] = price;
        r.LineAmount[std::size_t(k)] = amount;
        // Adds what the stored text reads as, so the subtotal follows the line amounts even where
        // their writing was varied.
        subTotal += ledger::ReadAmount(amount);
    }
    // The 1-based number of the next free line: 1 for an invoice without lines, 26 for a full one
    // of 25.
    r.LineIndex = lines + 1;
    const ledger::Amount shipping = random.Chance(40) ? 0 : ledger::Amount{random.Below(5000)} * 100;
    const bool taxed = random.Chance(50);
    // The tax is 7.75 percent of the lines alone, without shipping or labor. A subtotal of 10.00
    // is 100000 units and gives 7750 units, or 0.775.
    const ledger::Amount tax = taxed ? ledger::RoundAmount(7.75L * static_cast<long double>(subTotal) * 0.01L) : 0;
    const std::vector<std::string> labors = {"0.00", "0.00", "0.00", "15.00", "12.5"};
    r.Labor = random.Pick(labors);
    // The labor text is stored either way but counts toward the total only half the time, so Total
    // cannot be worked out again from the stored texts alone.
    const ledger::Amount labor = random.Chance(50) ? ledger::ReadAmount(r.Labor) : 0;
    r.Shipping = ledger::AmountText(shipping);
    r.Tax = ledger::AmountText(tax);
    r.SubTotal = ledger::AmountText(subTotal);
    r.Total = ledger::AmountText(subTotal + tax + shipping + labor);
    return r;
}

// What a record buffer leaves after a text: the rest of a longer earlier
// value, then any bytes at all (never zero, so that they are seen).
void FillUnusedBytes(char* record, store::FieldSpec field, Random& random) {
    static const std::string leftovers[] = {"Smithsonian Institute Northwest Annex 12", "Johnathan", "99.999999999999",
                                            "Widgets and Gadgets of Every Kind"};
    const std::string& leftover = leftovers[random.Below(int(std::size(leftovers)))];
    // The byte at the field's offset is the text's length and the text follows it. Reading it as
    // unsigned keeps lengths above 127 from turning negative.
    const auto length = static_cast<unsigned char>(record[field.Offset]);
    // Position j holds character j - 1 of the text. After "John", length 4, the leftover
    // "Johnathan" puts "athan" in positions 5 to 9 and random bytes follow up to the capacity. A
    // full field is left as it is.
    for (std::size_t j = length + 1u; j <= field.Capacity; ++j)
        record[field.Offset + j] = j - 1 < leftover.size() ? leftover[j - 1] : char(1 + random.Below(255));
}

template <class Record>
std::string EncodeAll(const std::vector<Record>& records, Random& random) {
    std::string bytes;
    bytes.reserve(records.size() * Record::Size);
    for (const Record& r : records) {
        char record[Record::Size];
        r.Encode(record);
        // About two records in three get leftovers; the others keep the bytes Encode gave them.
        if (random.Below(3) != 0)
            for (store::FieldSpec f : RecordFields<Record>::Texts()) FillUnusedBytes(record, f, random);
        bytes.append(record, sizeof record);
    }
    return bytes;
}

}  // namespace

// Needs at least one product as soon as an invoice has lines, and at least one invoice once
// productCount is above 120, because the sold-once products are then written into existing
// invoices.
GeneratedFolder Generate(int invoiceCount, int productCount, std::uint32_t seed) {
    Random random(seed);
    const std::vector<Customer> customers = Customers(random);
    const std::vector<store::ProductRecord> products = Products(productCount, random);

    std::vector<store::InvoiceRecord> invoices;
    invoices.reserve(std::size_t(invoiceCount));
    const int fullInvoice = invoiceCount * 2 / 5;  // 25 lines, its LineIndex stored as 27
    for (int i = 0; i < invoiceCount; ++i) {
        // The full invoice is tested first, then invoice 1, which is thereby empty in a folder of
        // usual size; neither makes the Chance draw. The others have 1 to 25 lines.
        const int lines = i == fullInvoice             ? store::MaxInvoiceLines
                          : i == 1 || random.Chance(2) ? 0
                                                       : 1 + random.Below(store::MaxInvoiceLines);
        invoices.push_back(Invoice(random.Pick(customers), lines, products, random));
    }
    for (int j = 0; j < kSoldOnce && kSoldProducts + j < productCount; ++j) {
        // Takes the middle of eight equal stretches: for 2,000 invoices the indexes 125, 375 and
        // so on to 1875. With eight invoices or more, no two products land in the same one.
        store::InvoiceRecord& r = invoices[std::size_t((j * 2 + 1) * invoiceCount / (2 * kSoldOnce))];
        const store::ProductRecord& p = products[std::size_t(kSoldProducts + j)];
        // Three lines mean LineIndex 4 and so k = 2. An empty invoice has LineIndex 1, which max
        // lifts to 2, giving k = 0; the same max below then records that it has one line.
        const std::size_t k = std::size_t(std::max(r.LineIndex, 2) - 2);  // the last line, or a first one
        r.LineProduct[k] = p.Product;
        r.LineQuantity[k] = "1";
        r.LinePrice[k] = p.Price;
        // Product 120 costs "3.50", so its amount is stored as "3.5". The invoice's totals stay as
        // Invoice worked them out.
        r.LineAmount[k] = OtherWriting(p.Price);
        r.LineIndex = std::max(r.LineIndex, 2);
    }

    GeneratedFolder folder;
    folder.InvoiceBytes = EncodeAll(invoices, random);
    folder.ProductBytes = EncodeAll(products, random);
    // False only for a folder without invoices, where there are no bytes to patch.
    if (fullInvoice < invoiceCount)
        store::EncodeInt32(folder.InvoiceBytes.data() + std::size_t(fullInvoice) * store::InvoiceRecord::Size,
                           IL::LineIndex, 27);
    // A length byte beyond its field's capacity reads as the capacity.
    if (const int bad = invoiceCount * 3 / 5; bad < invoiceCount)
        folder.InvoiceBytes[std::size_t(bad) * store::InvoiceRecord::Size + IL::Phone.Offset] = char(200);
    // Decoding follows both patches, so the records show LineIndex and Phone as read back from the
    // bytes, not as they were built.
    folder.Invoices = DecodeRecords<store::InvoiceRecord>(folder.InvoiceBytes);
    folder.Products = DecodeRecords<store::ProductRecord>(folder.ProductBytes);
    return folder;
}

const GeneratedFolder& SharedFolder() {
    // Built on the first call and then shared by every later caller in the process, hence const.
    // With 2,000 invoices the full one is at index 800 and the one with the long length byte at
    // 1200.
    static const GeneratedFolder folder = Generate(2000, 500, 20261221);
    return folder;
}

}  // namespace scale
