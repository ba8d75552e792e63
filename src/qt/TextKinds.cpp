// The kinds that hold text the user types: the edit box, with its typing
// limit, and the rich-text edit, whose lines the program also appends to
// and selects in.
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "ControlKinds.h"
#include "EditLimit.h"
#include "RichText.h"
#include "SyncText.h"
#include "forms/Controls.h"
#include "forms/RichEdit.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

struct EditKind : KindOf<forms::Edit, QLineEdit> {
    static QLineEdit* Build(QWidget* parent) { return new QLineEdit(parent); }
    static void Connect(Impl& impl, forms::Edit& edit, QLineEdit* line) {
        QObject::connect(line, &QLineEdit::textEdited, line, [&impl, &edit, line](const QString& text) {
            if (impl.Syncing()) return;
            LimitedEdit limited =
                LimitUserEdit(QString::fromStdString(edit.Text()), text, line->cursorPosition(), edit.MaxLength());
            if (limited.Text != text) {
                Impl::SyncScope scope(impl);
                line->setText(limited.Text);
                line->setCursorPosition(limited.Cursor);
            }
            edit.UserEdited(limited.Text.toStdString());
        });
    }
    static void Sync(Impl&, forms::Edit& edit, QLineEdit* line, Change what, int) {
        if (Covers(what, Change::Text) && line->text() != Q(edit.Text())) {
            line->setText(Q(edit.Text()));
            line->setCursorPosition(0);  // a text longer than the box shows from its start
        }
    }
};

std::vector<std::string> LinesOf(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

// The model counts a selection in characters of its plain text, each line
// break being CR LF; the document counts UTF-16 units with one unit a break.
int DocumentPosition(const std::vector<std::string>& lines, int offset) {
    int position = 0;
    for (std::size_t i = 0; i < lines.size() && offset > 0; ++i) {
        const QString line = Q(lines[i]);
        int unit = 0;
        for (; unit < line.size() && offset > 0; --offset) unit += line[unit].isHighSurrogate() ? 2 : 1;
        position += unit;
        if (offset == 0) break;
        if (i + 1 == lines.size()) break;
        offset -= 2;
        position += 1;
    }
    return position;
}

// The lines replaced whole: only the new lines go in when the old ones are
// all still there, since a document is laid out line by line.
void ShowLines(const forms::RichEdit& rich, QTextEdit* text) {
    if (!rich.Styles().empty()) {
        FillStyled(*text->document(), rich);
        return;
    }
    const QString wanted = TextsOf(rich.Lines()).join(QLatin1Char('\n'));
    const QString shown = text->toPlainText();
    if (shown == wanted) return;
    if (!shown.isEmpty() && wanted.startsWith(shown) && wanted[shown.size()] == QLatin1Char('\n')) {
        QTextCursor end(text->document());
        end.movePosition(QTextCursor::End);
        end.insertText(wanted.mid(shown.size()));
    } else {
        text->setPlainText(wanted);
    }
}

// Lines appended from first on: the document holds the lines before them.
void AppendLines(const forms::RichEdit& rich, QTextEdit* text, int first) {
    QTextDocument* document = text->document();
    if (first <= 0 || !rich.Styles().empty() || document->isEmpty() || document->blockCount() != first) {
        ShowLines(rich, text);
        return;
    }
    QString added;
    for (std::size_t i = static_cast<std::size_t>(first); i < rich.Lines().size(); ++i)
        added += QLatin1Char('\n') + Q(rich.Lines()[i]);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(added);
}

void SyncSelection(const forms::RichEdit& rich, QTextEdit* text) {
    QTextCursor cursor = text->textCursor();
    const int end = text->document()->characterCount() - 1;
    const int start = std::clamp(DocumentPosition(rich.Lines(), rich.SelStart()), 0, end);
    const int stop = std::clamp(DocumentPosition(rich.Lines(), rich.SelStart() + rich.SelLength()), start, end);
    if (cursor.selectionStart() != start || cursor.selectionEnd() != stop) {
        cursor.setPosition(start);
        cursor.setPosition(stop, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        // A selection the program makes (a found heading) is brought to the
        // top of the view, so what follows it can be read.
        if (stop > start && text->isVisible()) {
            QTextCursor head(text->document());
            head.setPosition(start);
            QScrollBar* bar = text->verticalScrollBar();
            bar->setValue(bar->value() + text->cursorRect(head).top());
        }
    }
}

void SyncFont(const forms::RichEdit& rich, QTextEdit* text) {
    QFont font(Q(rich.Font().Name));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(rich.Font().Bold);
    font.setPixelSize(rich.Font().Height);
    if (text->font() != font) {
        text->setFont(font);
        text->document()->setDefaultFont(font);
    }
}

struct RichEditKind : KindOf<forms::RichEdit, QTextEdit> {
    static QTextEdit* Build(QWidget* parent) {
        auto* text = new QTextEdit(parent);
        text->setAcceptRichText(false);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return text;
    }
    static void Connect(Impl& impl, forms::RichEdit& rich, QTextEdit* text) {
        QObject::connect(text, &QTextEdit::textChanged, text, [&impl, &rich, text] {
            if (!impl.Syncing()) rich.UserEdited(LinesOf(text->toPlainText()));
        });
    }
    static void Sync(Impl&, forms::RichEdit& rich, QTextEdit* text, Change what, int index) {
        if (Covers(what, Change::Look) && text->isReadOnly() != rich.ReadOnly()) text->setReadOnly(rich.ReadOnly());
        if (Covers(what, Change::Font)) SyncFont(rich, text);
        if (what == Change::ItemsAdded)
            AppendLines(rich, text, index);
        else if (Covers(what, Change::Items))
            ShowLines(rich, text);
        // A line the program adds puts the cursor back where the model has it.
        if (Covers(what, Change::Selection) || what == Change::Items || what == Change::ItemsAdded)
            SyncSelection(rich, text);
    }
};

}  // namespace

std::vector<KindEntry> TextKinds() { return {Bind<EditKind>(), Bind<RichEditKind>()}; }

}  // namespace qtui
