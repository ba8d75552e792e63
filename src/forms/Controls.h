#pragma once
// The simple controls: captions, texts and check states.
#include "Control.h"

namespace forms {

// A control that shows a caption: labels, buttons, group boxes, panels.
class CaptionControl : public Control {
public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // The letter that Alt presses the control by, one of its caption's:
    // the window underlines it while Alt is held. 0: none.
    char AccessKey() const { return accessKey_; }
    void SetAccessKey(char key);

private:
    std::string caption_;
    char accessKey_ = 0;
};

class Label : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    bool Bold() const { return bold_; }
    void SetBold(bool bold);

private:
    bool bold_ = false;
};

// A push button, a tool button or a picture button. The glyph names a stock
// picture ("add", "print", "close" ...) that the backend draws beside the caption.
class Button : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    const std::string& Glyph() const { return glyph_; }
    void SetGlyph(std::string glyph);

private:
    std::string glyph_;
};

class GroupBox : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
};

class Panel : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
};

enum class BevelStyle { Raised, Lowered };

class Bevel : public Control {
public:
    using Control::Control;
    BevelStyle Style() const { return style_; }
    void SetStyle(BevelStyle style);

private:
    BevelStyle style_ = BevelStyle::Raised;
};

class ToolBar : public Control {
public:
    using Control::Control;
};

// A frame without tabs, holding other controls.
class TabControl : public Control {
public:
    using Control::Control;
};

// A single-line edit box. The typing limit binds the user only: text set by
// the program may be longer.
class Edit : public Control {
public:
    using Control::Control;
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    // Shown greyed in the empty box, saying what to type; never its text.
    const std::string& TextHint() const { return textHint_; }
    void SetTextHint(std::string hint);

    // What the user's typing leaves: the text cut to the typing limit.
    void UserType(const std::string& text);
    // The backend reports the text the user has edited into the box.
    void UserEdited(std::string text);

    // Raised when the user has changed the text; text set by the program
    // raises nothing.
    Event OnChange;

private:
    std::string text_;
    int maxLength_ = 0;  // 0: no limit
    std::string textHint_;
};

class CheckBox : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

private:
    bool checked_ = false;
};

// Radio buttons with the same parent form one group: checking one clears the others.
class RadioButton : public CaptionControl {
public:
    using CaptionControl::CaptionControl;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

private:
    bool checked_ = false;
};

// A picture: bitmap bytes loaded from a file, or a picture of the program's
// own resources named by PictureName.
class Image : public Control {
public:
    using Control::Control;
    void LoadFromFile(const std::string& path);
    const std::string& Picture() const { return picture_; }
    const std::string& PictureName() const { return pictureName_; }
    void SetPictureName(std::string name);

private:
    std::string picture_;
    std::string pictureName_;
};

// A progress gauge. Every change is shown at once, even while a handler runs.
class Gauge : public Control {
public:
    using Control::Control;
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Progress() const { return progress_; }
    void SetMaxValue(int maxValue);
    void SetProgress(int progress);
    // Advances by the count, never beyond the maximum.
    void AddProgress(int count);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);

private:
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    bool bold_ = false;
};

}  // namespace forms
