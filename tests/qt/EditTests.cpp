// The typing limit binds the user only; what the user types reaches the model.
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "QtFixture.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RichEdit.h"
#include "qt/EditLimit.h"

namespace {

// Checks the typing limit on edits at two levels, then typing into a rich edit. The first table
// calls LimitUserEdit with plain strings and no window. The QtEdit tests put an edit on a shown
// form, send keys or input method commits to its QLineEdit, and compare both the widget's text and
// the control's Text() with one expected value. The last test does the same for a rich edit's
// lines.
struct LimitCase {
    const char* Name;
    QString Before, After;
    // Cursor counts UTF-16 units, as QString does, while Limit counts characters: "abcd" and one
    // emoji is five characters with the cursor at 6.
    int Cursor, Limit;
    QString Expected;
    int ExpectedCursor;
};

// The surplus is expected to go from just before the cursor, so text after it survives: "abXYZcd"
// with cursor 5 and limit 5 is two over, loses "YZ" and leaves the cursor at 3. Text already past
// the limit sets its own ceiling: ten characters under a limit of 8 may not become eleven, but
// nine are accepted.
TEST(EditLimit, CutsWhatTheUserAddsNeverWhatWasThere) {
    const LimitCase cases[] = {
        {"typing within the limit", "abc", "abcd", 4, 5, "abcd", 4},
        {"typing at the limit", "abcde", "abcdef", 6, 5, "abcde", 5},
        {"a paste cut to the room left", "ab", "abxyz", 5, 4, "abxy", 4},
        {"a paste in the middle", "abcd", "abXYZcd", 5, 5, "abXcd", 3},
        {"a paste over a selection", "abcdef", "ab1234ef", 6, 6, "ab12ef", 4},
        {"a longer program text does not grow", "12/21/2026", "12/21/20267", 11, 8, "12/21/2026", 10},
        {"a longer program text may shrink", "12/21/2026", "12/21/202", 9, 8, "12/21/202", 9},
        {"no limit", "abc", "abcdefgh", 8, 0, "abcdefgh", 8},
        // The limit counts characters; one beyond 16 bits is never split.
        {"a wide character fills the last place", "abcd", "abcd\U0001F600", 6, 5, "abcd\U0001F600", 6},
        {"a wide character past the limit", "abcde", "abcde\U0001F600", 7, 5, "abcde", 5},
        {"a paste of wide characters cut between them", "ab", "ab\U0001F600\U0001F601\U0001F602x", 9, 4,
         "ab\U0001F600\U0001F601", 6},
        {"typed before wide characters", "\U0001F600\U0001F601", "xy\U0001F600\U0001F601", 2, 3,
         "x\U0001F600\U0001F601", 1},
    };
    for (const LimitCase& c : cases) {
        qtui::LimitedEdit result = qtui::LimitUserEdit(c.Before, c.After, c.Cursor, c.Limit);
        EXPECT_EQ(result.Text, c.Expected) << c.Name;
        EXPECT_EQ(result.Cursor, c.ExpectedCursor) << c.Name;
    }
}

struct TypingCase {
    const char* Name;
    int Limit;
    std::string ProgramText;
    // Pressed before Typed; End is needed where the cursor starts at 0, since a Backspace there
    // would delete nothing.
    Qt::Key FirstKey;  // Qt::Key_unknown: none
    QString Typed;
    std::string Expected;
};

TEST(QtEdit, TypingStopsAtTheLimitWhileProgramTextStaysWhole) {
    const TypingCase cases[] = {
        {"typing stops at the limit", 5, "", Qt::Key_unknown, "abcdefgh", "abcde"},
        {"a longer date takes no more typing", 8, "12/21/2026", Qt::Key_End, "7", "12/21/2026"},
        {"a longer date can be shortened", 8, "12/21/2026", Qt::Key_End, "\b", "12/21/202"},
    };
    for (const TypingCase& c : cases) {
        forms::Form form("EditForm", "Edit", 300, 80);
        auto* edit = form.Add<forms::Edit>(&form, "Edit1");
        edit->SetBounds(10, 10, 200, 22);
        edit->SetMaxLength(c.Limit);
        // Set after the limit and longer than it in two cases, so a limit applied to program text
        // would show up as a cut date.
        edit->SetText(c.ProgramText);
        qttest::Show(form);
        auto* line = qttest::WidgetOf<QLineEdit>(*edit);
        ASSERT_NE(line, nullptr);
        // Set by the program: the whole text, shown from its start.
        EXPECT_EQ(line->text().toStdString(), c.ProgramText) << c.Name;
        EXPECT_EQ(line->cursorPosition(), 0) << c.Name;
        // The text must be narrower than the box, or part of a longer date would be out of sight.
        EXPECT_LT(line->fontMetrics().horizontalAdvance(line->text()), line->width()) << c.Name;

        line->setFocus();
        if (c.FirstKey != Qt::Key_unknown) QTest::keyClick(line, c.FirstKey);
        // Sent key by key, with '\b' standing for a press of Backspace.
        for (QChar ch : c.Typed)
            if (ch == QLatin1Char('\b'))
                QTest::keyClick(line, Qt::Key_Backspace);
            else
                QTest::keyClicks(line, QString(ch));
        EXPECT_EQ(line->text().toStdString(), c.Expected) << c.Name;
        EXPECT_EQ(edit->Text(), c.Expected) << c.Name;
    }
}

// Characters beyond 16 bits come as an input method's commit (an emoji
// picker, a compose key): each counts as one against the limit.
TEST(QtEdit, TheLimitCountsCharactersNotUtf16Units) {
    // Keys fill the edit up to or near the limit of 5, then Committed arrives in one piece: "ab"
    // plus an emoji and "xyz" makes six characters, so only "z" is dropped.
    const struct {
        const char* Name;
        QString Keys, Committed;
        std::string Expected;
    } cases[] = {
        {"an emoji in the last place", "abcd", "\U0001F600", "abcd\U0001F600"},
        {"an emoji past the limit", "abcde", "\U0001F600", "abcde"},
        {"two emoji with room for one", "abcd", "\U0001F600\U0001F601", "abcd\U0001F600"},
        {"letters after an emoji", "ab", "\U0001F600xyz", "ab\U0001F600xy"},
    };
    for (const auto& c : cases) {
        forms::Form form("EditForm", "Edit", 300, 80);
        auto* edit = form.Add<forms::Edit>(&form, "Edit1");
        edit->SetBounds(10, 10, 200, 22);
        edit->SetMaxLength(5);
        qttest::Show(form);
        auto* line = qttest::WidgetOf<QLineEdit>(*edit);
        ASSERT_NE(line, nullptr);
        line->setFocus();
        QTest::keyClicks(line, c.Keys);
        QInputMethodEvent commit;
        commit.setCommitString(c.Committed);
        // sendEvent delivers the commit before it returns, so the checks can follow at once.
        QApplication::sendEvent(line, &commit);
        EXPECT_EQ(line->text().toStdString(), c.Expected) << c.Name;
        EXPECT_EQ(edit->Text(), c.Expected) << c.Name;
        // Both sides count UTF-16 units, so a cursor left inside or before a surrogate pair fails
        // here.
        EXPECT_EQ(line->cursorPosition(), line->text().size()) << c.Name;
    }
}

TEST(QtEdit, ProgramTextReplacesTheShownText) {
    forms::Form form("EditForm", "Edit", 300, 80);
    auto* edit = form.Add<forms::Edit>(&form, "Edit1");
    edit->SetBounds(10, 10, 200, 22);
    edit->SetMaxLength(3);
    qttest::Show(form);
    auto* line = qttest::WidgetOf<QLineEdit>(*edit);
    QTest::keyClicks(line, "ab");
    // Set while the window is up and after typing: all 13 characters must replace "ab" despite the
    // limit of 3.
    edit->SetText("a longer text");
    EXPECT_EQ(line->text(), "a longer text");
}

TEST(QtRichEdit, ShowsTheLinesInTheFontAndReportsTheUsersTyping) {
    forms::Form form("EditorForm", "Editor", 400, 200);
    auto* rich = form.Add<forms::RichEdit>(&form, "Invoice");
    rich->SetBounds(0, 0, 400, 200);
    rich->SetFont({"Courier New", true, 13});
    rich->SetLines({"first line", "second line"});
    qttest::Show(form);
    auto* text = qttest::WidgetOf<QTextEdit>(*rich);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), "first line\nsecond line");
    // Plain text shows a line break inside one paragraph as "\n" too; the block count proves that
    // each line is its own paragraph.
    EXPECT_EQ(text->document()->blockCount(), 2);
    EXPECT_TRUE(text->font().bold());
    // The size is in pixels; a font set in points would report -1 here.
    EXPECT_EQ(text->font().pixelSize(), 13);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Typing goes in at the text cursor, so it must stand at the end for "!" to follow "second
    // line".
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, "!");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "third");
    // Return must split off a new entry, with no empty line left at the end.
    EXPECT_EQ(rich->Lines(), (std::vector<std::string>{"first line", "second line!", "third"}));
}

}  // namespace
