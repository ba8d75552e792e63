// The sales report: the scan of Invoice.dat by search mode, its sums per
// product and price, the grid's size, and the failures that end a scan.
#include "ReportsFixture.h"

namespace {

using forms::MsgType;
using reportsfixture::Line;
using reportsfixture::Reports;
using reportsfixture::Sale;
using Row = std::vector<std::string>;

constexpr const char* kReady = "\"Ready To Generate Report\" Click the \"OK\" button to create the report.";

class SalesReport : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        SearchBy("Invoice");
    }
    void Scan() { s.Press("ReportForm", "StartReport"); }
    // n invoices of one line each, every one a product of its own.
    std::vector<Sale> DistinctProducts(int n) {
        std::vector<Sale> sales;
        for (int i = 1; i <= n; ++i) sales.push_back({{{"P" + std::to_string(i), "1", "1.00", "1.00"}}});
        return sales;
    }
};

TEST_F(SalesReport, SumsUnitsAndMoneyPerProductAndPriceText) {
    Sale widgets{{{"Widget", "2", "5.00", "10.00"}}, "12.00", "1.50", "0.50", "10.00", "15.00"};
    Sale mixed{{{"Gadget", "1", "3.50", "3.5"}, {"Widget", "1", "5", "5"}, {"Widget", "2", "5.00", "10.00"}}, "18.50"};
    Sale noLines{{}, "0.25", "0.25", "0", "0", "0.75"};
    SaveInvoices({widgets, mixed, widgets, noLines});
    s.Main().RunningAmount = 777;
    s.Main().Totals->SetCell(3, 1, "desk total");
    Scan();

    // Rows in order of first sale; the same product at 5 and 5.00 is two rows,
    // and a row made from one line keeps that line's amount text as stored.
    EXPECT_EQ(SalesRow(1), (Row{"Widget", "6", "5.00", "30.00"}));
    EXPECT_EQ(SalesRow(2), (Row{"Gadget", "1", "3.50", "3.5"}));
    EXPECT_EQ(SalesRow(3), (Row{"Widget", "1", "5", "5"}));
    EXPECT_EQ(SalesRow(4), (Row{"", "", "", ""}));
    EXPECT_EQ(Sales().NextSalesRow, 4);
    // Shipping, tax, sub total, total, then labor: the stored labor text counts
    // even where the invoice did not charge it; an invoice with no lines counts too.
    EXPECT_EQ(SalesTotals(), (Row{"3.25", "1.00", "20.00", "42.75", "30.75"}));
    EXPECT_EQ(Sales().SearchModeText, "All Invoices");

    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Text, kReady);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Information);
    EXPECT_EQ(s.Messages()[1].Text, "Report Complete!");
    EXPECT_EQ(Status(), "Ready!!!");
    // The gauge counts the invoices against their number, then goes back.
    EXPECT_EQ(s.Main().Gauge1->MaxValue(), 4);
    const std::vector<int>& shown = s.Backend.GaugeLog["Gauge1"];
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<int>(shown.end() - 5, shown.end()), (std::vector<int>{1, 2, 3, 4, 0}));
    // The desk's own totals are not the report's.
    EXPECT_EQ(s.Main().RunningAmount, 777);
    EXPECT_EQ(s.Main().Totals->Cell(3, 1), "desk total");
}

TEST_F(SalesReport, ThreeSalesOfOneProductAddUp) {
    Sale two{{{"Widget", "2", "5.00", "10.00"}}};
    SaveInvoices({two, two, two});
    Scan();
    EXPECT_EQ(SalesRow(1), (Row{"Widget", "6", "5.00", "30.00"}));
    EXPECT_EQ(Sales().NextSalesRow, 2);
}

struct ModeCase {
    const char* Radio;
    std::string MainDate;
    const char* Total;  // the sum of the matched invoices' totals
    std::string ModeText;
};

// Each invoice's total is a power of two, so the sum names the invoices matched.
TEST_F(SalesReport, EachSearchModeTakesItsInvoices) {
    std::vector<Sale> sales = {
        {{}, "1", "0", "0", "0", "0", "Ann", "Smith", "12/21/26", "555-0100"},
        {{}, "2", "0", "0", "0", "0", "AnnS", "mith", "12/20/26", "555-0199"},
        {{}, "4", "0", "0", "0", "0", "Ann", "Jones", "12/21/26", "555-0199"},
        {{}, "8", "0", "0", "0", "0", "ann", "Smith", "12/20/26", "555-0100"},
        {{}, "16", "0", "0", "0", "0", "Bob", "Smith ", "12/21/2", "555-0100 "},
    };
    const ModeCase cases[] = {
        {"FullName", "12/21/26", "3.00", "First & Last Name"},  // names run together
        {"FirstName", "12/21/26", "5.00", "First Name"},
        {"LastName", "12/21/26", "9.00", "Last Name"},
        {"SearchDate", "12/21/26", "5.00", "Date 12/21/26"},
        {"SearchDate", "12/21/2026", "0", "Date 12/21/2026"},  // stored dates keep 8 characters
        {"PhoneNumber", "12/21/26", "9.00", "Phone Number"},
        {"Invoice", "12/21/26", "31.00", "All Invoices"},
    };
    SaveInvoices(sales);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.Radio + std::string(" ") + c.MainDate);
        SearchBy(c.Radio);
        s.Main().TodaysDate->SetText(c.MainDate);
        Scan();
        EXPECT_EQ(Sales().Totals->Cell(3, 1), c.Total);
        EXPECT_EQ(Sales().SearchModeText, c.ModeText);
    }
}

TEST_F(SalesReport, NoMatchGivesZerosAndAnEmptyFileKeepsTheModeText) {
    SaveInvoices({{{{"Widget", "1", "1.00", "1.00"}}, "1.00", "0", "0", "1.00", "0", "Zed"}});
    SearchBy("FirstName");
    Scan();
    EXPECT_EQ(Sales().NextSalesRow, 1);
    EXPECT_EQ(SalesRow(1), (Row{"", "", "", ""}));
    EXPECT_EQ(SalesTotals(), (Row{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(Sales().SearchModeText, "First Name");

    SaveInvoices({});
    SearchBy("PhoneNumber");
    Scan();
    EXPECT_EQ(Sales().SearchModeText, "First Name");
    EXPECT_EQ(SalesTotals(), (Row{"0", "0", "0", "0", "0"}));
}

TEST_F(SalesReport, NoSelectedModeTakesNothingAndKeepsTheModeText) {
    SaveInvoices({{{{"Widget", "1", "1.00", "1.00"}}, "1.00"}});
    Scan();
    s.Find<forms::RadioButton>("OptionsForm", "Invoice").SetChecked(false);
    Scan();
    EXPECT_EQ(Sales().NextSalesRow, 1);
    EXPECT_EQ(Sales().Totals->Cell(3, 1), "0");
    EXPECT_EQ(Sales().SearchModeText, "All Invoices");
}

TEST_F(SalesReport, GridShowsTenProductsWithoutScrollingAndGrowsBeyond) {
    struct SizeCase {
        int Products, Rows, Width;
    };
    for (SizeCase c : {SizeCase{11, 12, 104}, SizeCase{10, 11, 108}, SizeCase{0, 11, 108}}) {
        SCOPED_TRACE(c.Products);
        SaveInvoices(DistinctProducts(c.Products));
        Scan();
        EXPECT_EQ(Sales().Invoice->RowCount(), c.Rows);
        EXPECT_EQ(Sales().Invoice->DefaultColWidth(), c.Width);
        EXPECT_EQ(Sales().NextSalesRow, c.Products + 1);
    }
}

TEST_F(SalesReport, ANewScanEmptiesTheRowsOfTheLastOne) {
    SaveInvoices(DistinctProducts(3));
    Scan();
    SaveInvoices(DistinctProducts(1));
    Scan();
    EXPECT_EQ(SalesRow(1), (Row{"P1", "1", "1.00", "1.00"}));
    EXPECT_EQ(SalesRow(2), (Row{"", "", "", ""}));
    EXPECT_EQ(SalesRow(3), (Row{"", "", "", ""}));
}

// A count that is not the file's, above or below it, is taken again from the
// file and shown before the scan: the report reads every invoice the file
// holds, and only then is it complete.
TEST_F(SalesReport, ACountThatIsNotTheFilesIsTakenAgainFirst) {
    SaveInvoices({{{{"Widget", "1", "1.00", "1.00"}}}, {{{"Gadget", "2", "2.00", "4.00"}}}});
    for (int stale : {3, 0}) {
        SCOPED_TRACE(stale);
        s.Main().InvoiceCount = stale;
        s.Backend.Messages.clear();
        Scan();
        EXPECT_EQ(s.Main().InvoiceCount, 2);
        EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 2");
        EXPECT_EQ(s.LastMessage(), "Report Complete!");
        EXPECT_EQ(SalesRow(1), (Row{"Widget", "1", "1.00", "1.00"}));
        EXPECT_EQ(SalesRow(2), (Row{"Gadget", "2", "2.00", "4.00"}));
        EXPECT_EQ(Sales().NextSalesRow, 3);
        EXPECT_EQ(s.Main().Gauge1->MaxValue(), 2);
        EXPECT_EQ(Status(), "Ready!!!");
    }
}

TEST_F(SalesReport, TextThatIsNoNumberEndsTheScan) {
    struct BadCase {
        std::vector<Sale> Sales;
        std::string Message;
    };
    const BadCase cases[] = {
        {{{{}, "0", "x1"}}, "'x1' is not a valid floating point value"},
        {{{{{"Widget", "1", "5.00", "5.00"}}}, {{{"Widget", "two", "5.00", "10.00"}}}},
         "'two' is not a valid integer value"},
        {{{{{"Widget", "1", "5.00", "5.00"}}}, {{{"Widget", "1", "5.00", "5,00"}}}},
         "'5,00' is not a valid floating point value"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.Message);
        SaveInvoices(c.Sales);
        Scan();
        EXPECT_EQ(s.LastMessage(), c.Message);
        EXPECT_EQ(LastType(), MsgType::Error);
        EXPECT_EQ(Status(), "\"Scanning Invoice Database......Busy\"");
    }
}

TEST_F(SalesReport, UnmatchedInvoicesAreNotConverted) {
    SaveInvoices({{{}, "oops", "0", "0", "0", "0", "Zed"}, {{}, "2.00"}});
    SearchBy("FirstName");
    Scan();
    EXPECT_EQ(s.LastMessage(), "Report Complete!");
    EXPECT_EQ(Sales().Totals->Cell(3, 1), "2.00");
}

TEST_F(SalesReport, MissingInvoiceFileIsReported) {
    SaveInvoices({{{}, "1.00"}});
    std::filesystem::remove(s.PathOf("Invoices/Invoice.dat"));
    Scan();
    EXPECT_EQ(s.LastMessage(), "File not found");
}

TEST_F(SalesReport, ShownFromTheMenuAndClosedByItsButton) {
    s.Backend.WhenShown("ReportForm", [this](forms::Form&) { s.Press("ReportForm", "CloseReport"); });
    s.Menu("InvoiceReport1");
    EXPECT_EQ(s.Backend.ModalForms.back(), "ReportForm");
    EXPECT_FALSE(Sales().Showing());
}

}  // namespace
