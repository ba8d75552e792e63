/*
 * Turns a glyph name into an icon that can be read on the palette's buttons. GlyphIcon looks the
 * name up in a fixed table, takes the theme's or the style's picture, and on dark buttons samples
 * its pixels for contrast. A picture that fails is redrawn as a flat shape from its transparency
 * alone.
 */
#include "Glyphs.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace qtui {

namespace {

struct Stock {
    const char* Theme;
    QStyle::StandardPixmap Fallback;
};

// Built on the first call and kept until exit, so iterators into it stay valid. Names match
// exactly, case included.
const std::map<std::string, Stock>& StockPictures() {
    static const std::map<std::string, Stock> pictures = {
        {"add", {"list-add", QStyle::SP_FileDialogNewFolder}},
        {"new", {"document-new", QStyle::SP_FileIcon}},
        {"update", {"view-refresh", QStyle::SP_BrowserReload}},
        {"delete", {"edit-delete", QStyle::SP_TrashIcon}},
        {"move", {"go-next", QStyle::SP_ArrowRight}},
        {"print", {"document-print", QStyle::SP_FileDialogDetailedView}},
        {"close", {"window-close", QStyle::SP_DialogCloseButton}},
        {"exit", {"application-exit", QStyle::SP_DialogCloseButton}},
        {"save", {"document-save", QStyle::SP_DialogSaveButton}},
        {"open", {"document-open", QStyle::SP_DialogOpenButton}},
        {"find", {"edit-find", QStyle::SP_FileDialogContentsView}},
        {"rebill", {"edit-copy", QStyle::SP_FileLinkIcon}},
        {"return", {"go-previous", QStyle::SP_ArrowBack}},
        {"undo", {"edit-undo", QStyle::SP_DialogResetButton}},
        {"options", {"preferences-system", QStyle::SP_FileDialogListView}},
        {"install", {"system-software-install", QStyle::SP_DialogApplyButton}},
        {"uninstall", {"edit-clear", QStyle::SP_DialogDiscardButton}},
        {"ok", {"dialog-ok", QStyle::SP_DialogOkButton}},
        {"cancel", {"dialog-cancel", QStyle::SP_DialogCancelButton}},
        {"help", {"help-contents", QStyle::SP_DialogHelpButton}},
    };
    return pictures;
}

}  // namespace

namespace {

constexpr int kGlyphSize = 16;

// Undoes the sRGB gamma of each channel, then weighs the channels by how bright the eye finds
// them: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the two colours does not matter. Black and white give 1.05 / 0.05 = 21, equal
// colours give 1.
double Contrast(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture's shape in one colour, at each size it is drawn in.
QIcon Silhouette(const QIcon& icon, const QColor& colour) {
    QIcon drawn;
    for (int size : {16, 22, 32, 48}) {
        QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor pixel = colour;
                // Each pixel keeps its own alpha, which preserves the soft edges of the shape.
                pixel.setAlpha(qAlpha(image.pixel(x, y)));
                image.setPixelColor(x, y, pixel);
            }
        drawn.addPixmap(QPixmap::fromImage(image));
    }
    return drawn;
}

}  // namespace

bool ReadableOn(const QIcon& icon, const QColor& background) {
    const QImage image = icon.pixmap(kGlyphSize, kGlyphSize).toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<double> contrasts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128) contrasts.push_back(Contrast(image.pixelColor(x, y), background));
    // With no pixel at least half opaque there is nothing to judge and the icon passes; the
    // selection below needs at least one element.
    if (contrasts.empty()) return true;
    // The strongest few strokes decide, not the fill between them.
    auto strong = contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() * 97 / 100);
    // A partial sort is enough to put the right value at strong. Of 100 contrasts that is index
    // 97, so three pixels must reach 3; of 10 it is index 9, the strongest alone.
    std::nth_element(contrasts.begin(), strong, contrasts.end());
    return *strong >= 3;
}

QIcon GlyphIcon(const std::string& glyph, const QPalette& palette) {
    auto it = StockPictures().find(glyph);
    if (it == StockPictures().end()) return {};
    const QIcon icon = QIcon::fromTheme(it->second.Theme, QApplication::style()->standardIcon(it->second.Fallback));
    // Lightness runs from 0 to 255. On light buttons the pixels are not examined at all.
    const bool darkButtons = palette.color(QPalette::Button).lightness() < 128;
    if (!darkButtons || ReadableOn(icon, palette.color(QPalette::Button))) return icon;
    // The colour is baked into the pixmaps, so a changed palette needs a new call.
    return Silhouette(icon, palette.color(QPalette::ButtonText));
}

}  // namespace qtui
