// One changed property reaches its widget on its own: a gauge's steps, a
// caption, a text, a check, a panel's text, a grid that grows, lines added
// to a rich edit.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <functional>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RichEdit.h"
#include "forms/StringGrid.h"
#include "qt/GaugeBar.h"

namespace {

using forms::Form;

// The percentage texts the bar painted, in order.
class PaintedTexts : public QObject {
public:
    // One entry per paint event, so two paints of the same percentage would be listed twice and
    // fail a comparison.
    std::vector<QString> Texts;
    // The filter runs before the bar handles the event, so text() is what the bar is about to
    // paint. Returning false lets the paint go on as usual. The cast is unchecked, so install this
    // on a QProgressBar only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Texts.push_back(static_cast<QProgressBar*>(watched)->text());
        return false;
    }
};

// A shown form that holds a single gauge. The order of members matters: the gauge's initializer
// uses the form, so the form has to be declared first. The bar is looked up only after Show has
// built the widgets, and it is null if the gauge's widget is not a QProgressBar.
struct GaugeForm {
    Form form{"MainForm", "Main", 400, 100};
    forms::Gauge* gauge = form.Add<forms::Gauge>(&form, "Gauge1");
    QProgressBar* bar = nullptr;
    GaugeForm() {
        gauge->SetBounds(10, 10, 300, 20);
        qttest::Show(form);
        bar = qttest::WidgetOf<QProgressBar>(*gauge);
    }
};

// Both ends are included, so Percentages(1, 100) gives a hundred texts, "1%" to "100%". arg()
// replaces the %1 and leaves the second percent sign as it is.
std::vector<QString> Percentages(int from, int to) {
    std::vector<QString> texts;
    for (int p = from; p <= to; ++p) texts.push_back(QString("%1%").arg(p));
    return texts;
}

// A scan steps the gauge once per record, with no event loop in between:
// a new percentage is painted at once, and only once, unless the last paint
// was less than a screen's frame before; the last step is always painted.
// The time is the test's own, so that how fast the loop runs does not matter.
TEST(QtGaugeSteps, APercentageIsPaintedAtOnceWhenAFrameHasPassed) {
    // Each case fixes how much time one percentage takes and lists the paints that must follow
    // from it.
    const struct {
        const char* Name;
        // The test clock's advance for each whole percentage, in the same unit as kFrameMs.
        qint64 MsPerPercent;
        std::vector<QString> Painted;
    } cases[] = {
        {"a frame a percentage", qtui::GaugeBar::kFrameMs, Percentages(1, 100)},
        {"no time at all", 0, {"1%", "100%"}},
        {"a third of a frame", qtui::GaugeBar::kFrameMs / 3,
         [] {
             // The division by three drops any remainder, so three percentages last no longer than
             // a frame, and the list expects the next paint at the fourth: 1%, 5%, 9% and so on to
             // 97%. 100% does not fall on that step and is added by hand, because the last step is
             // painted whatever the time.
             std::vector<QString> texts;
             for (int p = 1; p < 100; p += 4) texts.push_back(QString("%1%").arg(p));
             texts.push_back("100%");
             return texts;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GaugeForm f;
        ASSERT_NE(f.bar, nullptr);
        auto* bar = static_cast<qtui::GaugeBar*>(f.bar);
        qint64 now = 0;
        // The clock reads now by reference, so the loop below moves time simply by assigning to
        // it.
        bar->SetClock([&now] { return now; });
        // With 10000 records a percentage is 100 steps, so 99 steps out of 100 change no text and
        // must cause no paint.
        f.gauge->SetMaxValue(10000);
        EXPECT_EQ(f.bar->maximum(), 10000);
        PaintedTexts painted;
        // Installed after the form is shown and the range is set, so the list holds only what the
        // scan itself paints.
        f.bar->installEventFilter(&painted);
        for (int record = 0; record < 10000; ++record) {
            // Time moves before the step, so the bar sees the new time when the percentage
            // changes. The whole-number division keeps it still in between: records 0 to 98 give
            // 0, and record 99 gives one MsPerPercent just as progress reaches 100 of 10000, which
            // is 1%.
            now = (record + 1) / 100 * c.MsPerPercent;
            f.gauge->AddProgress(1);
        }
        f.bar->removeEventFilter(&painted);
        EXPECT_EQ(painted.Texts, c.Painted);
        // No event loop has run yet, so the last step has to reach the bar at once, value as well
        // as text.
        EXPECT_EQ(f.bar->value(), 10000);
        EXPECT_EQ(f.bar->minimum(), 0);
        EXPECT_EQ(f.bar->maximum(), 10000);
    }
}

// A percentage not painted during the scan is painted once the loop runs.
TEST(QtGaugeSteps, APercentageLeftUnpaintedIsPaintedWhenTheLoopRuns) {
    GaugeForm f;
    auto* bar = static_cast<qtui::GaugeBar*>(f.bar);
    // Time stands still, so after the first paint no frame ever passes and the later percentages
    // are held back.
    bar->SetClock([] { return qint64{0}; });
    f.gauge->SetMaxValue(100);
    PaintedTexts painted;
    f.bar->installEventFilter(&painted);
    for (int record = 0; record < 50; ++record) f.gauge->AddProgress(1);
    EXPECT_EQ(painted.Texts, std::vector<QString>{"1%"});
    // The bar already holds the new value; only its painting is behind.
    EXPECT_EQ(f.bar->text(), "50%");
    QCoreApplication::processEvents();
    f.bar->removeEventFilter(&painted);
    // Stops the test here if nothing was painted, since back() on an empty vector is undefined.
    ASSERT_FALSE(painted.Texts.empty());
    // Only the last text is compared: the loop may paint more than once, but it has to end on the
    // current percentage.
    EXPECT_EQ(painted.Texts.back(), "50%");
}

// Between two percentages the bar shows the one it has; the exact value
// follows once the loop runs, so the bar ends where the model does.
TEST(QtGaugeSteps, AValueWithinAPercentageFollowsWhenTheLoopRuns) {
    GaugeForm f;
    // A percentage is now 1000 steps, so 54321 lies 321 steps past 54%. The text is right before
    // the loop runs, but the exact value is checked only after it.
    f.gauge->SetMaxValue(100000);
    for (int record = 0; record < 54321; ++record) f.gauge->AddProgress(1);
    EXPECT_EQ(f.bar->text(), "54%");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.bar->value(), 54321);

    // Back to the start, and a new range.
    f.gauge->SetProgress(0);
    // No events are processed from here on: going back, a new range and a new font must each show
    // at once.
    EXPECT_EQ(f.bar->value(), 0);
    f.gauge->SetMaxValue(7);
    f.gauge->SetProgress(7);
    EXPECT_EQ(f.bar->maximum(), 7);
    EXPECT_EQ(f.bar->text(), "100%");
    // The progress of 7 is kept while the range doubles, so the bar falls from 100% to 50%.
    f.gauge->SetMaxValue(14);
    EXPECT_EQ(f.bar->text(), "50%");
    f.gauge->SetBold(true);
    EXPECT_TRUE(f.bar->font().bold());
    EXPECT_EQ(f.bar->value(), 7);
}

// Each setter after the window is up, and what its widget then shows.
TEST(QtProperty, EachChangeShowsInItsWidget) {
    Form form("MainForm", "Main", 500, 300);
    auto* status = form.Add<forms::Label>(&form, "DataBaseStatus");
    status->SetBounds(10, 10, 200, 16);
    auto* edit = form.Add<forms::Edit>(&form, "Customer");
    edit->SetBounds(10, 30, 200, 22);
    auto* check = form.Add<forms::CheckBox>(&form, "TaxEnable");
    check->SetBounds(10, 60, 120, 22);
    auto* button = form.Add<forms::Button>(&form, "Sale");
    button->SetBounds(10, 90, 80, 30);
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox1");
    group->SetBounds(250, 10, 200, 100);
    auto* panel = form.Add<forms::Panel>(&form, "Panel1");
    panel->SetBounds(250, 120, 100, 40);
    panel->SetCaption("Totals");
    auto* bar = form.Add<forms::StatusBar>(&form, "StatusBar1");
    bar->SetBounds(0, 280, 500, 20);
    for (int width : {100, 100}) bar->AddPanel(width);
    qttest::Show(form);

    // Widgets are looked up after Show, which builds them. The pointers are then kept through all
    // the cases, so a change has to update its widget in place and not replace it.
    auto* label = qttest::WidgetOf<QLabel>(*status);
    auto* line = qttest::WidgetOf<QLineEdit>(*edit);
    auto* box = qttest::WidgetOf<QCheckBox>(*check);
    auto* push = qttest::WidgetOf<QPushButton>(*button);
    auto* frame = qttest::WidgetOf<QFrame>(*panel);
    auto* statusBar = qttest::WidgetOf<QStatusBar>(*bar);
    // Only direct children are taken, and the index relies on their being found in the order the
    // panels were added. The index is not checked against the list's size.
    auto panelText = [&](int i) {
        return statusBar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)[i]->text();
    };
    // Looked up afresh at each call, and null when there is no such label, which is why the case
    // that uses it tests the pointer first.
    auto panelCaption = [&] { return frame->findChild<QLabel*>(QStringLiteral("caption")); };
    // The cases share one form and run in order, and some rely on earlier ones: "label bold"
    // expects the "Ready!!!" set just before it, and "button hint" expects the caption "Record".
    // Such cases also show that changing one property leaves the others alone. Keep the order when
    // adding a case.
    const struct {
        const char* Name;
        std::function<void()> Change;
        std::function<bool()> Shown;
    } cases[] = {
        {"label caption", [&] { status->SetCaption("Database Ready!!!"); },
         [&] { return label->text() == "Database Ready!!!"; }},
        {"label caption again", [&] { status->SetCaption("Ready!!!"); }, [&] { return label->text() == "Ready!!!"; }},
        {"label bold", [&] { status->SetBold(true); },
         [&] { return label->font().bold() && label->text() == "Ready!!!"; }},
        {"edit text", [&] { edit->SetText("Springfield Hardware"); },
         [&] { return line->text() == "Springfield Hardware" && line->cursorPosition() == 0; }},
        {"edit disabled", [&] { edit->SetEnabled(false); },
         [&] { return !line->isEnabled() && line->text() == "Springfield Hardware"; }},
        {"check box checked", [&] { check->SetChecked(true); }, [&] { return box->isChecked(); }},
        {"check box caption", [&] { check->SetCaption("Tax"); },
         [&] { return box->text() == "Tax" && box->isChecked(); }},
        {"button caption", [&] { button->SetCaption("Record"); }, [&] { return push->text() == "Record"; }},
        {"button hint", [&] { button->SetHint("Record the sale"); },
         [&] { return push->toolTip() == "Record the sale" && push->text() == "Record"; }},
        {"button hidden", [&] { button->SetVisible(false); }, [&] { return push->isHidden(); }},
        {"group caption", [&] { group->SetCaption("Search By"); },
         [&] { return qttest::WidgetOf<QGroupBox>(*group)->title() == "Search By"; }},
        {"panel caption follows its size", [&] { panel->SetBounds(250, 120, 180, 60); },
         [&] { return panelCaption() && panelCaption()->geometry() == frame->rect() && frame->width() == 180; }},
        {"status panel text", [&] { bar->SetPanelText(1, "Springfield"); },
         [&] { return panelText(1) == "Springfield" && panelText(0).isEmpty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        // Checked straight after the change with no events processed, so a widget updated only by
        // the event loop would fail.
        EXPECT_TRUE(c.Shown());
    }
}

// A grid grown a row at a time, as a report fills it, shows every cell
// set ahead of its growth; shrinking and growing again shows them anew.
TEST(QtGridShape, AGrownGridShowsTheCellsSetBeyondIt) {
    Form form("ReportForm", "Report", 500, 300);
    auto* grid = form.Add<forms::StringGrid>(&form, "Sales");
    grid->SetBounds(10, 10, 480, 280);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    qttest::Show(form);
    auto* table = qttest::WidgetOf<QTableView>(*grid);
    ASSERT_NE(table, nullptr);
    // Each cell's text is its own column and row, such as "2,5", so a shifted or swapped cell
    // cannot pass for the right one.
    auto text = [](int col, int row) { return std::to_string(col) + "," + std::to_string(row); };
    // The grid is still 3 columns by 2 rows here, so most of these 150 cells lie outside it and
    // must be kept until it grows.
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 5; ++col) grid->SetCell(col, row, text(col, row));
    // Compares the whole visible grid with the expected texts. The sizes are asserted first, so
    // the loops read only cells the table has. A failed ASSERT leaves just this lambda, and the
    // test goes on. Note that ShownText takes the row first, while text and SetCell take the
    // column first.
    auto expectShown = [&] {
        ASSERT_EQ(table->model()->rowCount(), grid->RowCount());
        ASSERT_EQ(table->model()->columnCount(), grid->ColCount());
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col)
                EXPECT_EQ(qttest::ShownText(table, row, col).toStdString(), text(col, row)) << col << "," << row;
    };
    for (int rows = 3; rows <= 20; ++rows) grid->SetRowCount(rows);
    expectShown();
    grid->SetColCount(5);
    expectShown();
    // Row 10 is now out of sight. A text written to it there must appear, in place of the old one,
    // once the grid has grown again.
    grid->SetRowCount(4);
    grid->SetCell(1, 10, "changed while hidden");
    grid->SetRowCount(30);
    EXPECT_EQ(qttest::ShownText(table, 10, 1), "changed while hidden");
    // Puts the usual text back, so that the check of all 30 rows can hold.
    grid->SetCell(1, 10, text(1, 10));
    expectShown();
    // Select takes column then row, so the table's current index must be row 5, column 2.
    grid->Select(2, 5);
    EXPECT_EQ(table->currentIndex().row(), 5);
    EXPECT_EQ(table->currentIndex().column(), 2);
}

TEST(QtRichEditLines, LinesAddedOneByOneShowAsTheModelHoldsThem) {
    Form form("ReportForm", "Report", 400, 200);
    auto* rich = form.Add<forms::RichEdit>(&form, "Report");
    rich->SetBounds(0, 0, 400, 200);
    qttest::Show(form);
    auto* text = qttest::WidgetOf<QTextEdit>(*rich);
    ASSERT_NE(text, nullptr);
    // The nested loops below add these as four separate lines; the grouping has no effect on the
    // result. The empty string is there because it must still take up a line.
    const std::vector<std::vector<std::string>> batches = {{"Sales Report"}, {"", "Widget  2  10.00"}, {"Total"}};
    for (const auto& batch : batches)
        for (const std::string& line : batch) rich->AddLine(line);
    EXPECT_EQ(text->toPlainText(), "Sales Report\n\nWidget  2  10.00\nTotal");
    // One block a line, the empty one included, and no spare block at the end.
    EXPECT_EQ(text->document()->blockCount(), 4);
    rich->Clear();
    // An empty document already has one empty block, so an added empty line looks the same as no
    // line at all. The second line shows the difference: it has to start a new block, not fill the
    // first.
    rich->AddLine("");
    rich->AddLine("after an empty first line");
    EXPECT_EQ(text->toPlainText(), "\nafter an empty first line");
}

}  // namespace
