#pragma once
// A started desk whose data folder holds the shipped help document.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/Session.h"
#include "help/Help.h"
#include "platform/Ansi.h"

namespace helpfixture {

inline std::filesystem::path ShippedDocument() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src" / "help" / "Quorhelp.rtf";
}

class Help : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartAndSettle();
        s.Backend.Messages.clear();
        std::filesystem::copy_file(ShippedDocument(), s.PathOf("Quorhelp.rtf"));
    }

    help::THelpForm& HelpForm() { return *s.W().HelpForm; }
    forms::RichEdit& Viewer() { return *HelpForm().HelpViewer; }
    std::string Panel(int index) { return HelpForm().StatusBar1->Panels()[static_cast<std::size_t>(index)].Text; }

    // The selected characters of the viewer's plain text.
    std::string Selected() {
        const std::string text = Viewer().PlainText();
        const auto count = static_cast<std::size_t>(Viewer().SelStart());
        const std::size_t start = platform::LeftChars(text, count).size();
        return platform::LeftChars(text.substr(start), static_cast<std::size_t>(Viewer().SelLength()));
    }
    // True when the selection starts a line: a heading, not a mention in a text.
    bool SelectionStartsALine() {
        const std::string text = Viewer().PlainText();
        const std::size_t start = platform::LeftChars(text, static_cast<std::size_t>(Viewer().SelStart())).size();
        return start == 0 || text.compare(start - 2, 2, "\r\n") == 0;
    }
    void Open(const std::string& topic) { help::OpenInformationIndex(s.W(), topic); }

    harness::Session s;
};

}  // namespace helpfixture
