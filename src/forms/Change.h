#pragma once
// What a control tells its backend has changed, so the backend redraws that
// and nothing else: a scan advances a gauge once per record, and a product
// listing holds thousands of entries.

namespace forms {

enum class Change {
    All,     // everything: a widget's first showing, or several properties at once
    Bounds,  // position, size, alignment
    Enabled,
    Visible,
    Hint,         // the hint and the accessible name: what the user is told of a control
    Text,         // a caption or text; a status bar names its panel by index
    Font,         // bold, the rich edit's font
    Look,         // glyph, picture, bevel style, list colour, read-only, typing limit, status panels, grip
    Items,        // a list's entries or a rich edit's lines, replaced whole
    ItemsAdded,   // entries appended from index on
    ItemDeleted,  // the entry at index removed
    ItemIndex,    // the selected entry
    Checked,      // a check box or radio button; in a check list the entry at index
    Progress,     // a gauge's value; only a gauge sends it
    Range,        // a gauge's maximum, with its value
    Shape,        // a grid's counts, sizes, scroll bars, options and selected cell
    Selection,    // a grid's selected cell, a rich edit's selection
};

}  // namespace forms
