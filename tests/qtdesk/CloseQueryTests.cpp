// Closing the real main window with stock changes on the desk that are not
// saved: the window asks with Save, Discard and Cancel; Cancel keeps it open,
// Discard gives the stock back and lets it close.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "../qt/QtFixture.h"
#include "desk/Main.h"
#include "desk/Program.h"
#include "store/ProductRecord.h"

namespace {

namespace fs = std::filesystem;

TEST(DeskWindowClose, UnsavedStockIsAskedAboutBeforeTheWindowCloses) {
    const fs::path folder = fs::temp_directory_path() / ("quorvane-close-" + std::to_string(std::random_device()()));
    store::ProductRecord candle;
    candle.Product = "Soy Candle";
    candle.Price = "12.99";
    candle.Stock = "36";
    candle.WeightOz = "8";
    char bytes[store::ProductRecord::Size];
    candle.Encode(bytes);
    fs::create_directories(folder / "Inventory");
    std::ofstream(folder / "Inventory/Inventory.dat", std::ios::binary).write(bytes, sizeof bytes);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    auto program = std::make_unique<desk::Program>();
    desk::TMainForm& main = *program->W().MainForm;

    // OK where a box has it; the question on leaving is answered Cancel the
    // first time and Discard the second; other windows are closed.
    std::vector<std::string> questions;
    bool windowStayed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
        questions.push_back(box->text().toStdString());
        box->button(questions.size() == 1 ? QMessageBox::Cancel : QMessageBox::Discard)->click();
    });
    poll.start(5);

    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.DataBaseStatus->Caption() == "Ready!!!"; }, 5000));
        main.Purchase->Click();
        ASSERT_EQ(main.Invoice->Cell(0, 1), "Soy Candle");
        QWidget* window = qttest::WidgetOf<QWidget>(main);
        window->close();
        QApplication::processEvents();
        windowStayed = window->isVisible() && main.Showing();
        window->close();
    });
    program->Run();
    poll.stop();

    EXPECT_TRUE(windowStayed);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].rfind("The invoice on the desk has stock changes that are not saved", 0), 0u);
    EXPECT_FALSE(main.Showing());
    std::ifstream in(folder / "Inventory/Inventory.dat", std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(stored.size(), store::ProductRecord::Size);
    EXPECT_EQ(store::ProductRecord::Decode(stored.data()).Stock, "36");

    program.reset();
    fs::current_path(previous);
    fs::remove_all(folder);
}

}  // namespace
