// The keyboard in the real window: the menu bar by F10, Alt and access
// letters, Tab in screen order, Escape on secondary windows, and typing a
// number into a pick list.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"

namespace {

using forms::Form;

// A settings window in little: a menu bar, an edit with the focus.
struct MenuForm {
    Form form{"OptionsForm", "Invoice Option Settings", 300, 120};
    forms::MainMenu* menu = form.Add<forms::MainMenu>(&form, "MainMenu1");
    forms::MenuItem* invoice = form.Add<forms::MenuItem>(menu, "Invoice1", "Invoice");
    forms::MenuItem* editor = form.Add<forms::MenuItem>(invoice, "InvoiceEditor1", "Invoice Editor");
    forms::MenuItem* help = form.Add<forms::MenuItem>(menu, "Help1", "Help");
    forms::MenuItem* index = form.Add<forms::MenuItem>(help, "InformationIndex1", "Information Index");
    forms::MenuItem* inventory = form.Add<forms::MenuItem>(menu, "Inventory1", "Inventory");
    forms::Edit* edit = form.Add<forms::Edit>(&form, "OwnerFirstName");
    MenuForm() {
        form.SetMenu(menu);
        edit->SetBounds(10, 10, 120, 21);
    }
};

QMenuBar* BarOf(QWidget* window) { return window->findChild<QMenuBar*>(); }

// The menu a key opens, or null when none opened.
QMenu* OpenedBy(QWidget* window, const std::function<void(QWidget*)>& keys) {
    QMenuBar* bar = BarOf(window);
    keys(QApplication::focusWidget() ? QApplication::focusWidget() : window);
    QAction* active = bar->activeAction();
    if (!active || !active->menu()) return nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return active->menu()->isVisible(); }, 1000));
    return active->menu()->isVisible() ? active->menu() : nullptr;
}

TEST(QtKeyboard, TheMenuBarIsReachedByF10AltAndAccessLetters) {
    MenuForm f;
    f.inventory->SetCaption("Inventory");
    f.form.Add<forms::MenuItem>(f.inventory, "InventoryReport1", "Inventory Report");
    QWidget* window = qttest::Show(f.form);
    window->activateWindow();
    QLineEdit* line = qttest::WidgetOf<QLineEdit>(*f.edit);
    line->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }, 1000));
    QMenuBar* bar = BarOf(window);

    // The captions stay as given; the bar gives each menu its own letter.
    EXPECT_EQ(bar->actions()[0]->text(), "&Invoice");
    EXPECT_EQ(bar->actions()[1]->text(), "&Help");
    EXPECT_EQ(bar->actions()[2]->text(), "I&nventory");  // I is taken
    EXPECT_EQ(f.invoice->Caption(), "Invoice");

    struct Case {
        const char* Name;
        std::function<void(QWidget*)> Keys;
        QAction* Opens;
    };
    const Case cases[] = {
        {"F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }, bar->actions()[0]},
        {"Alt+I", [](QWidget* w) { QTest::keyClick(w, Qt::Key_I, Qt::AltModifier); }, bar->actions()[0]},
        {"Alt+H", [](QWidget* w) { QTest::keyClick(w, Qt::Key_H, Qt::AltModifier); }, bar->actions()[1]},
        {"Alt+N", [](QWidget* w) { QTest::keyClick(w, Qt::Key_N, Qt::AltModifier); }, bar->actions()[2]},
    };
    for (const Case& c : cases) {
        QMenu* menu = OpenedBy(window, c.Keys);
        ASSERT_NE(menu, nullptr) << c.Name;
        EXPECT_EQ(menu, c.Opens->menu()) << c.Name;
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_TRUE(line->text().isEmpty()) << c.Name << ": nothing typed into the edit";
        line->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }, 1000));
    }

    // Alt alone shows where the keyboard is: the first menu is highlighted.
    QTest::keyPress(line, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(line, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar->activeAction(), bar->actions()[0]);
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->actions()[0]->menu()->isVisible(); }, 1000));
    int edits = 0;
    f.editor->OnClick = [&] { ++edits; };
    QTest::keyClick(bar->actions()[0]->menu(), Qt::Key_Return);
    EXPECT_EQ(edits, 1);
}

// Declared out of screen order, as the settings window declares Phone and
// Date before City, State and Zip that sit above them.
TEST(QtKeyboard, TabFollowsTheScreen) {
    Form form("OptionsForm", "Invoice Option Settings", 371, 295);
    auto* group = form.Add<forms::GroupBox>(&form, "GroupBox2");
    group->SetBounds(8, 4, 355, 140);
    auto addEdit = [&](forms::Control* parent, const char* name, forms::Bounds b) {
        auto* edit = form.Add<forms::Edit>(parent, name);
        edit->SetBounds(b);
        return edit;
    };
    std::vector<forms::Control*> declared = {
        addEdit(group, "OwnerFirstName", {12, 22, 160, 21}), addEdit(group, "OwnerLastName", {182, 22, 160, 21}),
        addEdit(group, "Street", {12, 50, 330, 21}),         addEdit(group, "Phone", {12, 106, 160, 21}),
        addEdit(group, "TodaysDate", {182, 106, 90, 21}),    addEdit(group, "City", {12, 78, 160, 21}),
        addEdit(group, "State", {182, 78, 36, 21}),          addEdit(group, "Zip", {226, 78, 116, 21}),
    };
    auto* save = form.Add<forms::Button>(&form, "SaveOptions");
    save->SetBounds(8, 244, 90, 30);
    auto* close = form.Add<forms::Button>(&form, "ExitOptions");
    close->SetBounds(104, 244, 90, 30);
    // A later box beside the first, at the same height: read after it.
    auto* side = form.Add<forms::Edit>(&form, "Side");
    side->SetBounds(8, 160, 90, 21);

    QWidget* window = qttest::Show(form);
    window->activateWindow();
    QWidget* first = qttest::Backend().WidgetOf(*declared[0]);
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }, 1000));
    std::vector<std::string> order;
    for (int i = 0; i < 11; ++i) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"OwnerFirstName", "OwnerLastName", "Street", "City", "State", "Zip",
                                               "Phone", "TodaysDate", "Side", "SaveOptions", "ExitOptions"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "OwnerFirstName");  // round again
}

// Escape closes a secondary window as its close box does, its close step
// included. (The main window ignores it: see the desk's window tests.)
TEST(QtKeyboard, EscapeClosesASecondaryWindow) {
    Form splash("TitleForm", "Zyq Quorvane v3.0", 200, 100);
    int closes = 0;
    splash.OnClose = [&] { ++closes; };
    qttest::WhenModal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    splash.ShowModal();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(splash.Showing());
}

// The key goes where the keyboard is: the widget with the focus, else the
// window in front. Offscreen no window manager gives the focus back to the
// window under a modal one that closed: the test does.
void Press(QWidget* window, Qt::Key key) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
}

// A command chosen from the menu by the keyboard leaves the keyboard where
// it was: Escape then closes the window, after the window the command opened
// was closed by Escape too. Two ways there: F10, Right, Up, Return (the last
// command of the second menu) and F10 with the access letter of the first command.
TEST(QtKeyboard, EscapeClosesTheWindowAfterAMenuCommandByKeys) {
    struct Case {
        const char* Name;
        std::vector<Qt::Key> Keys;
    };
    const Case cases[] = {{"F10 Right Up Return", {Qt::Key_F10, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return}},
                          {"F10 I", {Qt::Key_F10, Qt::Key_I}}};
    for (const Case& c : cases) {
        MenuForm f;
        Form shown("AboutForm", "About Quorvane", 120, 80);
        f.editor->OnClick = [&] { shown.ShowModal(); };
        f.form.Add<forms::MenuItem>(f.help, "AboutQuorvane1", "About Quorvane")->OnClick = [&] { shown.ShowModal(); };
        bool settingsClosed = false, shownClosed = false;
        qttest::WhenModal([&](QWidget* window) {
            qttest::WidgetOf<QLineEdit>(*f.edit)->setFocus();
            qttest::WhenModal([&](QWidget* opened) {
                Press(opened, Qt::Key_Escape);
                shownClosed = QTest::qWaitFor([&] { return !opened->isVisible(); }, 1000);
            });
            for (Qt::Key key : c.Keys) {
                QWidget* popup = QApplication::activePopupWidget();
                if (popup)
                    QTest::keyClick(popup, key);
                else
                    Press(window, key);
            }
            Press(window, Qt::Key_Escape);
            settingsClosed = QTest::qWaitFor([&] { return !window->isVisible(); }, 1000);
            if (!settingsClosed) window->close();
        });
        f.form.ShowModal();
        EXPECT_TRUE(shownClosed) << c.Name;
        EXPECT_TRUE(settingsClosed) << c.Name;
    }
}

// Typing a number picks that number: "2" gives 2, "1" then "2" gives 12,
// and the list's handler runs as for a pick with the mouse.
TEST(QtKeyboard, TypingANumberIntoThePickListSelectsIt) {
    Form form("MainForm", "Main", 200, 100);
    auto* list = form.Add<forms::ComboBox>(&form, "Quanity");
    list->SetBounds(10, 10, 70, 22);
    std::vector<std::string> entries;
    for (int i = 1; i <= 20; ++i) entries.push_back(std::to_string(i));
    for (int i : {25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100}) entries.push_back(std::to_string(i));
    list->SetItems(entries);
    list->SetItemIndex(0);
    int clicks = 0;
    list->OnClick = [&] { ++clicks; };
    qttest::Show(form);
    auto* combo = qttest::WidgetOf<QComboBox>(*list);
    const int pause = QApplication::keyboardInputInterval() + 50;

    struct Case {
        const char* Typed;
        const char* Picked;
    };
    const Case cases[] = {{"2", "2"}, {"12", "12"}, {"1", "1"}, {"25", "25"}, {"100", "100"}, {"3", "3"}, {"9", "9"}};
    for (const Case& c : cases) {
        QTest::qWait(pause);
        QTest::keyClicks(combo, c.Typed);
        EXPECT_EQ(list->Item(list->ItemIndex()), c.Picked) << c.Typed;
        EXPECT_EQ(combo->currentText().toStdString(), c.Picked) << c.Typed;
    }
    EXPECT_GE(clicks, 7);
}

}  // namespace
