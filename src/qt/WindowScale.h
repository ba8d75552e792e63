#pragma once
// The font of the windows and the scale of their geometry. The forms' bounds
// are laid out for an 11-pixel sans face; with another font every window is
// scaled by the ratio of that font's height to the designed one's, as a form
// designer scales a form (by its width's ratio where that is more, for a
// wider face), so that no text is cut. The designed font gives a scale of
// exactly 1, and the windows as laid out.
#include <QFont>
#include <QRect>

namespace qtui {

QFont DesignedFont();
// Makes the font the application's and works out the scale from it.
void UseWindowFont(const QFont& font);
double WindowScale();

// A designed length in the windows' scale.
int Scaled(int designed);
// Designed bounds in the windows' scale: the edges are scaled, so controls
// that meet as designed still meet.
QRect Scaled(int left, int top, int width, int height);

}  // namespace qtui
