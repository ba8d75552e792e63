#include "WindowScale.h"

#include <QApplication>
#include <QFontMetricsF>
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

void UseWindowFont(const QFont& font) {
    QApplication::setFont(font);
    const double designed = QFontMetricsF(DesignedFont()).height();
    const double used = QFontMetricsF(font).height();
    scale = designed > 0 && used > 0 ? used / designed : 1;
}

double WindowScale() { return scale; }

int Scaled(int designed) { return scale == 1 ? designed : static_cast<int>(std::lround(designed * scale)); }

QRect Scaled(int left, int top, int width, int height) {
    const int x = Scaled(left), y = Scaled(top);
    return {x, y, Scaled(left + width) - x, Scaled(top + height) - y};
}

}  // namespace qtui
