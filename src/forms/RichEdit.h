#pragma once
// A rich-text edit box holding plain lines in one font, or the lines of a
// loaded document with the look of its characters.
#include <cstdint>

#include "Control.h"
#include "TextStyle.h"

namespace forms {

struct Font {
    std::string Name = "MS Sans Serif";
    bool Bold = false;
    int Height = 13;  // pixels
};

class RichEdit : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear();
    void AddLine(std::string line);
    void SetLines(std::vector<std::string> lines);
    // The lines joined by line breaks, as a plain text.
    std::string PlainText() const;
    // Reads a rich-text file into the lines, replacing them only once it has
    // been read whole; "Cannot open file %s" when it cannot be opened, and
    // platform::FileTooLarge, with nothing replaced, for a file larger than
    // maxBytes. The document's formatting comes along in Styles().
    void LoadFromFile(const std::string& path, std::int64_t maxBytes);
    // The runs of each line as the loaded document formats them; empty when
    // the lines are plain (set or added by the program, or typed).
    const LineStyles& Styles() const { return styles_; }

    // A read-only box shows its text; the user cannot edit it.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    const forms::Font& Font() const { return font_; }
    void SetFont(forms::Font font);

    // The selection counts characters of PlainText(): each line break is the
    // two characters CR LF.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelection(int start, int length);

    // Prints the lines in the box's font under the document title.
    void Print(const std::string& title) const;
    // Saves the lines in the box's font as a rich-text file, replacing one of
    // that name; "Cannot create file %s" when it cannot be created.
    void SaveToFile(const std::string& path) const;
    // Saves the lines as Print lays them out, under the title, as a PDF
    // file, by the same rule.
    void SaveToPdf(const std::string& path, const std::string& title) const;

    // The backend reports the text the user has edited into the box.
    void UserEdited(std::vector<std::string> lines) {
        lines_ = std::move(lines);
        styles_.clear();
    }

private:
    std::vector<std::string> lines_;
    LineStyles styles_;
    forms::Font font_;
    int selStart_ = 0, selLength_ = 0;
    bool readOnly_ = false;
};

}  // namespace forms
