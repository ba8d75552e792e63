#pragma once
// Parts of a form with no widget of their own in the client area: timers,
// the status bar's panels, the menu bar, and the common dialogs.
#include "Control.h"

namespace forms {

// A timer. It fires every Interval milliseconds while enabled; the system's
// handlers disable it first, so it fires once per enabling.
class Timer : public Control {
public:
    Timer(Control* parent, std::string name, int intervalMs);
    bool IsVisual() const override { return false; }
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled) override;
    Event OnTimer;
    void Fire();

private:
    int interval_;
};

struct StatusPanel {
    std::string Text;
    int Width = 50;
};

class StatusBar : public Control {
public:
    using Control::Control;
    const std::vector<StatusPanel>& Panels() const { return panels_; }
    void AddPanel(int width);
    void SetPanelText(int index, std::string text);
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool grip);

private:
    std::vector<StatusPanel> panels_;
    bool sizeGrip_ = true;
};

// A command of the menu bar, or a submenu when it holds items.
class MenuItem : public Control {
public:
    MenuItem(Control* parent, std::string name, std::string caption);
    bool IsVisual() const override { return false; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool IsSeparator() const { return caption_ == "-"; }
    std::vector<MenuItem*> Items() const;

private:
    std::string caption_;
};

class MainMenu : public Control {
public:
    using Control::Control;
    bool IsVisual() const override { return false; }
    std::vector<MenuItem*> Items() const;
};

// A folder dialog chooses a folder, which it gives as its FileName.
enum class DialogKind { Open, Save, Folder };

// An open, save or folder dialog. Execute returns true when the user chose one.
class FileDialog : public Control {
public:
    FileDialog(Control* parent, std::string name, DialogKind kind);
    bool IsVisual() const override { return false; }
    DialogKind Kind() const { return kind_; }
    std::string FileName, InitialDir, Filter, DefaultExt, Title;
    bool OverwritePrompt = false;
    bool HideReadOnly = false;
    bool Execute();

private:
    DialogKind kind_;
};

// The print dialog. The printer chosen in it is the one the next print uses.
class PrintDialog : public Control {
public:
    using Control::Control;
    bool IsVisual() const override { return false; }
    // The file offered where the dialog prints to a file: the path given,
    // or the window system's own choice when it is empty.
    bool Execute(std::string printFileName = "");
    std::string PrintFileName;
};

}  // namespace forms
