// The invoice desk by the keyboard alone, in its real window: every key goes
// where a keyboard sends it (the widget with the focus), as a real key event.
// Access keys, F1, Tab through the desk, the search box, Return in the
// listing, Escape after a menu command, and one sale counted key by key.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "../qt/QtFixture.h"
#include "desk/Main.h"
#include "desk/Program.h"
#include "help/Help.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

namespace fs = std::filesystem;

const char* const kProducts[] = {"Oak Tape 2in", "Oak Screw 1in", "Gadget", "Pine Board", "oak screw 2in"};

// A desk started on a folder of five products and the help document. The
// keys the test presses are counted; message boxes are answered with Return,
// counted too once the start is over, and other modal windows are handed to
// WhenShown (closed with Escape when it does not take them).
class DeskKeys : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("quorvane-keys-" + std::to_string(std::random_device()()));
        fs::create_directories(folder_ / "Inventory");
        std::ofstream inventory(folder_ / "Inventory/Inventory.dat", std::ios::binary);
        for (const char* name : kProducts) {
            store::ProductRecord product;
            product.Product = name;
            product.Price = "2.50";
            product.Stock = "40";
            product.WeightOz = "4";
            char bytes[store::ProductRecord::Size];
            product.Encode(bytes);
            inventory.write(bytes, sizeof bytes);
        }
        inventory.close();
        fs::copy_file(fs::path(__FILE__).parent_path().parent_path().parent_path() / "src/help/Quorhelp.rtf",
                      folder_ / "Quorhelp.rtf");
        previous_ = fs::current_path();
        fs::current_path(folder_);
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerModal(); });
        poll_.start(5);
    }
    void TearDown() override {
        poll_.stop();
        program.reset();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // Runs the program with the steps inside its event loop, once start-up
    // is over and the desk has the keyboard; closing the window ends it.
    void RunWith(const std::function<void()>& steps) {
        QTimer::singleShot(0, [this, steps] {
            const bool ready = QTest::qWaitFor([&] { return Main().DataBaseStatus->Caption() == "Ready!!!"; }, 5000) &&
                               QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
            EXPECT_TRUE(ready);
            if (ready) {
                Activate(Window());
                counting_ = true;
                steps();
                counting_ = false;
            }
            Window()->close();  // a question about unsaved stock is answered Save
        });
        program->Run();
    }

    desk::TMainForm& Main() { return *program->W().MainForm; }
    QWidget* Window() { return qttest::WidgetOf<QWidget>(Main()); }
    template <class W>
    W* Widget(forms::Control* control) {
        return qttest::WidgetOf<W>(*control);
    }
    QWidget* Focus() { return QApplication::focusWidget(); }
    std::string FocusName() { return Focus() ? Focus()->objectName().toStdString() : ""; }

    // Offscreen no window manager gives a window the keyboard: the test does.
    static void Activate(QWidget* window) {
        if (window->isActiveWindow()) return;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // One key press where the keyboard is, counted.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++Keys;
        QWidget* window = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : Window();
        Activate(window);
        QWidget* target = Focus() && Focus()->window() == window ? Focus() : window;
        QTest::keyClick(target, key, modifiers);
    }
    void Type(const char* text) {
        for (const char* c = text; *c; ++c) {
            ++Keys;
            QTest::keyClick(Focus(), *c);
        }
    }
    // Where the listing and the grid show their selection.
    int ListingRow() { return Widget<QAbstractItemView>(Main().ProductListing)->currentIndex().row(); }

    // A window is answered once, however many loops run while it is up, and
    // by a timer of its own: the poll does not fire again while it runs, and
    // an answer may open another window.
    void AnswerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || answering_.count(modal)) return;
        answering_.insert(modal);
        QTimer::singleShot(0, modal, [this, modal] {
            Answer(modal);
            answering_.erase(modal);
        });
    }
    void Answer(QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Answers.push_back(box->text().toStdString());
            if (counting_) ++Keys;
            QTest::keyClick(box, Qt::Key_Return);
        } else if (!WhenShown || !WhenShown(modal)) {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    }

    std::unique_ptr<desk::Program> program = std::make_unique<desk::Program>();
    int Keys = 0;
    std::vector<std::string> Answers;
    // Takes a modal window that is up; true when it dealt with it.
    std::function<bool(QWidget*)> WhenShown;

private:
    fs::path folder_, previous_;
    QTimer poll_;
    bool counting_ = false;
    std::set<QWidget*> answering_;
};

// Every button of the tool bar and the product panel has its own access key,
// one of its caption's letters, which Alt presses; the caption shows as
// given, underlined only while Alt is held.
TEST_F(DeskKeys, AltPressesEachButtonByItsOwnLetter) {
    desk::TMainForm& m = Main();
    const std::vector<forms::Button*> buttons = {m.NewInvoice,     m.ReBill,          m.FindCustomer, m.DeleteCustomer,
                                                 m.UpDateCustomer, m.ReturnToStock,   m.UndoPurchase, m.SaveSale,
                                                 m.PrintInvoice,   m.OptionsSettings, m.AddProduct,   m.Purchase,
                                                 m.UpDate,         m.DeleteProduct};
    std::vector<int> presses(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->OnClick = [&presses, i] { ++presses[i]; };
    QWidget* window = qttest::Show(m);
    Activate(window);

    QString letters;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->Name());
        auto* push = Widget<QPushButton>(buttons[i]);
        const QString text = push->text();
        ASSERT_EQ(text.count(QLatin1Char('&')), 1) << text.toStdString();
        const QChar letter = text[text.indexOf(QLatin1Char('&')) + 1].toLower();
        EXPECT_FALSE(letters.contains(letter)) << "taken twice: " << QString(letter).toStdString();
        letters += letter;
        EXPECT_EQ(QString(text).remove(QLatin1Char('&')).toStdString(), buttons[i]->Caption());
        EXPECT_EQ(QKeySequence::mnemonic(text), QKeySequence(QStringLiteral("Alt+") + letter.toUpper()));

        QTest::keyClick(window, static_cast<Qt::Key>(letter.toUpper().unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return presses[i] == 1; }, 1000));
    }
    EXPECT_EQ(presses, std::vector<int>(buttons.size(), 1));

    // The letter is drawn underlined only while Alt is held: without it the
    // button looks as it did with no access key.
    auto* sale = Widget<QPushButton>(m.SaveSale);
    const QImage withKey = sale->grab().toImage();
    m.SaveSale->SetAccessKey(0);
    const QImage without = sale->grab().toImage();
    m.SaveSale->SetAccessKey('S');
    EXPECT_EQ(withKey, without);
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    const QImage held = sale->grab().toImage();
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_NE(held, without);
    EXPECT_EQ(sale->grab().toImage(), without);
    window->close();
}

// F1 opens the information index at the topic of where the keyboard is.
TEST_F(DeskKeys, F1OpensTheTopicOfTheFocusedArea) {
    std::string selected;
    WhenShown = [&](QWidget* window) {
        if (window != qttest::WidgetOf<QWidget>(*program->W().HelpForm)) return false;
        // Its show step finds the topic once its loop turns.
        if (!QTest::qWaitFor([&] { return program->W().HelpForm->Showing(); }, 1000)) return false;
        selected =
            qttest::WidgetOf<QTextEdit>(*program->W().HelpForm->HelpViewer)->textCursor().selectedText().toStdString();
        Key(Qt::Key_Escape);
        return true;
    };
    RunWith([&] {
        desk::TMainForm& m = Main();
        struct Case {
            forms::Control* Focused;
            const char* Topic;
        } cases[] = {{m.FirstName, "Customer Information:"},   {m.ProductListing, "Products Listing:"},
                     {m.Invoice, "Invoice Information:"},      {m.Stock, "Available Stock:"},
                     {m.Purchase, "Move Product To Invoice:"}, {m.Quanity, "Quantity/Tax:"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Topic);
            selected.clear();
            Activate(Window());
            Widget<QWidget>(c.Focused)->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == Widget<QWidget>(c.Focused); }, 1000));
            Key(Qt::Key_F1);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !selected.empty(); }, 3000));
            EXPECT_EQ(selected, c.Topic);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 3000));
        }
    });
}

// Tab leaves a grid in one press (arrows move inside it), and runs from the
// search box through the listing straight to the quantity and Move.
TEST_F(DeskKeys, TabLeavesAGridAndRunsFromTheListingToQuantityAndMove) {
    RunWith([&] {
        desk::TMainForm& m = Main();
        Key(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(FocusName(), "ProductSearch");
        std::vector<std::string> order;
        for (int i = 0; i < 4; ++i) {
            Key(Qt::Key_Tab);
            order.push_back(FocusName());
        }
        EXPECT_EQ(order, (std::vector<std::string>{"ProductListing", "Quanity", "Purchase", "SupplierName"}));

        m.Purchase->Click();
        m.Purchase->Click();
        auto* grid = Widget<QAbstractItemView>(m.Invoice);
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == grid; }, 1000));
        Key(Qt::Key_Right);  // a cell picked by keys is a click: the line's product is shown
        EXPECT_EQ(grid->currentIndex().column(), 1);
        EXPECT_EQ(m.Invoice->Col(), 1);
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == grid; }, 1000));
        Key(Qt::Key_Tab);
        EXPECT_NE(Focus(), grid);
        EXPECT_EQ(FocusName(), "Totals");  // the next control, not the next cell
    });
}

// Ctrl+F takes the keyboard to the search box; what is typed, spaces and
// all, selects the first name holding it in any case, and Return or F3 the
// next; the listing keeps its entries and ticks nothing.
TEST_F(DeskKeys, TheSearchBoxSelectsWhatIsTyped) {
    RunWith([&] {
        desk::TMainForm& m = Main();
        Widget<QWidget>(m.FirstName)->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(FocusName(), "ProductSearch");
        Type("oak s");
        EXPECT_EQ(ListingRow(), 1);
        EXPECT_EQ(m.Product->Text(), "Oak Screw 1in");
        Key(Qt::Key_Return);
        EXPECT_EQ(ListingRow(), 4);
        Key(Qt::Key_F3);
        EXPECT_EQ(ListingRow(), 1);
        EXPECT_EQ(m.Product->Text(), "Oak Screw 1in");

        // A second Ctrl+F selects the text, so typing starts a new search.
        Widget<QWidget>(m.Invoice)->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_F, Qt::ControlModifier);
        Type("PINE");
        EXPECT_EQ(m.ProductSearch->Text(), "PINE");
        EXPECT_EQ(ListingRow(), 3);

        auto* listing = Widget<QAbstractItemView>(m.ProductListing);
        ASSERT_EQ(listing->model()->rowCount(), 5);
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(listing->model()->index(row, 0).data().toString().toStdString(), kProducts[row]);
            EXPECT_FALSE(listing->model()->index(row, 0).data(Qt::CheckStateRole).isValid());
        }
        Widget<QWidget>(m.ProductListing)->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_Space);
        for (int row = 0; row < 5; ++row) EXPECT_FALSE(m.ProductListing->Checked(row));
    });
}

// Return in the listing moves the selected product with the chosen
// quantity, as Move does; the new line is selected and in view, however
// far down the invoice it is.
TEST_F(DeskKeys, ReturnInTheListingMovesTheProductAndTheNewLineShows) {
    RunWith([&] {
        desk::TMainForm& m = Main();
        const std::size_t answers = Answers.size();
        auto* listing = Widget<QAbstractItemView>(m.ProductListing);
        listing->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == listing; }, 1000));
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        EXPECT_EQ(m.Product->Text(), "Gadget");
        m.Quanity->SetItemIndex(1);  // "2"
        Key(Qt::Key_Return);
        EXPECT_EQ(m.Invoice->Cell(0, 1), "Gadget");
        EXPECT_EQ(m.Invoice->Cell(1, 1), "2");
        EXPECT_EQ(m.Invoice->Cell(3, 1), "5.00");
        EXPECT_EQ(m.Stock->Text(), "38");

        for (int line = 2; line <= 14; ++line) Key(Qt::Key_Return);
        ASSERT_EQ(m.Invoice->Cell(0, 14), "Gadget");
        auto* grid = Widget<QAbstractItemView>(m.Invoice);
        const QModelIndex last = grid->model()->index(14, 0);
        EXPECT_EQ(grid->currentIndex(), last);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last)));
        EXPECT_EQ(Answers.size(), answers);  // no box on the way
    });
}

// The access letter the settings menu gives a command.
Qt::Key LetterOf(QWidget* window, const char* command) {
    auto* action = window->findChild<QAction*>(command);
    if (!action) return Qt::Key_unknown;
    const QString text = action->text();
    return static_cast<Qt::Key>(text[text.indexOf(QLatin1Char('&')) + 1].toUpper().unicode());
}

// Escape closes the settings window after a window its menu opened by the
// keyboard was closed by Escape: the About box (the last command of the
// second menu), and the editor (F10 and its letter).
TEST_F(DeskKeys, EscapeClosesTheSettingsWindowAfterAMenuCommandByKeys) {
    struct Case {
        const char* Name;
        std::vector<Qt::Key> Keys;  // unknown: the editor's letter
        const char* Opened;
    };
    const Case cases[] = {
        {"F10 Right Up Return", {Qt::Key_F10, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return}, "AboutForm"},
        {"F10 and the editor's letter", {Qt::Key_F10, Qt::Key_unknown}, "InvoiceForm"}};
    std::vector<std::string> opened;
    bool settingsClosed = false;
    const Case* now = nullptr;
    WhenShown = [&](QWidget* window) {
        QWidget* settings = qttest::WidgetOf<QWidget>(*program->W().OptionsForm);
        if (window != settings) {
            opened.push_back(window->objectName().toStdString());
            Key(Qt::Key_Escape);
            return true;
        }
        if (!program->W().OptionsForm->Showing()) return true;
        for (Qt::Key key : now->Keys) {
            if (key == Qt::Key_unknown) key = LetterOf(settings, "InvoiceEditor1");
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, key);
            else
                Key(key);
        }
        Key(Qt::Key_Escape);
        settingsClosed = QTest::qWaitFor([&] { return !settings->isVisible(); }, 1000);
        if (!settingsClosed) settings->close();
        return true;
    };
    RunWith([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            now = &c;
            opened.clear();
            settingsClosed = false;
            Widget<QWidget>(Main().OptionsSettings)->setFocus(Qt::OtherFocusReason);
            Key(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
            EXPECT_EQ(opened, std::vector<std::string>{c.Opened});
            EXPECT_TRUE(settingsClosed);
        }
    });
}

// One sale by the keyboard alone: the customer's name, the product found by
// the search box, the quantity, Move and Sale, each box answered by Return.
TEST_F(DeskKeys, ASaleByTheKeyboardAloneTakesTwentyKeys) {
    RunWith([&] {
        ASSERT_EQ(FocusName(), "OptionsSettings");  // where the desk puts the keyboard at the start
        Key(Qt::Key_Tab);
        Type("Ann");
        Key(Qt::Key_Tab);
        Type("Lee");
        Key(Qt::Key_F, Qt::ControlModifier);
        Type("gad");
        Key(Qt::Key_Tab);  // the listing
        Key(Qt::Key_Tab);  // the quantity
        Type("3");
        Key(Qt::Key_Tab);  // Move
        Key(Qt::Key_Return);
        Key(Qt::Key_S, Qt::AltModifier);  // Sale: its question and its message take a Return each
        ASSERT_TRUE(QTest::qWaitFor([&] { return Main().FoundPosition == 1; }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 3000));
    });
    EXPECT_EQ(Keys, 20);
    ASSERT_EQ(Answers.size(), 4u);  // the first start's two, then the sale's
    EXPECT_EQ(Answers[2], "Record this \"Invoice\" to the database?");
    EXPECT_EQ(Answers[3], "\"Invoice\" Saved To Database.");
    std::ifstream file(fs::path("Invoices/Invoice.dat"), std::ios::binary);
    char bytes[store::InvoiceRecord::Size];
    ASSERT_TRUE(file.read(bytes, sizeof bytes));
    const store::InvoiceRecord sale = store::InvoiceRecord::Decode(bytes);
    EXPECT_EQ(sale.FirstName, "Ann");
    EXPECT_EQ(sale.LastName, "Lee");
    EXPECT_EQ(sale.LineProduct[0], "Gadget");
    EXPECT_EQ(sale.LineQuantity[0], "3");
    EXPECT_EQ(sale.LineAmount[0], "7.50");
    EXPECT_EQ(sale.LineProduct[1], "");
}

}  // namespace
