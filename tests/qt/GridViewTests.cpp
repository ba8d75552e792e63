// What grids, lists and boxes show: a heading row that stays while the rows
// scroll, a picked cell that stays marked, cut texts with their whole text as
// a tooltip, message boxes wide enough for their title, and data as plain text.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "QtFixture.h"
#include "forms/Backend.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"
#include "forms/StringGrid.h"
#include "ledger/HeadedGrid.h"
#include "qt/Dialogs.h"

namespace {

using forms::Form;

// The invoice grid of the desk: four columns under one heading row, grown
// past the rows it shows.
struct InvoiceGrid {
    Form form{"MainForm", "Main", 480, 260};
    forms::StringGrid* grid =
        ledger::AddHeadedGrid(form, &form, "Invoice", 4, 104, 26, forms::ScrollBars::Vertical, {10, 10, 440, 116});
    forms::Edit* edit = form.Add<forms::Edit>(&form, "FirstName");
    InvoiceGrid() {
        const char* headings[] = {"Product", "Quantity", "Price", "Amount"};
        for (int col = 0; col < 4; ++col) grid->SetCell(col, 0, headings[col]);
        for (int row = 1; row < 26; ++row) grid->SetCell(0, row, "Line " + std::to_string(row));
        edit->SetBounds(10, 200, 120, 21);
    }
};

QPoint CellCentre(QTableView* table, int col, int row) { return qttest::CentreOf(table, row, col); }

std::string HeadingOf(QTableView* table, int col) {
    return table->model()->headerData(col, Qt::Horizontal).toString().toStdString();
}

TEST(QtGridView, TheHeadingRowStaysWhileTheRowsScroll) {
    InvoiceGrid f;
    qttest::Show(f.form);
    auto* table = qttest::WidgetOf<QTableView>(*f.grid);
    QHeaderView* heading = table->horizontalHeader();
    ASSERT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->height(), 18 + 1);
    const QRect before = heading->geometry();
    EXPECT_EQ(HeadingOf(table, 2), "Price");
    EXPECT_EQ(table->rowAt(0), 1);  // the first line sits right under the heading

    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(table->rowAt(0), 10);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->geometry(), before);
    for (int col = 0; col < 4; ++col) EXPECT_EQ(HeadingOf(table, col), f.grid->Cell(col, 0));
    // A heading the program changes shows at once.
    f.grid->SetCell(3, 0, "Total");
    EXPECT_EQ(HeadingOf(table, 3), "Total");
}

// The colour drawn at the middle of a cell.
QColor ShownAt(QTableView* table, int col, int row) {
    const QImage image = table->viewport()->grab().toImage();
    return image.pixelColor(CellCentre(table, col, row) + QPoint(30, 0));
}

TEST(QtGridView, APickedLineStaysMarkedWhenTheFocusMovesOn) {
    InvoiceGrid f;
    QWidget* window = qttest::Show(f.form);
    window->activateWindow();
    auto* table = qttest::WidgetOf<QTableView>(*f.grid);
    const QColor base = table->palette().color(QPalette::Base);
    // Before the user picks a line, no stray cell is marked.
    EXPECT_EQ(ShownAt(table, 1, 1), base);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellCentre(table, 1, 3));
    EXPECT_EQ(f.grid->Row(), 3);
    auto* line = qttest::WidgetOf<QLineEdit>(*f.edit);
    line->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }, 1000));
    EXPECT_NE(ShownAt(table, 1, 3), base);
    EXPECT_EQ(ShownAt(table, 1, 2), base);
}

// A tooltip event on the viewport at a point; the text shown, or empty.
QString TipAt(QAbstractItemView* view, QPoint at) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(QtGridView, ACutTextShowsAnEllipsisAndItsWholeTextAsATooltip) {
    InvoiceGrid f;
    const std::string longName = "Stainless steel hex bolt <b>M8</b> x 40 mm, box of fifty";
    f.grid->SetCell(0, 1, longName);
    auto* listing = f.form.Add<forms::ListBox>(&f.form, "ProductListing");
    listing->SetBounds(10, 140, 120, 50);
    listing->SetItems({longName, "Nut"});
    qttest::Show(f.form);
    auto* table = qttest::WidgetOf<QTableView>(*f.grid);
    auto* list = qttest::WidgetOf<QListView>(*listing);
    EXPECT_EQ(table->textElideMode(), Qt::ElideRight);
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);

    const QString whole = QString::fromStdString(longName);
    // The tooltip is plain: its markup shows as typed.
    EXPECT_TRUE(TipAt(table, CellCentre(table, 0, 1)).contains(whole.toHtmlEscaped()));
    EXPECT_TRUE(TipAt(table, CellCentre(table, 0, 2)).isEmpty());  // "Line 2" fits
    EXPECT_TRUE(TipAt(list, qttest::CentreOf(list, 0)).contains(whole.toHtmlEscaped()));
    EXPECT_TRUE(TipAt(list, qttest::CentreOf(list, 1)).isEmpty());
    QToolTip::hideText();
}

TEST(QtGridView, AMessageBoxIsWideEnoughForItsTitle) {
    int width = 0;
    QString title;
    qttest::WhenModal([&](QWidget* window) {
        width = window->width();
        title = window->windowTitle();
        qobject_cast<QMessageBox*>(window)->button(QMessageBox::Ok)->click();
    });
    forms::MessageDlg("Database Ready!!!", forms::MsgType::Information, forms::MsgButtons::Ok);
    EXPECT_EQ(title.toStdString(), forms::ApplicationTitle());
    EXPECT_GE(width, qtui::TitleRoom(title));
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + qtui::kTitleBarDecoration);
}

// Data shows as typed wherever it appears, never as markup or access letters.
TEST(QtGridView, DataIsShownAsPlainText) {
    const std::string bolt = "<b>Bolt</b> & <i>Nut</i>";
    Form form("MainForm", "[*] " + bolt, 300, 200);
    auto* label = form.Add<forms::Label>(&form, "DataBaseStatus");
    label->SetBounds(10, 10, 200, 16);
    label->SetCaption(bolt);
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox1");
    group->SetBounds(10, 30, 200, 40);
    group->SetCaption(bolt);
    auto* bar = form.Add<forms::StatusBar>(&form, "StatusBar1");
    bar->SetBounds(0, 180, 300, 20);
    bar->AddPanel(90);
    bar->AddPanel(50);
    bar->SetPanelText(1, bolt);
    auto* panel = form.Add<forms::Panel>(&form, "Panel1");
    panel->SetBounds(220, 10, 70, 40);
    panel->SetCaption(bolt);
    qttest::Show(form);

    auto* shownLabel = qttest::WidgetOf<QLabel>(*label);
    EXPECT_EQ(shownLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(shownLabel->text().toStdString(), bolt);
    EXPECT_EQ(qttest::WidgetOf<QGroupBox>(*group)->title().toStdString(), "<b>Bolt</b> && <i>Nut</i>");
    for (QLabel* shown : qttest::Backend().WidgetOf(*bar)->findChildren<QLabel*>())
        EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    for (QLabel* shown : qttest::Backend().WidgetOf(*panel)->findChildren<QLabel*>()) {
        EXPECT_EQ(shown->textFormat(), Qt::PlainText);
        EXPECT_EQ(shown->text().toStdString(), bolt);
    }
    // "[*]" is no placeholder for a modified mark.
    EXPECT_EQ(qttest::Backend().WidgetOf(form)->windowTitle().toStdString(), "[*][*] " + bolt);
}

}  // namespace
