#include "WindowScale.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace qtui {

namespace {
double scale = 1;
}  // namespace

QFont DesignedFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);  // as wide as the 8 point face the bounds were laid out for
    return font;
}

namespace {

// The ratio of the font's height to the designed one's, or of its width where
// a wider face needs more: a face as high but wider would cut the captions.
// The width is the letters' mean, as dialog units take it.
double RatioTo(const QFont& font) {
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF designed(DesignedFont()), used(font);
    if (designed.height() <= 0 || used.height() <= 0) return 1;
    return std::max(used.height() / designed.height(),
                    used.horizontalAdvance(letters) / designed.horizontalAdvance(letters));
}

}  // namespace

void UseWindowFont(const QFont& font) {
    QApplication::setFont(font);
    scale = RatioTo(font);
}

double WindowScale() { return scale; }

int Scaled(int designed) { return scale == 1 ? designed : static_cast<int>(std::lround(designed * scale)); }

QRect Scaled(int left, int top, int width, int height) {
    const int x = Scaled(left), y = Scaled(top);
    return {x, y, Scaled(left + width) - x, Scaled(top + height) - y};
}

}  // namespace qtui
