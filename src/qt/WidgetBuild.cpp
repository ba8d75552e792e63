// A widget for every visual control, and the user's input on it turned into
// the model's state and events.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>

#include "BackendImpl.h"
#include "CellTips.h"
#include "EditLimit.h"
#include "GaugeBar.h"
#include "InputFilter.h"

namespace qtui {

namespace {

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

// A pick-only list that selects the entry typed: "2" picks 2, and "1" then
// "2" typed quickly picks 12, as the entries are whole numbers or words.
class TypedComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
        if (isEditable() || !plain || typed.size() != 1 || !typed[0].isPrint() || typed[0].isSpace()) {
            QComboBox::keyPressEvent(event);
            return;
        }
        if (!typing_.isValid() || typing_.elapsed() > QApplication::keyboardInputInterval()) search_.clear();
        typing_.start();
        search_ += typed;
        // The entry that is the text typed, else the first that begins with it.
        int found = findText(search_, Qt::MatchFixedString);
        if (found < 0) found = findText(search_, Qt::MatchStartsWith);
        if (found < 0) {
            search_ = typed;  // a new word begins
            found = findText(search_, Qt::MatchFixedString);
            if (found < 0) found = findText(search_, Qt::MatchStartsWith);
        }
        event->accept();
        if (found < 0 || found == currentIndex()) return;
        setCurrentIndex(found);
        emit activated(found);
    }

private:
    QString search_;
    QElapsedTimer typing_;
};

// The selected cell is highlighted only while the grid has the focus until
// the user picks a cell: from then on the picked cell stays marked, in a
// paler colour, while the user works elsewhere (Undo acts on that line).
void ShowSelectionUnfocused(QTableWidget* table, bool shown) {
    const char* const kShown = "quorvaneSelectionShown";
    if (table->property(kShown).toBool() == shown && table->property(kShown).isValid()) return;
    table->setProperty(kShown, shown);
    QPalette palette = table->palette();
    const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor pale = QColor::fromRgbF((active.redF() + base.redF()) / 2, (active.greenF() + base.greenF()) / 2,
                                         (active.blueF() + base.blueF()) / 2);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, shown ? pale : base);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
    table->setPalette(palette);
}

QFrame* NewFrame(QWidget* parent, int shape, int shadow) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(shape | shadow);
    return frame;
}

std::vector<std::string> LinesOf(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
}

bool IsFixedCell(const forms::StringGrid& grid, int col, int row) {
    return col < grid.FixedCols() || row < grid.FixedRows();
}

}  // namespace

QWidget* QtBackend::Impl::WidgetOf(const forms::Control& control) const {
    auto it = widgets_.find(&control);
    return it != widgets_.end() ? it->second.data() : nullptr;
}

forms::Control* QtBackend::Impl::DoubleClickTarget(QObject* widget) const {
    auto it = doubleClickOf_.find(widget);
    return it != doubleClickOf_.end() ? it->second : nullptr;
}

void QtBackend::Impl::BuildChildren(forms::Control& parent, QWidget* parentWidget) {
    for (forms::Control* child : parent.Children()) BuildControl(*child, parentWidget);
}

void QtBackend::Impl::BuildControl(forms::Control& control, QWidget* parent) {
    if (!control.IsVisual()) return;  // timers, menus and dialogs have no widget
    QWidget* widget;
    bool passive = false;  // its double-click comes through the input filter
    if (dynamic_cast<forms::Label*>(&control)) {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);  // a label may show data
        widget = label;
        passive = true;
    } else if (dynamic_cast<forms::Button*>(&control)) {
        auto* button = new KeyButton(parent);
        button->setAutoDefault(false);
        widget = button;
    } else if (dynamic_cast<forms::GroupBox*>(&control)) {
        widget = new QGroupBox(parent);
        passive = true;
    } else if (dynamic_cast<forms::Panel*>(&control)) {
        widget = NewFrame(parent, QFrame::Panel, QFrame::Raised);
        passive = true;
    } else if (dynamic_cast<forms::Bevel*>(&control)) {
        widget = NewFrame(parent, QFrame::Panel, QFrame::Raised);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else if (dynamic_cast<forms::ToolBar*>(&control)) {
        widget = NewFrame(parent, QFrame::StyledPanel, QFrame::Raised);
        widget->setAutoFillBackground(true);
        passive = true;
    } else if (dynamic_cast<forms::TabControl*>(&control)) {
        widget = NewFrame(parent, QFrame::StyledPanel, QFrame::Sunken);
        passive = true;
    } else if (dynamic_cast<forms::Edit*>(&control)) {
        widget = new QLineEdit(parent);
    } else if (dynamic_cast<forms::CheckBox*>(&control)) {
        widget = new QCheckBox(parent);
    } else if (dynamic_cast<forms::RadioButton*>(&control)) {
        widget = new QRadioButton(parent);
    } else if (dynamic_cast<forms::Image*>(&control)) {
        auto* image = new QLabel(parent);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = image;
        passive = true;
    } else if (dynamic_cast<forms::Gauge*>(&control)) {
        widget = new GaugeBar(parent);
        passive = true;
    } else if (dynamic_cast<forms::ComboBox*>(&control)) {
        auto* combo = new TypedComboBox(parent);
        combo->setEditable(false);
        widget = combo;
    } else if (dynamic_cast<forms::ListBox*>(&control)) {
        auto* view = new QListWidget(parent);
        // One line of text each: thousands of entries are laid out without
        // measuring each one.
        view->setUniformItemSizes(true);
        view->setTextElideMode(Qt::ElideRight);
        view->setItemDelegate(new CellTipDelegate(view));
        widget = view;
    } else if (dynamic_cast<forms::StringGrid*>(&control)) {
        auto* table = new QTableWidget(parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
            header->setMinimumSectionSize(1);
            header->setSectionResizeMode(QHeaderView::Fixed);
            // A heading row drawn by the header stays put while the rows scroll.
            header->setSectionsClickable(false);
            header->setHighlightSections(false);
            header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            header->setTextElideMode(Qt::ElideRight);
        }
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setWordWrap(false);
        table->setTextElideMode(Qt::ElideRight);
        table->setItemDelegate(new CellTipDelegate(table));
        table->setCornerButtonEnabled(false);
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        ShowSelectionUnfocused(table, false);
        widget = table;
    } else if (dynamic_cast<forms::StatusBar*>(&control)) {
        widget = new QStatusBar(parent);
        passive = true;
    } else if (dynamic_cast<forms::RichEdit*>(&control)) {
        auto* text = new QTextEdit(parent);
        text->setAcceptRichText(false);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        widget = text;
    } else {
        widget = new QWidget(parent);
    }
    widget->setObjectName(QString::fromStdString(control.Name()));
    widgets_[&control] = widget;
    if (passive) {
        doubleClickOf_[widget] = &control;
        widget->installEventFilter(input_.get());
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->installEventFilter(input_.get());
        area->viewport()->installEventFilter(input_.get());
    }
    ConnectUser(control, widget);
    {
        SyncScope scope(*this);
        Sync(control, widget);
    }
    BuildChildren(control, widget);
}

void QtBackend::Impl::ConnectUser(forms::Control& control, QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked, button, [this, &control] {
            if (!Syncing()) control.Click();
        });
    } else if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
        QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, widget, [this, check](bool checked) {
            if (Syncing()) return;
            check->SetChecked(checked);
            check->Click();
        });
    } else if (auto* radio = dynamic_cast<forms::RadioButton*>(&control)) {
        QObject::connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, widget, [this, radio] {
            if (Syncing()) return;
            radio->SetChecked(true);
            radio->Click();
        });
    } else if (auto* edit = dynamic_cast<forms::Edit*>(&control)) {
        auto* line = static_cast<QLineEdit*>(widget);
        QObject::connect(line, &QLineEdit::textEdited, line, [this, edit, line](const QString& text) {
            if (Syncing()) return;
            LimitedEdit limited =
                LimitUserEdit(QString::fromStdString(edit->Text()), text, line->cursorPosition(), edit->MaxLength());
            if (limited.Text != text) {
                SyncScope scope(*this);
                line->setText(limited.Text);
                line->setCursorPosition(limited.Cursor);
            }
            edit->UserEdited(limited.Text.toStdString());
        });
    } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) {
        QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::activated, widget, [this, combo](int index) {
            if (Syncing()) return;
            combo->SetItemIndex(index);
            combo->Click();
        });
    } else if (auto* list = dynamic_cast<forms::ListBox*>(&control)) {
        auto* view = static_cast<QListWidget*>(widget);
        auto pick = [this, list](int row) {
            list->SetItemIndex(row);
            list->Click();
        };
        QObject::connect(view, &QListWidget::itemClicked, view, [this, view, pick](QListWidgetItem* item) {
            if (!Syncing()) pick(view->row(item));
        });
        QObject::connect(view, &QListWidget::currentRowChanged, view, [this, view, list, pick](int row) {
            if (!Syncing() && InputFilter::MovedByKeys(view) && row != list->ItemIndex()) pick(row);
        });
        QObject::connect(view, &QListWidget::itemDoubleClicked, view, [this, list] {
            if (!Syncing()) list->DblClick();
        });
        if (auto* checks = dynamic_cast<forms::CheckListBox*>(list)) {
            QObject::connect(view, &QListWidget::itemChanged, view, [this, view, checks](QListWidgetItem* item) {
                const int row = view->row(item);
                if (Syncing() || row < 0 || row >= checks->Count()) return;
                const bool checked = item->checkState() == Qt::Checked;
                if (checked != checks->Checked(row)) checks->SetChecked(row, checked);
            });
        }
    } else if (auto* grid = dynamic_cast<forms::StringGrid*>(&control)) {
        auto* table = static_cast<QTableWidget*>(widget);
        auto pick = [this, grid, table](int row, int col) {
            if (Syncing() || row < 0 || col < 0 || IsFixedCell(*grid, col, row)) return;
            ShowSelectionUnfocused(table, true);
            grid->Select(col, row);
            grid->Click();
        };
        QObject::connect(table, &QTableWidget::cellClicked, table, pick);
        QObject::connect(table, &QTableWidget::currentCellChanged, table, [table, grid, pick](int row, int col) {
            if (InputFilter::MovedByKeys(table) && (row != grid->Row() || col != grid->Col())) pick(row, col);
        });
        QObject::connect(table, &QTableWidget::cellDoubleClicked, table, [this, grid] {
            if (!Syncing()) grid->DblClick();
        });
    } else if (auto* rich = dynamic_cast<forms::RichEdit*>(&control)) {
        auto* text = static_cast<QTextEdit*>(widget);
        QObject::connect(text, &QTextEdit::textChanged, text, [this, rich, text] {
            if (!Syncing()) rich->UserEdited(LinesOf(text->toPlainText()));
        });
    }
}

void QtBackend::Impl::BuildMenu(forms::Form& form, QMenuBar* menuBar) {
    std::function<void(forms::MenuItem&, QWidget*)> add = [&](forms::MenuItem& item, QWidget* menu) {
        QAction* action;
        if (item.IsSeparator()) {
            action = new QAction(menu);
            action->setSeparator(true);
        } else if (!item.Items().empty()) {
            auto* submenu = new QMenu(menu);
            for (forms::MenuItem* child : item.Items()) add(*child, submenu);
            action = submenu->menuAction();
        } else {
            action = new QAction(menu);
            QObject::connect(action, &QAction::triggered, action, [this, &item] {
                if (!Syncing()) item.Click();
            });
        }
        action->setObjectName(QString::fromStdString(item.Name()));
        menu->addAction(action);
        actions_[&item] = action;
        SyncMenuItem(item);
    };
    for (forms::MenuItem* item : form.Menu()->Items()) add(*item, menuBar);
}

}  // namespace qtui
