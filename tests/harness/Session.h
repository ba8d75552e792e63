#pragma once
// A whole Quorvane on a data folder of its own, driven through the scripted
// backend: press buttons and menu commands, type into boxes, click grid cells
// and list entries, answer message boxes and dialogs, read back every control
// and every message shown.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "desk/Main.h"
#include "desk/Program.h"
#include "forms/ScriptedBackend.h"
#include "platform/ShortDate.h"

namespace harness {

class Session {
public:
    // A fresh temporary data folder, or the one given; today is fixed.
    explicit Session(const std::string& dataFolder = "", platform::Date today = {2026, 12, 21},
                     const std::string& dateFormat = "m/d/yy");
    ~Session();

    forms::ScriptedBackend Backend;
    desk::Windows& W() { return program_->W(); }
    desk::TMainForm& Main() { return *W().MainForm; }

    // Shows the main window: its first-show steps run; no timer fires yet.
    void Start();
    // Start, then let the start-up chain run: the splash window is closed at
    // once and the invoice count follows.
    void StartAndSettle();

    // A control of a window, by the window's and the control's names.
    template <class T = forms::Control>
    T& Find(const std::string& formName, const std::string& controlName) {
        forms::Form& form = FormNamed(formName);
        auto* control = dynamic_cast<T*>(form.Find(controlName));
        if (!control) throw std::invalid_argument("no such control: " + formName + "." + controlName);
        return *control;
    }
    forms::Form& FormNamed(const std::string& formName);

    void Press(const std::string& formName, const std::string& controlName);
    void DoubleClick(const std::string& formName, const std::string& controlName);
    // Types the text into an edit as the user does: its typing limit applies.
    void Type(const std::string& formName, const std::string& controlName, const std::string& text);
    void ClickCell(const std::string& formName, const std::string& gridName, int col, int row);
    void PickItem(const std::string& formName, const std::string& listName, int index);
    void Check(const std::string& formName, const std::string& controlName, bool checked);
    // A command of the settings window's menu, by its control name.
    void Menu(const std::string& itemName);

    std::string Text(const std::string& formName, const std::string& controlName);
    const std::vector<forms::ShownMessage>& Messages() const { return Backend.Messages; }
    std::string LastMessage() const { return Backend.Messages.empty() ? "" : Backend.Messages.back().Text; }

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(const std::string& relative) const { return folder_ / relative; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
    bool ownsFolder_;
    std::unique_ptr<desk::Program> program_;
};

// Every entry below the folder by its path there: a file by its bytes, a
// link by where it points, a folder or anything else by its kind.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);

// Writes a file of the given bytes, creating its folder.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace harness
