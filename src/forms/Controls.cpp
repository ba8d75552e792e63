/*
 * Implements the simple controls as stored values plus a notice naming what changed, so the
 * backend can redraw just that part. Text takes two routes: the program's setters notify the
 * backend, while the user's edits also raise OnChange.
 */
#include "Controls.h"

#include <algorithm>

#include "Dispatch.h"
#include "platform/Ansi.h"
#include "platform/Errors.h"
#include "platform/File.h"

namespace forms {

void CaptionControl::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Change::Text);
}

void CaptionControl::SetAccessKey(char key) {
    accessKey_ = key;
    Changed(Change::Text);
}

void Label::SetBold(bool bold) {
    bold_ = bold;
    Changed(Change::Font);
}

void Button::SetGlyph(std::string glyph) {
    glyph_ = std::move(glyph);
    Changed(Change::Look);
}

void Bevel::SetStyle(BevelStyle style) {
    style_ = style;
    Changed(Change::Look);
}

void Edit::SetText(std::string text) {
    text_ = std::move(text);
    Changed(Change::Text);
}

void Edit::SetMaxLength(int maxLength) {
    maxLength_ = maxLength;
    Changed(Change::Look);
}

void Edit::SetTextHint(std::string hint) {
    textHint_ = std::move(hint);
    Changed(Change::Look);
}

void Edit::UserType(const std::string& text) {
    // A limit of 0 keeps the whole text; with a limit of 5, "Invoice" becomes "Invoi".
    SetText(maxLength_ > 0 ? platform::LeftChars(text, static_cast<std::size_t>(maxLength_)) : text);
    Dispatch(OnChange);
}

void Edit::UserEdited(std::string text) {
    // Sends no Changed, because the text came from the backend's own box.
    text_ = std::move(text);
    Dispatch(OnChange);
}

void CheckBox::SetChecked(bool checked) {
    checked_ = checked;
    Changed(Change::Checked);
}

void RadioButton::SetChecked(bool checked) {
    checked_ = checked;
    if (checked && Parent()) {
        for (Control* sibling : Parent()->Children()) {
            auto* radio = dynamic_cast<RadioButton*>(sibling);
            // Only a sibling that was checked is cleared and reported. Its field is set directly,
            // without another pass over the group. Unchecking a button leaves its siblings alone.
            if (radio && radio != this && radio->checked_) {
                radio->checked_ = false;
                radio->Changed(Change::Checked);
            }
        }
    }
    Changed(Change::Checked);
}

void Image::LoadFromFile(const std::string& path) {
    try {
        // Assigned only once the read succeeds, so a failure keeps the old picture and sends no
        // notice.
        picture_ = platform::ReadWholeFile(path);
    } catch (const platform::InOutError&) {
        throw platform::CannotOpenFile(path);
    }
    Changed(Change::Look);
}

void Image::SetPictureName(std::string name) {
    pictureName_ = std::move(name);
    Changed(Change::Look);
}

void Gauge::SetMaxValue(int maxValue) {
    maxValue_ = maxValue;
    // Lowering the maximum pulls the progress down with it: 80 of 100 becomes 50 when the maximum
    // is set to 50.
    progress_ = std::min(progress_, maxValue_);
    Changed(Change::Range);
}

void Gauge::SetProgress(int progress) {
    // std::clamp needs a lower bound no greater than the upper. The inner max ensures that: with a
    // minimum of 0 and a maximum of -1, both bounds are 0.
    progress_ = std::clamp(progress, minValue_, std::max(minValue_, maxValue_));
    Changed(Change::Progress);
}

// At 95 of 100, adding 10 gives 100.
void Gauge::AddProgress(int count) { SetProgress(progress_ + count); }

void Gauge::SetBold(bool bold) {
    bold_ = bold;
    Changed(Change::Font);
}

}  // namespace forms
