#include "RichEdit.h"

#include "Backend.h"
#include "RtfReader.h"
#include "RtfWriter.h"

namespace forms {

void RichEdit::Clear() { SetLines({}); }

void RichEdit::AddLine(std::string line) {
    lines_.push_back(std::move(line));
    Changed(Change::ItemsAdded, static_cast<int>(lines_.size()) - 1);
}

void RichEdit::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    selStart_ = selLength_ = 0;
    Changed(Change::Items);
}

std::string RichEdit::PlainText() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) text += "\r\n";
        text += lines_[i];
    }
    return text;
}

void RichEdit::LoadFromFile(const std::string& path) { SetLines(ReadRtfFile(path)); }

void RichEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Changed(Change::Look);
}

void RichEdit::SetFont(forms::Font font) {
    font_ = std::move(font);
    Changed(Change::Font);
}

void RichEdit::SetSelection(int start, int length) {
    selStart_ = start;
    selLength_ = length;
    Changed(Change::Selection);
}

void RichEdit::Print(const std::string& title) const { CurrentBackend()->Print(title, *this); }

void RichEdit::SaveToFile(const std::string& path) const { WriteRtfFile(path, lines_, font_); }

}  // namespace forms
