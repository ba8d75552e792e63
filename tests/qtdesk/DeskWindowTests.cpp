// The invoice desk in its real window: a product added, selected and moved
// onto the invoice twice, with clicks and keys on the Qt widgets.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>

#include "../qt/QtFixture.h"
#include "desk/Main.h"
#include "desk/Program.h"
#include "forms/Form.h"
#include "help/Help.h"
#include "settings/Options.h"

namespace {

namespace fs = std::filesystem;

// Answers every modal window as a user would: OK in message boxes, the close
// box on other windows once WindowReady says they are up; keeps the texts of
// the boxes.
class ModalAnswerer {
public:
    std::function<bool(QWidget*)> WindowReady = [](QWidget*) { return true; };
    ModalAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Texts.push_back(box->text().toStdString());
                Formats.push_back(box->textFormat());
                // OK, or where there is none (a question on leaving the desk) the default.
                QAbstractButton* answer = box->button(QMessageBox::Ok);
                (answer ? answer : box->defaultButton())->click();
            } else if (WindowReady(modal)) {
                modal->close();
            }
        });
        poll_.start(5);
    }
    std::vector<std::string> Texts;
    std::vector<Qt::TextFormat> Formats;

private:
    QTimer poll_;
};

class DeskWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("quorvane-window-" + std::to_string(std::random_device()()));
        fs::create_directories(folder_);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        program.reset();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    template <class W>
    W* Widget(forms::Control* control) {
        return qttest::WidgetOf<W>(*control);
    }
    void TypeInto(forms::Edit* edit, const QString& text) {
        auto* line = Widget<QLineEdit>(edit);
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    void Click(forms::Control* control) { QTest::mouseClick(Widget<QAbstractButton>(control), Qt::LeftButton); }
    QString Cell(forms::StringGrid* grid, int col, int row) {
        return qttest::ShownText(Widget<QTableView>(grid), row, col);
    }

    // Runs the program as it starts for a user, with the steps of the test
    // inside its event loop; closing the main window ends it.
    void RunWith(const std::function<void(desk::TMainForm&)>& steps) {
        desk::TMainForm& main = *program->W().MainForm;
        QTimer::singleShot(0, [&] {
            steps(main);
            Widget<QWidget>(&main)->close();
        });
        program->Run();
    }
    // The steps of the test below, in the running program.
    void MoveTwice(desk::TMainForm& main, ModalAnswerer& answers);

    std::unique_ptr<desk::Program> program = std::make_unique<desk::Program>();
    fs::path folder_, previous_;
};

TEST_F(DeskWindow, AProductMovedTwiceShowsItsTotals) {
    ModalAnswerer answers;
    RunWith([&](desk::TMainForm& main) { MoveTwice(main, answers); });
}

// A double-click on a label opens the information index with the label's
// heading selected in the real viewer, whatever lines stand before it.
TEST_F(DeskWindow, ADoubleClickSelectsItsHeadingInTheViewer) {
    fs::copy_file(fs::path(__FILE__).parent_path().parent_path().parent_path() / "src/help/Quorhelp.rtf",
                  folder_ / "Quorhelp.rtf");
    ModalAnswerer answers;
    QString selected;
    int headingTop = -1;
    help::THelpForm& helpForm = *program->W().HelpForm;
    answers.WindowReady = [&](QWidget* window) {
        if (window != Widget<QWidget>(&helpForm)) return true;
        if (!helpForm.Showing()) return false;  // its show step has not run yet
        auto* viewer = Widget<QTextEdit>(helpForm.HelpViewer);
        selected = viewer->textCursor().selectedText();
        QTextCursor head = viewer->textCursor();
        head.setPosition(head.selectionStart());
        headingTop = viewer->cursorRect(head).top();
        return true;
    };
    RunWith([&](desk::TMainForm& main) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.DataBaseStatus->Caption() == "Ready!!!"; }, 5000));
        main.Label7->DblClick();
    });
    EXPECT_EQ(selected, "Product:");
    EXPECT_GE(headingTop, 0);
    EXPECT_LT(headingTop, 20);  // on the first line of the view
}

// A product named like markup shows as typed in the listing, the product
// box, the invoice grid and the question before it is added; Escape leaves
// the main window as it is.
TEST_F(DeskWindow, DataShowsAsTypedAndEscapeKeepsTheMainWindow) {
    ModalAnswerer answers;
    RunWith([&](desk::TMainForm& main) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.DataBaseStatus->Caption() == "Ready!!!"; }, 5000));
        TypeInto(main.Product, "<b>Bolt</b>");
        TypeInto(main.ProductPrice, "0.25");
        TypeInto(main.Stock, "100");
        TypeInto(main.WeightOz, "1");
        Click(main.AddProduct);
        ASSERT_FALSE(answers.Texts.empty());
        EXPECT_EQ(answers.Texts.back(), "Are you sure you want to \"Add\" the product <b>Bolt</b> to \"Stock\"?");
        EXPECT_EQ(answers.Formats.back(), Qt::PlainText);
        auto* listing = Widget<QListView>(main.ProductListing);
        ASSERT_EQ(listing->model()->rowCount(), 1);
        EXPECT_EQ(qttest::ShownText(listing, 0), "<b>Bolt</b>");
        QTest::mouseClick(listing->viewport(), Qt::LeftButton, {}, qttest::CentreOf(listing, 0));
        EXPECT_EQ(Widget<QLineEdit>(main.Product)->text(), "<b>Bolt</b>");
        Click(main.Purchase);
        EXPECT_EQ(Cell(main.Invoice, 0, 1), "<b>Bolt</b>");

        QWidget* window = Widget<QWidget>(&main);
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(listing, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(main.Showing());
    });
}

// Tab goes through the settings window as its boxes stand: the owner's
// name, street, city, state, zip, then phone and date below them.
TEST_F(DeskWindow, TabFollowsTheSettingsWindowsLayout) {
    ModalAnswerer answers;
    std::vector<std::string> order;
    settings::TOptionsForm& options = *program->W().OptionsForm;
    answers.WindowReady = [&](QWidget* window) {
        if (window != Widget<QWidget>(&options)) return true;
        if (!options.Showing() || !order.empty()) return !order.empty();
        QWidget* first = Widget<QWidget>(options.OwnerFirstName);
        first->setFocus();
        if (!QTest::qWaitFor([&] { return first->hasFocus(); }, 1000)) return true;
        for (int i = 0; i < 8; ++i) {
            order.push_back(QApplication::focusWidget()->objectName().toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return true;
    };
    RunWith([&](desk::TMainForm& main) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.DataBaseStatus->Caption() == "Ready!!!"; }, 5000));
        main.OptionsSettings->Click();
    });
    EXPECT_EQ(order, (std::vector<std::string>{"OwnerFirstName", "OwnerLastName", "Street", "City", "State", "Zip",
                                               "Phone", "TodaysDate"}));
}

// In the main window Tab goes through the customer's boxes row by row: the
// two names and the date, then street and phone, then city, state and zip.
TEST_F(DeskWindow, TabFollowsTheCustomerBoxesOfTheMainWindow) {
    ModalAnswerer answers;
    std::vector<std::string> order;
    RunWith([&](desk::TMainForm& main) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.DataBaseStatus->Caption() == "Ready!!!"; }, 5000));
        // "Database Ready!!!" is answered first; then the desk has the keyboard.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
        QWidget* first = Widget<QWidget>(main.FirstName);
        first->window()->activateWindow();
        first->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }, 1000));
        for (int i = 0; i < 8; ++i) {
            order.push_back(QApplication::focusWidget()->objectName().toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    });
    EXPECT_EQ(order, (std::vector<std::string>{"FirstName", "LastName", "TodaysDate", "Street", "Phone", "City",
                                               "State", "Zip"}));
}

void DeskWindow::MoveTwice(desk::TMainForm& main, ModalAnswerer& answers) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.DataBaseStatus->Caption() == "Ready!!!"; }, 5000));
    EXPECT_EQ(answers.Texts.back(), "Database Ready!!!");

    TypeInto(main.Product, "Widget");
    TypeInto(main.ProductPrice, "19.99");
    TypeInto(main.Stock, "10");
    TypeInto(main.WeightOz, "16");
    Click(main.TaxEnable);
    Click(main.AddProduct);
    auto* listing = Widget<QListView>(main.ProductListing);
    ASSERT_EQ(listing->model()->rowCount(), 1);
    EXPECT_EQ(qttest::ShownText(listing, 0), "Widget");

    TypeInto(main.Product, "scratch");
    QTest::mouseClick(listing->viewport(), Qt::LeftButton, {}, qttest::CentreOf(listing, 0));
    EXPECT_EQ(Widget<QLineEdit>(main.Product)->text(), "Widget");

    Click(main.Purchase);
    Click(main.Purchase);
    EXPECT_EQ(Cell(main.Invoice, 0, 1), "Widget");
    EXPECT_EQ(Cell(main.Invoice, 3, 1), "19.99");
    EXPECT_EQ(Cell(main.Invoice, 0, 2), "Widget");
    EXPECT_EQ(Cell(main.Totals, 0, 1), "0");
    EXPECT_EQ(Cell(main.Totals, 1, 1), "3.09");
    EXPECT_EQ(Cell(main.Totals, 2, 1), "39.98");
    EXPECT_EQ(Cell(main.Totals, 3, 1), "43.07");
    EXPECT_EQ(Widget<QLineEdit>(main.Stock)->text(), "8");
    EXPECT_EQ(answers.Texts.back(), "Are you sure you want to \"Add\" the product Widget to \"Stock\"?");
}

}  // namespace
