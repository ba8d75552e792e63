// The file dialog filters, the locale's short date, and a save dialog run for real.
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Form.h"
#include "qt/FileFilter.h"
#include "qt/LocaleDate.h"

namespace {

TEST(FileFilter, BecomesQtNameFilters) {
    struct Case {
        std::string Filter;
        QStringList Expected;
    };
    const Case cases[] = {
        {"Report files (*.rpt)|*.rpt|All files (*.*)|*.*", {"Report files (*.rpt)", "All files (*)"}},
        {"Text and reports|*.txt;*.rpt", {"Text and reports (*.txt *.rpt)"}},
        {"Data (*.dat)|*.dat|", {"Data (*.dat)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(qtui::NameFiltersOf(c.Filter), c.Expected) << c.Filter;
}

TEST(LocaleDate, QtShortFormatsBecomeOurs) {
    struct Case {
        QString Qt;
        std::optional<std::string> Expected;
    };
    const Case cases[] = {
        {"M/d/yy", "m/d/yy"},         {"dd/MM/yyyy", "dd/mm/yyyy"}, {"dd.MM.yy", "dd.mm.yy"},
        {"yyyy-MM-dd", "yyyy-mm-dd"}, {"d MMM yyyy", std::nullopt}, {"dddd, d MMMM yyyy", std::nullopt},
        {"d/M/yyy", std::nullopt},    {"M/yy", std::nullopt},       {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(qtui::ShortDateFormatOf(c.Qt), c.Expected) << c.Qt.toStdString();
}

TEST(QtFileDialog, ASaveDialogGivesTheChosenFileWithTheDefaultExtension) {
    const QString folder = QDir::tempPath();
    forms::Form form("OptionsForm", "Options", 100, 100);
    auto* save = form.Add<forms::FileDialog>(&form, "SaveDialog1", forms::DialogKind::Save);
    save->InitialDir = folder.toStdString();
    save->Filter = "Report files (*.rpt)|*.rpt|All files (*.*)|*.*";
    save->DefaultExt = "rpt";
    save->Title = "Save Report";
    for (bool choose : {false, true}) {
        QStringList filters;
        QString title;
        qttest::WhenModal([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            if (!choose) {
                dialog->reject();
                return;
            }
            dialog->selectFile("March");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        save->FileName = "";
        EXPECT_EQ(save->Execute(), choose);
        EXPECT_EQ(title, "Save Report");
        EXPECT_EQ(filters, (QStringList{"Report files (*.rpt)", "All files (*)"}));
        EXPECT_EQ(save->FileName, choose ? QDir(folder).filePath("March.rpt").toStdString() : "");
    }
}

}  // namespace
