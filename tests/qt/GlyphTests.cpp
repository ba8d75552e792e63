// A button's picture reads on the desktop's colours: on dark buttons a stock
// picture too dark to read is drawn in the buttons' text colour; light
// buttons keep the stock pictures as they are.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "QtFixture.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "qt/Glyphs.h"

namespace {

const char* const kGlyphs[] = {"add",     "new",     "update",    "delete", "move",   "print",  "close",
                               "exit",    "save",    "open",      "find",   "rebill", "return", "undo",
                               "options", "install", "uninstall", "ok",     "cancel", "help"};

QPalette DarkPalette() {
    QPalette dark = QApplication::style()->standardPalette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(0x35, 0x35, 0x35));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(0xee, 0xee, 0xee));
    return dark;
}

QImage Drawn(const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

// The same picture, as far as scaling it twice may differ.
bool Alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            for (int d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue(), p.alpha() - q.alpha()})
                if (std::abs(d) > 32) return false;
        }
    return true;
}

TEST(QtGlyphs, EveryPictureReadsOnDarkButtonsAndLightOnesKeepTheirs) {
    forms::Form form("MainForm", "Main", 400, 60);
    std::vector<forms::Button*> buttons;
    for (const char* glyph : kGlyphs) {
        auto* button = form.Add<forms::Button>(&form, glyph);
        button->SetBounds(0, 0, 80, 30);
        button->SetGlyph(glyph);
        buttons.push_back(button);
    }
    qttest::Show(form);
    const QPalette light = QApplication::palette();
    int redrawn = 0;
    for (forms::Button* button : buttons) {
        SCOPED_TRACE(button->Glyph());
        auto* push = qttest::WidgetOf<QPushButton>(*button);
        const QImage stock = Drawn(qtui::GlyphIcon(button->Glyph(), light));

        // The desktop turns dark while the window is up.
        push->setPalette(DarkPalette());
        EXPECT_TRUE(qtui::ReadableOn(push->icon(), DarkPalette().color(QPalette::Button)));
        if (!Alike(Drawn(push->icon()), stock)) ++redrawn;
        push->setPalette(light);
        EXPECT_TRUE(Alike(Drawn(push->icon()), stock));
    }
    EXPECT_GT(redrawn, 0);  // the close box's cross is black
}

}  // namespace
