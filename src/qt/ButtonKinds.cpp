// The kinds the user presses or ticks: buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ControlKinds.h"
#include "Glyphs.h"
#include "KeyboardOrder.h"
#include "SyncText.h"
#include "WindowScale.h"
#include "forms/Controls.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

// A button presses on Return or Enter while it has the focus, as a window
// button does. It is never a dialog's default button: Return in an edit
// presses nothing. Its picture follows the colours of the desktop's scheme.
class KeyButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void SetGlyph(const std::string& glyph) {
        glyph_ = glyph;
        setIcon(GlyphIcon(glyph_, palette()));
    }

protected:
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) setIcon(GlyphIcon(glyph_, palette()));
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
            if (!event->isAutoRepeat()) click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    std::string glyph_;
};

struct ButtonKind : KindOf<forms::Button, KeyButton> {
    static KeyButton* Build(QWidget* parent) {
        auto* button = new KeyButton(parent);
        button->setAutoDefault(false);
        // Its picture in the windows' scale, beside the scaled caption.
        if (WindowScale() != 1) button->setIconSize(button->iconSize() * WindowScale());
        return button;
    }
    static void Connect(Impl& impl, forms::Button& button, KeyButton* push) {
        QObject::connect(push, &QPushButton::clicked, push, [&impl, &button] {
            if (!impl.Syncing()) button.Click();
        });
    }
    static void Sync(Impl&, forms::Button& button, KeyButton* push, Change what, int) {
        if (Covers(what, Change::Text)) push->setText(WithAccessKey(Q(button.Caption()), button.AccessKey()));
        if (Covers(what, Change::Look)) push->SetGlyph(button.Glyph());
    }
};

struct CheckBoxKind : KindOf<forms::CheckBox, QCheckBox> {
    static QCheckBox* Build(QWidget* parent) { return new QCheckBox(parent); }
    static void Connect(Impl& impl, forms::CheckBox& check, QCheckBox* box) {
        QObject::connect(box, &QCheckBox::clicked, box, [&impl, &check](bool checked) {
            if (impl.Syncing()) return;
            check.SetChecked(checked);
            check.Click();
        });
    }
    static void Sync(Impl&, forms::CheckBox& check, QCheckBox* box, Change what, int) {
        if (Covers(what, Change::Text)) box->setText(Q(check.Caption()));
        if (Covers(what, Change::Checked)) box->setChecked(check.Checked());
    }
};

struct RadioButtonKind : KindOf<forms::RadioButton, QRadioButton> {
    static QRadioButton* Build(QWidget* parent) { return new QRadioButton(parent); }
    static void Connect(Impl& impl, forms::RadioButton& radio, QRadioButton* button) {
        QObject::connect(button, &QRadioButton::clicked, button, [&impl, &radio] {
            if (impl.Syncing()) return;
            radio.SetChecked(true);
            radio.Click();
        });
    }
    static void Sync(Impl&, forms::RadioButton& radio, QRadioButton* button, Change what, int) {
        if (Covers(what, Change::Text)) button->setText(Q(radio.Caption()));
        if (Covers(what, Change::Checked)) {
            // The model keeps the group; Qt's own exclusivity would refuse to
            // clear the last checked button.
            button->setAutoExclusive(false);
            button->setChecked(radio.Checked());
            button->setAutoExclusive(true);
        }
    }
};

}  // namespace

std::vector<KindEntry> ButtonKinds() { return {Bind<ButtonKind>(), Bind<CheckBoxKind>(), Bind<RadioButtonKind>()}; }

}  // namespace qtui
