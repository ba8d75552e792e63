#pragma once
// The stock pictures that buttons name by their glyph ("add", "print" ...).
#include <QIcon>
#include <QPalette>
#include <string>

namespace qtui {

// The desktop theme's icon where there is one, else the style's own; an
// unknown name gives no icon. The stock pictures are drawn for light
// buttons: on dark ones a picture too dark to read there is drawn in the
// buttons' text colour instead.
QIcon GlyphIcon(const std::string& glyph, const QPalette& palette);

// Whether most of the picture's strokes stand out from the colour: the
// brightest part of its contrast, as a non-text element needs (3 to 1).
bool ReadableOn(const QIcon& icon, const QColor& background);

}  // namespace qtui
