#pragma once
// THelpForm, the information index: the help document in a read-only viewer,
// with the heading of the topic asked for selected.
#include <cstdint>
#include <string>

#include "desk/Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RichEdit.h"

namespace help {

class THelpForm : public forms::Form {
public:
    explicit THelpForm(desk::Windows& windows);

    // --- controls ---
    forms::ToolBar* ToolBar1;
    forms::Button *BitBtn1, *BitBtn2;
    forms::TabControl* TabControl1;
    forms::RichEdit* HelpViewer;
    forms::StatusBar* StatusBar1;

    // The topic to find: every trigger sets it just before the window opens.
    std::string HelpTopic;

    // --- handlers ---
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

    // Loads the help document afresh and selects the first occurrence of the topic.
    void FindHelpTopic();

    static constexpr const char* kDocumentName = "Quorhelp.rtf";
    // The largest help document read: over two hundred times the one that
    // ships, room for a rewrite with pictures; a larger file is refused
    // before it is read.
    static constexpr std::int64_t kMaxDocumentBytes = 4 * 1024 * 1024;

private:
    desk::Windows& W;
};

// Shows the information index at the topic: what every help trigger does.
void OpenInformationIndex(desk::Windows& windows, const std::string& topic);

}  // namespace help
