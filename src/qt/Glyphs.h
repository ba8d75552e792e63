#pragma once
// The stock pictures that buttons name by their glyph ("add", "print" ...).
#include <QIcon>
#include <string>

namespace qtui {

// The desktop theme's icon where there is one, else the style's own;
// an unknown name gives no icon.
QIcon GlyphIcon(const std::string& glyph);

}  // namespace qtui
