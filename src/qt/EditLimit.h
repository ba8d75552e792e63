#pragma once
// The typing limit of an edit box binds the user only: what the user types or
// pastes is cut so that the text grows no longer than the limit, counted in
// characters, while a text that the program set (and that may be longer) is
// never cut.
#include <QString>

namespace qtui {

struct LimitedEdit {
    QString Text;
    int Cursor;
};

// The text a user edit leaves: `after` is the box's text after the edit with
// the cursor at the end of what was typed; `before` the text before it. The
// cursors count UTF-16 units, as the widget's do.
LimitedEdit LimitUserEdit(const QString& before, const QString& after, int cursor, int maxLength);

}  // namespace qtui
