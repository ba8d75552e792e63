/*
 * Writes the lines through one cursor, each styled run in its own character format.
 */
#include "RichText.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

namespace qtui {

namespace {

QTextCharFormat FormatOf(const forms::TextStyle& style) {
    QTextCharFormat format;
    // An empty face, a size of 0 or a negative colour stays unset, so the document's default
    // shows. 21 half points give 10.5.
    if (!style.Face.empty()) format.setFontFamilies({QString::fromStdString(style.Face)});
    if (style.HalfPoints > 0) format.setFontPointSize(style.HalfPoints / 2.0);
    format.setFontWeight(style.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.Italic);
    format.setFontUnderline(style.Underline);
    if (style.Color >= 0) format.setForeground(QColor::fromRgb(static_cast<QRgb>(style.Color)));
    return format;
}

}  // namespace

void FillStyled(QTextDocument& document, const forms::RichEdit& rich) {
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const auto& lines = rich.Lines();
    const auto& styles = rich.Styles();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A cleared document still has one block, which takes the first line.
        if (i > 0) cursor.insertBlock();
        const std::string& line = lines[i];
        std::size_t at = 0;
        if (i < styles.size())
            for (const forms::StyledRun& run : styles[i]) {
                // Cut to what is left of the line: runs of 3 and 4 on 5 bytes take 3 and 2.
                const std::size_t length = std::min(run.Length, line.size() - at);
                cursor.insertText(QString::fromStdString(line.substr(at, length)), FormatOf(run.Style));
                at += length;
            }
        // The explicit plain format keeps the last run's look from carrying on.
        if (at < line.size()) cursor.insertText(QString::fromStdString(line.substr(at)), QTextCharFormat());
    }
    cursor.endEditBlock();
}

}  // namespace qtui
