// The windows' geometry: in the desktop's font every window is scaled by
// that font's height against the one it was laid out for, so no text is cut;
// a window larger than the screen scrolls; the maximised main window gives
// its extra room to the grids and the listing.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "../qt/QtFixture.h"
#include "desk/Main.h"
#include "desk/Program.h"
#include "forms/Form.h"
#include "qt/WindowScale.h"
#include "setup/Install.h"

namespace {

namespace fs = std::filesystem;

QFont PointFont(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    return font;
}

// The windows of a program, built in the font; the designed font comes back
// after the test.
class WindowGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(fs::temp_directory_path());
    }
    void TearDown() override {
        program_.reset();
        setup_.reset();
        qtui::UseWindowFont(qtui::DesignedFont());
        fs::current_path(previous_);
    }
    std::vector<forms::Form*> WindowsIn(const QFont& font) {
        program_.reset();
        setup_.reset();
        qtui::UseWindowFont(font);
        program_ = std::make_unique<desk::Program>();
        setup_ = std::make_unique<setup::TSetForm>();
        std::vector<forms::Form*> windows = program_->Forms();
        windows.push_back(setup_.get());
        return windows;
    }
    desk::TMainForm& Main() { return *program_->W().MainForm; }

private:
    std::unique_ptr<desk::Program> program_;
    std::unique_ptr<setup::TSetForm> setup_;
    fs::path previous_;
};

// What of the widget's text its place cuts off, or empty when all shows.
std::string Cut(QWidget* widget) {
    const QString name = widget->objectName();
    auto fits = [&](QSize needed, QSize room) {
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        const QSize needed(metrics.horizontalAdvance(label->text()), metrics.height());
        if (!fits(needed, label->contentsRect().size())) return "label " + label->text().toStdString();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (metrics.horizontalAdvance(group->title()) > group->width()) return "group " + group->title().toStdString();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The caption and the picture beside it, within the style's margins.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QSize icon = button->icon().isNull() ? QSize() : button->iconSize();
        const QSize needed(metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + icon.width() +
                               (icon.isEmpty() ? 0 : 4) + 2 * margin,
                           std::max(metrics.height(), icon.height()) + margin);
        if (!fits(needed, button->size())) return "button " + name.toStdString();
    } else if (auto* check = qobject_cast<QAbstractButton*>(widget)) {
        // The box or the round beside the caption.
        const bool radio = qobject_cast<QRadioButton*>(check) != nullptr;
        QStyle* style = check->style();
        const int indicator =
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, check);
        const int spacing = style->pixelMetric(
            radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        const QSize needed(indicator + spacing + metrics.horizontalAdvance(check->text()),
                           std::max(indicator, metrics.height()));
        if (!fits(needed, check->size())) return "check " + name.toStdString();
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) {
        const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        if (metrics.height() > widget->height() - 2 * frame) return "box " + name.toStdString();
    } else if (auto* table = qobject_cast<QTableView*>(widget)) {
        if (table->verticalHeader()->defaultSectionSize() < metrics.height()) return "grid " + name.toStdString();
    }
    return "";
}

// The designed font, a desktop's common one (a wider face, scaled by its
// width) and a large one: every window takes the font and is scaled to it,
// and no caption, label, box or cell is cut.
TEST_F(WindowGeometry, EveryWindowIsScaledToTheFontAndCutsNoText) {
    for (const QFont& font : {qtui::DesignedFont(), PointFont("DejaVu Sans", 9), PointFont("Liberation Sans", 16)}) {
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_DOUBLE_EQ(qtui::WindowScale(), 1.0);  // until the font is taken
        const std::vector<forms::Form*> windows = WindowsIn(font);
        // At least the ratio of the heights; exactly 1 for the designed font.
        const double scale = qtui::WindowScale();
        EXPECT_GE(scale, QFontMetricsF(font).height() / QFontMetricsF(qtui::DesignedFont()).height());
        if (font == qtui::DesignedFont()) {
            EXPECT_EQ(scale, 1.0);
        }
        for (forms::Form* form : windows) {
            SCOPED_TRACE(form->Name());
            QWidget* window = qttest::Show(*form);
            QWidget* client = qttest::Backend().ClientAreaOf(*form);
            EXPECT_EQ(client->minimumSize(),
                      QSize(qRound(form->ClientWidth() * scale), qRound(form->ClientHeight() * scale)));
            for (QWidget* widget : client->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(window)) continue;
                EXPECT_EQ(Cut(widget), "");
            }
            window->close();
        }
        qtui::UseWindowFont(qtui::DesignedFont());
    }
}

// A window larger than the screen is held to the screen and scrolls to
// every part of it; Tab brings the control it reaches into view.
TEST_F(WindowGeometry, AWindowLargerThanTheScreenScrolls) {
    WindowsIn(PointFont("Liberation Sans", 16));
    QWidget* window = qttest::Show(Main());
    const QSize screen = window->screen()->availableGeometry().size();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QWidget* client = qttest::Backend().ClientAreaOf(Main());
    EXPECT_GT(client->width(), scroll->viewport()->width());
    EXPECT_GT(client->height(), scroll->viewport()->height());
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), client->width() - scroll->viewport()->width());
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), client->height() - scroll->viewport()->height());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* before = qttest::Backend().WidgetOf(*Main().TaxPercent);
    QWidget* last = qttest::Backend().WidgetOf(*Main().TaxEnable);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), last);
    const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
    window->close();
}

// Maximised on a large screen, the main window's grids and listing take the
// extra room, the group boxes around them follow, and the rest keeps its
// designed place and size.
TEST_F(WindowGeometry, TheGridsAndTheListingGrowWithTheMainWindow) {
    WindowsIn(qtui::DesignedFont());
    desk::TMainForm& m = Main();
    QWidget* window = qttest::Show(m);
    auto geometry = [](forms::Control* control) { return qttest::Backend().WidgetOf(*control)->geometry(); };
    auto designed = [](forms::Control* control) {
        return QRect(control->Left(), control->Top(), control->Width(), control->Height());
    };
    window->resize(1004 + 200, 548 + 100 + window->height() - qttest::Backend().ClientAreaOf(m)->height());
    QTest::qWait(20);
    ASSERT_EQ(qttest::Backend().ClientAreaOf(m)->size(), QSize(1204, 648));

    EXPECT_EQ(geometry(m.Invoice), designed(m.Invoice).adjusted(0, 0, 100, 100));
    EXPECT_EQ(geometry(m.ProductListing), designed(m.ProductListing).adjusted(0, 0, 100, 100));
    EXPECT_EQ(geometry(m.GroupBox4), designed(m.GroupBox4).adjusted(100, 0, 200, 100));
    EXPECT_EQ(geometry(m.GroupBox3), designed(m.GroupBox3).adjusted(0, 100, 100, 100));
    EXPECT_EQ(geometry(m.GroupBox6), designed(m.GroupBox6).translated(200, 100));
    for (forms::Control* kept :
         std::initializer_list<forms::Control*>{m.FirstName, m.Product, m.Quanity, m.Purchase, m.TaxPercent, m.Label8})
        EXPECT_EQ(geometry(kept), designed(kept)) << kept->Name();
    // The invoice's columns share the grid's new width.
    auto* invoice = qttest::WidgetOf<QTableView>(*m.Invoice);
    EXPECT_EQ(invoice->horizontalHeader()->sectionSize(0), qRound(104 * 538.0 / 438) + 1);

    // Back to its designed size, everything is where it was laid out.
    window->resize(window->width() - 200, window->height() - 100);
    QTest::qWait(20);
    EXPECT_EQ(geometry(m.Invoice), designed(m.Invoice));
    EXPECT_EQ(invoice->horizontalHeader()->sectionSize(0), 105);
    window->close();
}

}  // namespace
