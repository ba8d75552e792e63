#pragma once
// The look of a run of text in a rich-text document: what the help viewer
// shows of the document's formatting.
#include <cstddef>
#include <string>
#include <vector>

namespace forms {

struct TextStyle {
    std::string Face;    // empty: the box's own font
    int HalfPoints = 0;  // the size in half points; 0: the box's own size
    bool Bold = false, Italic = false, Underline = false;
    int Color = -1;  // 0xRRGGBB; -1: the normal text colour
    bool operator==(const TextStyle&) const = default;
};

// A stretch of a line in one style: Length bytes of its UTF-8 text.
struct StyledRun {
    std::size_t Length = 0;
    TextStyle Style;
};

// The runs of each line, in order; together they cover the line.
using LineStyles = std::vector<std::vector<StyledRun>>;

}  // namespace forms
