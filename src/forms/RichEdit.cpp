#include "RichEdit.h"

#include <optional>

#include "Backend.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "platform/Errors.h"
#include "platform/FileReplacement.h"

namespace forms {

void RichEdit::Clear() { SetLines({}); }

void RichEdit::AddLine(std::string line) {
    if (!styles_.empty()) styles_.push_back({});
    lines_.push_back(std::move(line));
    Changed(Change::ItemsAdded, static_cast<int>(lines_.size()) - 1);
}

void RichEdit::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    styles_.clear();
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

void RichEdit::LoadFromFile(const std::string& path, std::int64_t maxBytes) {
    RtfText text = ReadRtfStyledFile(path, maxBytes);
    lines_ = std::move(text.Lines);
    styles_ = std::move(text.Styles);
    if (!styles_.empty()) styles_.resize(lines_.size());
    selStart_ = selLength_ = 0;
    Changed(Change::Items);
}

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

namespace {

// An earlier file of that name is replaced only once the new document is
// whole on the disk; one that cannot be created there fails with "Cannot
// create file %s", nothing written.
void SaveDocument(const std::string& path, const std::string& bytes) {
    std::optional<platform::FileReplacement> file;
    try {
        file.emplace(path);
    } catch (const platform::InOutError&) {
        throw platform::CannotCreateFile(path);
    }
    file->Write(bytes);
    file->Commit();
}

}  // namespace

void RichEdit::SaveToFile(const std::string& path) const { SaveDocument(path, RtfDocument(lines_, font_)); }

// Laid out before anything is written, so that a layout that fails leaves
// the earlier file as it was.
void RichEdit::SaveToPdf(const std::string& path, const std::string& title) const {
    SaveDocument(path, CurrentBackend()->PdfDocument(title, *this));
}

}  // namespace forms
