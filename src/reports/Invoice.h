#pragma once
// TInvoiceForm, the editor window that lays out and prints documents. Every
// document is fixed-pitch text built field by field: a field is filled out
// with spaces to its width, so the columns line up in the one font.
#include <string>

#include "desk/Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RichEdit.h"

namespace reports {

// Field widths of every document: half a line and a quarter line.
constexpr int kHalfLine = 40;
constexpr int kQuarterLine = 20;

// The composite texts of the documents' address blocks; never empty.
inline std::string NameText(const forms::Edit& first, const forms::Edit& last) {
    return first.Text() + " " + last.Text();
}
inline std::string CityLineText(const forms::Edit& city, const forms::Edit& state, const forms::Edit& zip) {
    return city.Text() + ", " + state.Text() + ", " + zip.Text();
}

class TInvoiceForm : public forms::Form {
public:
    explicit TInvoiceForm(desk::Windows& windows);

    // --- controls ---
    forms::ToolBar* ToolBar1;
    forms::Button *PrintEditor, *ExitInvoice;
    forms::TabControl* TabControl1;
    forms::RichEdit* Invoice;
    forms::StatusBar* StatusBar1;

    // --- handlers ---
    void PrintEditorClick();
    void ExitInvoiceClick();

    // --- the line-building rule of every document ---
    // The separator between sections: 79 hyphens, one fewer than a full line.
    inline static const std::string RuleLine = std::string(79, '-');
    // Appends the text, filled out with spaces to the width, to the line under
    // construction. An empty text adds nothing; a text of the width or longer
    // is added whole, never cut.
    void AppendField(const std::string& text, int width);
    // Writes the line under construction as a new line and starts the next.
    void WriteLine();
    void WriteRuleLine() { Invoice->AddLine(RuleLine); }

    // --- documents ---
    // Empties the editor and lays out the invoice on the desk with the
    // owner's details; the window is not shown.
    void LayoutInvoice();

    // The address block under the text: name, street, city, state, zip.
    void SetStatusPanels(const std::string& name, const std::string& street, const std::string& city,
                         const std::string& state, const std::string& zip);

private:
    desk::Windows& W;
    std::string line_;  // the line under construction
};

}  // namespace reports
