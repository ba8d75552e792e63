// The information index window: its controls, finding the topic, printing.
#include "Help.h"

#include "desk/Main.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "settings/Options.h"

namespace help {

using namespace forms;

// The three strips fill the form's height of 331: 33 for the tool bar, 279 for the tab control and
// 19 for the status bar. A change to one height has to be made up in the others.
THelpForm::THelpForm(desk::Windows& windows) : Form("HelpForm", "Information Index", 445, 331), W(windows) {
    SetBorder(BorderStyle::Single);
    RemoveMinMaxBoxes();

    ToolBar1 = Add<forms::ToolBar>(this, "ToolBar1");
    ToolBar1->SetBounds({0, 0, 445, 33});
    BitBtn1 = AddButton(*this, ToolBar1, "BitBtn1", "Print", "Print Information Index", "print", {2, 2, 75, 29});
    BitBtn2 = AddButton(*this, ToolBar1, "BitBtn2", "Close", "Exit Information Index", "close", {79, 2, 75, 29});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };

    TabControl1 = Add<forms::TabControl>(this, "TabControl1");
    TabControl1->SetBounds({0, 33, 445, 279});
    HelpViewer = Add<RichEdit>(TabControl1, "HelpViewer");
    HelpViewer->SetBounds({4, 4, 437, 271});
    HelpViewer->SetReadOnly(true);

    StatusBar1 = Add<StatusBar>(this, "StatusBar1");
    StatusBar1->SetBounds({0, 312, 445, 19});
    StatusBar1->AddPanel(90);
    StatusBar1->AddPanel(50);
    StatusBar1->SetSizeGrip(false);

    // The topic is looked up on showing, not here, because HelpTopic is set only just before the
    // window opens.
    OnShow = [this] { FormShow(); };
}

// A topic that is not found still returns normally, so the panels are filled either way; an
// exception from loading the document skips them.
void THelpForm::FormShow() {
    FindHelpTopic();
    StatusBar1->SetPanelText(0, "Searching For:");
    StatusBar1->SetPanelText(1, HelpTopic);
}

void THelpForm::BitBtn1Click() {
    // The print dialog belongs to the options form; cancelling it prints nothing.
    if (!W.OptionsForm->PrintDialog1->Execute()) return;
    HelpViewer->Print(Caption());
}

void THelpForm::BitBtn2Click() { Close(); }

void THelpForm::FindHelpTopic() {
    // A file dialog may have moved the current folder away from the data.
    const std::string& dataFolder = W.MainForm->Files.DataFolder;
    if (!dataFolder.empty()) platform::Files().SetCurrentFolder(dataFolder);
    const int topicLength = static_cast<int>(platform::CharCount(HelpTopic));
    // Named by its full path, so a data folder that cannot be made current
    // still never reads a document of the same name elsewhere.
    const std::string document = dataFolder.empty() ? kDocumentName : dataFolder + "/" + kDocumentName;
    // Only the size refusal is reworded, to name the file and the limit of 4194304 bytes; other
    // errors pass through unchanged.
    try {
        HelpViewer->LoadFromFile(document, kMaxDocumentBytes);
    } catch (const platform::FileTooLarge&) {
        throw platform::Error("Cannot open file " + document + ": it is larger than " +
                              platform::GroupedDigits(kMaxDocumentBytes) +
                              " bytes, the largest help document Quorvane reads.");
    }

    const std::string text = HelpViewer->PlainText();
    // The search is exact, case included, and stops at the first match, so an earlier mention of
    // the topic wins over its heading.
    const std::size_t found = text.find(HelpTopic);
    if (found == std::string::npos) {
        MessageDlg("Could not find: " + HelpTopic, MsgType::Error, MsgButtons::Ok);
        return;
    }
    // find gives a byte offset, while the selection is set in characters, so the text before the
    // match is counted in characters first.
    HelpViewer->SetSelection(static_cast<int>(platform::CharCount(text.substr(0, found))), topicLength);
    HelpViewer->SetFocus();
}

// The topic must be set before ShowModal, since showing the form starts the search that reads it.
void OpenInformationIndex(desk::Windows& windows, const std::string& topic) {
    windows.HelpForm->HelpTopic = topic;
    windows.HelpForm->ShowModal();
}

}  // namespace help
