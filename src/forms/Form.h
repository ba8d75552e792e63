#pragma once
// A window: its caption, border and client size, and every control on it.
// A form is declared in its constructor, control by control.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Control.h"

namespace forms {

class MainMenu;

enum class BorderStyle { Sizeable, Single };
enum class WindowPlacement { Normal, Maximized };

class Form : public Control {
public:
    Form(std::string name, std::string caption, int clientWidth, int clientHeight);
    ~Form() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    BorderStyle Border() const { return border_; }
    void SetBorder(BorderStyle border) { border_ = border; }
    // Removes the minimise and maximise boxes: only the close box stays.
    void RemoveMinMaxBoxes() { minMaxBoxes_ = false; }
    bool HasMinMaxBoxes() const { return minMaxBoxes_; }
    WindowPlacement WindowState() const { return state_; }
    void SetWindowState(WindowPlacement state) { state_ = state; }

    // Creates a control owned by this form, below the given parent.
    template <class T, class... Args>
    T* Add(Control* parent, std::string name, Args&&... args) {
        auto control = std::make_unique<T>(parent, std::move(name), std::forward<Args>(args)...);
        T* raw = control.get();
        owned_.push_back(std::move(control));
        return raw;
    }
    // The control of that name on this form, or null.
    Control* Find(const std::string& name) const;
    // Every control of the form in the order it was declared.
    std::vector<Control*> AllControls() const;

    MainMenu* Menu() const { return menu_; }
    void SetMenu(MainMenu* menu) { menu_ = menu; }

    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* control) { activeControl_ = control; }

    // Tab goes through these controls one after the other, from the place of
    // the first on screen; every other control keeps its place on screen.
    const std::vector<Control*>& TabChain() const { return tabChain_; }
    void SetTabChain(std::vector<Control*> chain) { tabChain_ = std::move(chain); }

    // Asked for help (F1) with the focus on a control (null: on none): the
    // help keyword of the control or of its nearest parent that has one,
    // the form's own the last, goes to OnHelp; with none nothing happens.
    std::function<void(const std::string& keyword)> OnHelp;
    void Help(const Control* focused);

    void ShowModal();
    void Close();
    bool Showing() const { return showing_; }

    Event OnShow;
    Event OnClose;
    // Asked before the user's closing of the form goes ahead: false keeps it
    // open. Unset, the form always closes.
    std::function<bool()> OnCloseQuery;
    // What OnCloseQuery answers; an error it ends with is shown, and the form
    // stays open.
    bool CanClose();
    // Called by the backend when the form becomes visible and when it is closed.
    void DoShow();
    void DoClose();

private:
    std::string caption_;
    BorderStyle border_ = BorderStyle::Single;
    bool minMaxBoxes_ = true;
    WindowPlacement state_ = WindowPlacement::Normal;
    std::vector<std::unique_ptr<Control>> owned_;
    MainMenu* menu_ = nullptr;
    Control* activeControl_ = nullptr;
    std::vector<Control*> tabChain_;
    bool showing_ = false;
};

}  // namespace forms
