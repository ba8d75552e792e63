#pragma once
// A loaded document's lines put into a Qt document with the look of their
// characters: the help viewer shows it, and prints it, as a word processor would.
#include "forms/RichEdit.h"

class QTextDocument;

namespace qtui {

// Replaces the document's text by the lines in their styles; one block per
// line, so positions count as in the plain lines. Text is inserted as text,
// never read as markup.
void FillStyled(QTextDocument& document, const forms::RichEdit& rich);

}  // namespace qtui
