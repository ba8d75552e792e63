// Saves a picture of every window of Quorvane, as it looks when first built
// in the font it was laid out for, into a folder: window-pictures <folder>.
// Runs on any Qt platform, the offscreen one included, so the layouts can be
// looked at without a screen.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "desk/Program.h"
#include "forms/Form.h"
#include "qt/QtBackend.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    qtui::QtBackend backend(argc, argv, qtui::WindowFont::Designed);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(".");
    desk::Program program;
    for (forms::Form* form : program.Forms()) {
        backend.Build(*form);
        QWidget* window = backend.WidgetOf(*form);
        // Whole, however small the screen: the main window's designed size.
        window->resize(window->sizeHint());
        window->ensurePolished();
        const QString path = folder.filePath(QString::fromStdString(form->Name()) + ".png");
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
