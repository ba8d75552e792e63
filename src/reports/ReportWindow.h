#pragma once
// What the two report windows share: their column widths, the question
// before a scan, and their save and open dialogs.
#include <string>

#include "forms/Components.h"
#include "forms/Form.h"

namespace reports {

constexpr int kReportShownRows = 11;  // the heading and ten product rows
constexpr int kReportWideColumn = 108;
constexpr int kReportNarrowColumn = 104;  // leaves room for the scroll bar
constexpr const char* kReadyToGenerate = "\"Ready To Generate Report\" Click the \"OK\" button to create the report.";

// The dialogs of a report file, e.g. "Invoice" gives "Invoice.rpt", the
// filter "Invoice Report Files|*.rpt" and the titles "Save Invoice Report" and
// "Open Invoice Report"; the save dialog asks before replacing a file.
inline void AddReportDialogs(forms::Form& form, const std::string& kind, forms::FileDialog*& save,
                             forms::FileDialog*& open) {
    save = form.Add<forms::FileDialog>(&form, "SaveDialog1", forms::DialogKind::Save);
    open = form.Add<forms::FileDialog>(&form, "OpenDialog1", forms::DialogKind::Open);
    for (forms::FileDialog* dialog : {save, open}) {
        dialog->FileName = kind + ".rpt";
        dialog->Filter = kind + " Report Files|*.rpt";
    }
    open->Filter += "|All files|*";  // a report saved without the extension opens too
    save->Title = "Save " + kind + " Report";
    save->OverwritePrompt = true;
    save->HideReadOnly = true;
    open->Title = "Open " + kind + " Report";
}

}  // namespace reports
