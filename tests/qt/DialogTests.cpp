// The file dialog filters, the locale's short date, and a save and a folder dialog run for real.
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Form.h"
#include "qt/FileFilter.h"
#include "platform/ShortDate.h"
#include "qt/LocaleDate.h"

namespace {

// The text is pairs of description and patterns, parted by bars. "Text and reports|*.txt;*.rpt"
// gets its patterns added in brackets with spaces for semicolons, while a description that already
// names its pattern is not given it twice. "*.*" becomes "*", which also matches names without a
// dot, and a bar at the end adds no filter.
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

// Qt writes the month as M and ours is m. No format comes back where the month or day is a name,
// the year has three letters, or a field is missing, as the day is in "M/yy".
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

// What Qt gives for each locale, as the invoice stores it: day, month and
// year in the locale's order within the date field's 8 characters.
TEST(LocaleDate, EachLocalesStoredDateKeepsDayMonthAndYear) {
    // On the 25th the day cannot be taken for a month, so a wrong order shows.
    const struct {
        const char *Locale, *Stored;
    } cases[] = {
        {"en_US", "12/25/26"}, {"en_GB", "25/12/26"}, {"en_CA", "26-12-25"}, {"de_DE", "25.12.26"},
        {"fr_FR", "25/12/26"}, {"sv_SE", "26-12-25"}, {"ja_JP", "26/12/25"}, {"zh_CN", "26/12/25"},
        {"ru_RU", "25.12.26"}, {"nl_NL", "25-12-26"}, {"pl_PL", "25.12.26"}, {"ko_KR", "26.12.25"},
        {"hu_HU", "26.12.25"}, {"hr_HR", "25.12.26"},
    };
    for (const auto& c : cases) {
        // The locale is named, so the result does not follow the settings of the machine running
        // the test.
        const QString qtFormat = QLocale(c.Locale).dateFormat(QLocale::ShortFormat);
        // Shows Qt's own format on a failure, as locale data can change between Qt releases.
        SCOPED_TRACE(std::string(c.Locale) + " " + qtFormat.toStdString());
        const std::optional<std::string> format = qtui::ShortDateFormatOf(qtFormat);
        // Must hold before the format is dereferenced below.
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(platform::FormatDate({2026, 12, 25}, platform::FittedDateFormat(*format, 8)), c.Stored);
    }
}

TEST(QtFileDialog, ASaveDialogGivesTheChosenFileWithTheDefaultExtension) {
    const QString folder = QDir::tempPath();
    forms::Form form("OptionsForm", "Options", 100, 100);
    auto* save = form.Add<forms::FileDialog>(&form, "SaveDialog1", forms::DialogKind::Save);
    save->InitialDir = folder.toStdString();
    save->Filter = "Report files (*.rpt)|*.rpt|All files (*.*)|*.*";
    save->DefaultExt = "rpt";
    save->Title = "Save Report";
    // The first round cancels and the second chooses, on the same dialog object, so a cancelled
    // run must leave it usable.
    for (bool choose : {false, true}) {
        QStringList filters;
        QString title;
        // Set up before Execute, which returns only when the dialog has been closed; the callback
        // does the closing from inside.
        qttest::WhenModal([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            if (!choose) {
                dialog->reject();
                return;
            }
            // Given without an extension, so the "March.rpt" expected below has to come from
            // DefaultExt.
            dialog->selectFile("March");
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Cleared for each round, so the name checked below can only come from this run.
        save->FileName = "";
        EXPECT_EQ(save->Execute(), choose);
        EXPECT_EQ(title, "Save Report");
        EXPECT_EQ(filters, (QStringList{"Report files (*.rpt)", "All files (*)"}));
        EXPECT_EQ(save->FileName, choose ? QDir(folder).filePath("March.rpt").toStdString() : "");
    }
}

TEST(QtFileDialog, AFolderDialogChoosesAFolder) {
    const QString folder = QDir::tempPath();
    forms::Form form("OptionsForm", "Options", 100, 100);
    auto* choose = form.Add<forms::FileDialog>(&form, "BackUpDialog1", forms::DialogKind::Folder);
    choose->InitialDir = folder.toStdString();
    choose->Title = "Back Up All Data To Folder";
    // Both start at values the checks reject, so the test fails if the callback never runs.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool dirsOnly = false;
    qttest::WhenModal([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        mode = dialog->fileMode();
        dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        // Nothing is selected first, so accepting must give the folder the dialog opened in.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_TRUE(choose->Execute());
    EXPECT_EQ(mode, QFileDialog::Directory);
    EXPECT_TRUE(dirsOnly);
    // Compared as directories, not as text, so a closing slash makes no difference.
    EXPECT_EQ(QDir(QString::fromStdString(choose->FileName)), QDir(folder));
}

}  // namespace
