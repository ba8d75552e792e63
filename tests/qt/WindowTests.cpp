// Forms become windows of exactly their client size, with every control at
// its bounds and showing its state.
#include <gtest/gtest.h>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace {

using forms::Form;

// The model's bounds as a QRect. They are relative to the control's parent, as QWidget::geometry()
// is, so the two compare directly even for a button inside a group.
QRect BoundsOf(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

TEST(QtWindow, TheClientAreaHasTheFormsSizeWithTheMenuAboveIt) {
    Form form("OptionsForm", "Invoice Option Settings", 371, 295);
    form.RemoveMinMaxBoxes();
    auto* menu = form.Add<forms::MainMenu>(&form, "MainMenu1");
    form.SetMenu(menu);
    form.Add<forms::MenuItem>(menu, "Help1", "Help");
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox1");
    group->SetBounds(8, 8, 200, 100);
    group->SetCaption("Search By");
    auto* button = form.Add<forms::Button>(group, "SaveOptions");
    button->SetBounds(10, 60, 80, 30);
    button->SetCaption("Save");
    button->SetHint("Save Options");
    button->SetGlyph("save");
    auto* plain = form.Add<forms::Button>(&form, "Plain");
    plain->SetBounds(220, 8, 80, 30);
    // A name with no picture must leave the button without an icon, as checked below, and not stop
    // the form from being built.
    plain->SetGlyph("no such picture");
    QWidget* window = qttest::Show(form);

    EXPECT_EQ(window->windowTitle(), "Invoice Option Settings");
    auto* groupBox = qttest::WidgetOf<QGroupBox>(*group);
    ASSERT_NE(groupBox, nullptr);
    // The group sits directly on the form, so its widget's parent is the client area. That area
    // must have the full 371 by 295, with the menu taking nothing from it.
    QWidget* client = groupBox->parentWidget();
    EXPECT_EQ(client->size(), QSize(371, 295));
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // QRect::bottom() is the last row inside the rectangle, and mapTo puts the client's top edge
    // in window coordinates. A menu bar 20 high at the top has its bottom at 19, which fits a
    // client starting at 20.
    EXPECT_LE(bar->geometry().bottom(), client->mapTo(window, QPoint(0, 0)).y());
    EXPECT_EQ(groupBox->geometry(), BoundsOf(*group));
    EXPECT_EQ(groupBox->title(), "Search By");

    auto* push = qttest::WidgetOf<QPushButton>(*button);
    // The button was added with the group as its parent, so its widget must be nested too;
    // otherwise its bounds of 10, 60 would be measured from the wrong corner.
    EXPECT_EQ(push->parentWidget(), groupBox);
    EXPECT_EQ(push->geometry(), BoundsOf(*button));
    EXPECT_EQ(push->text(), "Save");
    EXPECT_EQ(push->toolTip(), "Save Options");
    EXPECT_FALSE(push->icon().isNull());
    EXPECT_TRUE(qttest::WidgetOf<QPushButton>(*plain)->icon().isNull());

    // A single border is a fixed size; only the close box stays.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The two flags are tested together, so the check passes only if neither is set.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Changes after showing move, hide and disable the widgets.
    button->SetBounds(20, 62, 90, 28);
    button->SetEnabled(false);
    plain->SetVisible(false);
    form.SetCaption("Options");
    // The pointers found before the changes are used again, so the changes have to reach the
    // existing widgets, and without the event loop running.
    EXPECT_EQ(push->geometry(), QRect(20, 62, 90, 28));
    EXPECT_FALSE(push->isEnabled());
    EXPECT_FALSE(qttest::WidgetOf<QPushButton>(*plain)->isVisible());
    EXPECT_EQ(window->windowTitle(), "Options");
}

TEST(QtWindow, PicturesLabelsGaugesAndStatusPanelsShowTheirState) {
    Form form("AboutForm", "About Quorvane", 400, 300);
    auto* picture = form.Add<forms::Image>(&form, "ProgramIcon");
    picture->SetBounds(14, 14, 96, 96);
    picture->SetPictureName("about");
    auto* splash = form.Add<forms::Image>(&form, "Image1");
    // Wider than the form has room for: 120 + 425 passes its 400. The picture must still have its
    // full size and not be cut to the window.
    splash->SetBounds(120, 14, 425, 250);
    splash->SetPictureName("splash");
    // A bitmap file, as Setup shows its logo.
    const QString logoPath = QDir::temp().filePath("qt-backend-logo.bmp");
    // Made in the same size as the bounds it is given below, 265 by 115.
    QImage logo(265, 115, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(logoPath, "BMP"));
    auto* bitmap = form.Add<forms::Image>(&form, "Image2");
    bitmap->SetBounds(0, 0, 265, 115);
    bitmap->LoadFromFile(logoPath.toStdString());
    // The file goes before the form is shown, so LoadFromFile must have read the picture into
    // memory; a widget that opened the file later would find nothing.
    QFile::remove(logoPath);
    auto* label = form.Add<forms::Label>(&form, "Version");
    label->SetBounds(126, 34, 160, 16);
    label->SetCaption("Version 3.0.1");
    label->SetBold(true);
    auto* gauge = form.Add<forms::Gauge>(&form, "Gauge1");
    gauge->SetBounds(10, 200, 200, 20);
    gauge->SetMaxValue(10);
    gauge->SetProgress(5);
    auto* status = form.Add<forms::StatusBar>(&form, "StatusBar1");
    status->SetBounds(0, 280, 400, 20);
    for (int width : {200, 150}) status->AddPanel(width);
    status->SetPanelText(1, "Springfield");
    status->SetSizeGrip(false);
    qttest::Show(form);

    // The pictures must come out at exactly the size of their controls' bounds.
    EXPECT_EQ(qttest::WidgetOf<QLabel>(*picture)->pixmap().size(), QSize(96, 96));
    EXPECT_EQ(qttest::WidgetOf<QLabel>(*splash)->pixmap().size(), QSize(425, 250));
    EXPECT_EQ(qttest::WidgetOf<QLabel>(*bitmap)->pixmap().size(), QSize(265, 115));
    EXPECT_EQ(qttest::WidgetOf<QLabel>(*label)->text(), "Version 3.0.1");
    EXPECT_TRUE(qttest::WidgetOf<QLabel>(*label)->font().bold());
    auto* bar = qttest::WidgetOf<QProgressBar>(*gauge);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 5);
    auto* statusBar = qttest::WidgetOf<QStatusBar>(*status);
    // Only direct children count as panels, taken in the order they were added. The count is
    // asserted before they are indexed.
    QList<QLabel*> panels = statusBar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 2);
    // Only the first panel is held to its given width; the last one is stretched to the end of the
    // bar, which the next test checks.
    EXPECT_EQ(panels[0]->width(), 200);
    EXPECT_EQ(panels[1]->text(), "Springfield");
    EXPECT_FALSE(statusBar->isSizeGripEnabled());
}

// The last status panel runs to the end of the bar: the information index
// names a topic longer than that panel's width in it.
TEST(QtWindow, TheLastStatusPanelFillsTheBar) {
    Form form("HelpForm", "Information Index", 445, 331);
    form.SetBorder(forms::BorderStyle::Single);
    auto* status = form.Add<forms::StatusBar>(&form, "StatusBar1");
    status->SetBounds(0, 312, 445, 19);
    // The two widths make only 140 of the bar's 445, so there is plenty left for the last panel to
    // take up.
    for (int width : {90, 50}) status->AddPanel(width);
    status->SetSizeGrip(false);
    status->SetPanelText(0, "Searching For:");
    status->SetPanelText(1, "Inventory Totals/Options:");
    qttest::Show(form);

    QList<QLabel*> panels =
        qttest::WidgetOf<QStatusBar>(*status)->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->width(), 90);
    // The bar leaves 445 - 90 = 355 for the last panel. The limit of 300 allows for margins and
    // spacing, yet is far above the 50 it was given.
    EXPECT_GT(panels[1]->width(), 300);
    // Measured with the label's own font and inside its frame, so the whole text can be seen
    // whichever font the platform supplies.
    EXPECT_GE(panels[1]->contentsRect().width(), panels[1]->fontMetrics().horizontalAdvance(panels[1]->text()));
}

}  // namespace

namespace {

// Controls aligned to the top and bottom edges follow a window that grows,
// as the maximised main window does; the others stay where they were put.
TEST(QtWindow, AlignedControlsSpanTheGrownWindow) {
    Form form("MainForm", "Quorvane v3.0", 400, 300);
    form.SetBorder(forms::BorderStyle::Sizeable);
    auto* top = form.Add<forms::ToolBar>(&form, "ToolBar1");
    top->SetBounds(0, 0, 400, 40);
    // Alignment should stretch the bar across the client's width and keep its height of 40.
    top->SetAlign(forms::Align::Top);
    auto* bottom = form.Add<forms::Panel>(&form, "StatusPanel");
    bottom->SetBounds(0, 270, 400, 30);
    bottom->SetAlign(forms::Align::Bottom);
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox1");
    group->SetBounds(8, 50, 200, 100);
    QWidget* window = qttest::Show(form);
    QWidget* client = qttest::Backend().ClientAreaOf(form);
    window->resize(900, 700);
    // The new size reaches the widgets through events, so the loop has to run before any geometry
    // is read.
    QTest::qWait(20);
    // The expected rectangles below are worked out from the size the client really got, not from
    // the one asked for. This check makes sure that it did grow, since an unchanged window would
    // otherwise pass them.
    ASSERT_GE(client->width(), 900);
    EXPECT_EQ(qttest::Backend().WidgetOf(*top)->geometry(), QRect(0, 0, client->width(), 40));
    // The panel keeps its height of 30 and moves down with the edge: in a client 700 high its top
    // is at 670.
    EXPECT_EQ(qttest::Backend().WidgetOf(*bottom)->geometry(), QRect(0, client->height() - 30, client->width(), 30));
    // Not aligned, so it keeps the bounds it was given, whatever the window's size.
    EXPECT_EQ(qttest::Backend().WidgetOf(*group)->geometry(), QRect(8, 50, 200, 100));
    window->close();
}

}  // namespace
