// The kinds the user presses or ticks: buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ControlKinds.h"
#include "Glyphs.h"
#include "SyncText.h"
#include "forms/Controls.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

// A button presses on Return or Enter while it has the focus, as a window
// button does. It is never a dialog's default button: Return in an edit
// presses nothing.
class KeyButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
            if (!event->isAutoRepeat()) click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

struct ButtonKind : KindOf<forms::Button, QPushButton> {
    static QPushButton* Build(QWidget* parent) {
        auto* button = new KeyButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    static void Connect(Impl& impl, forms::Button& button, QPushButton* push) {
        QObject::connect(push, &QPushButton::clicked, push, [&impl, &button] {
            if (!impl.Syncing()) button.Click();
        });
    }
    static void Sync(Impl&, forms::Button& button, QPushButton* push, Change what, int) {
        if (Covers(what, Change::Text)) push->setText(Q(button.Caption()));
        if (Covers(what, Change::Look)) push->setIcon(GlyphIcon(button.Glyph()));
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
