// The program as the desktop knows it: its own icon on its windows, and the
// names by which a launcher finds its windows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QIcon>

#include "QtFixture.h"
#include "forms/Backend.h"
#include "forms/Form.h"

namespace {

using forms::Form;

TEST(QtIdentity, EveryWindowShowsTheProgramsIconAtEachSize) {
    Form form("OptionsForm", "Invoice Option Settings", 200, 100);
    QWidget* window = qttest::Show(form);
    for (const QIcon& icon : {QApplication::windowIcon(), window->windowIcon()}) {
        QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
}

// The window class is the application's name once the main window runs.
TEST(QtIdentity, TheWindowClassAndDesktopFileAreTheLaunchersOrElseTheTitle) {
    struct Case {
        const char* Title;
        std::string WindowClass, DesktopId;
        QString ExpectedClass;
    };
    const Case cases[] = {
        {"Quorvane v3.0", "quorvane", "io.github.quorvane.Quorvane", "quorvane"},
        {"Setup", "", "", "Setup"},
    };
    const std::string title = forms::ApplicationTitle();
    for (const Case& c : cases) {
        forms::SetApplicationTitle(c.Title);
        qttest::Backend().SetDesktopIdentity(c.WindowClass, c.DesktopId);
        Form main("MainForm", c.Title, 300, 200);
        main.OnShow = [] { qttest::Backend().Terminate(); };
        qttest::Backend().Run(main);
        EXPECT_EQ(QApplication::applicationName(), c.ExpectedClass) << c.Title;
        EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromStdString(c.DesktopId)) << c.Title;
        EXPECT_EQ(qttest::Backend().WidgetOf(main)->windowTitle(), c.Title);
    }
    forms::SetApplicationTitle(title);  // the last case left no identity
}

}  // namespace
