// The model copied into the widgets: every change a control reports, one
// grid cell, the focus, and the timers.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>

#include "BackendImpl.h"
#include "FormWindow.h"
#include "Glyphs.h"

namespace qtui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void SetBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    widget->setFont(font);
}

Qt::ScrollBarPolicy Policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

QStringList TextsOf(const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) texts << Q(item);
    return texts;
}

void SyncPanelCaption(QFrame* frame, const std::string& caption) {
    auto* label = frame->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    if (caption.empty()) {
        delete label;
        return;
    }
    if (!label) {
        label = new QLabel(frame);
        label->setObjectName(QStringLiteral("caption"));
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->lower();
        label->show();
    }
    label->setText(Q(caption));
    label->setGeometry(frame->rect());
}

void SyncStatusBar(const forms::StatusBar& bar, QStatusBar* widget) {
    const auto& panels = bar.Panels();
    QList<QLabel*> labels = widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (labels.size() != static_cast<qsizetype>(panels.size())) {
        qDeleteAll(labels);
        labels.clear();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            auto* label = new QLabel(widget);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // The last panel runs to the end of the bar, as a status bar's
            // last part does, so a long text there is not cut at its width.
            widget->addWidget(label, i + 1 == panels.size() ? 1 : 0);
            labels << label;
        }
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        QLabel* label = labels[static_cast<qsizetype>(i)];
        if (i + 1 == panels.size()) {
            label->setMinimumWidth(panels[i].Width);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            label->setFixedWidth(panels[i].Width);
        }
        label->setText(Q(panels[i].Text));
    }
    widget->setSizeGripEnabled(bar.SizeGrip());
}

void SyncImage(const forms::Image& image, QLabel* label) {
    QPixmap picture;
    if (!image.Picture().empty())
        picture.loadFromData(reinterpret_cast<const uchar*>(image.Picture().data()),
                             static_cast<uint>(image.Picture().size()));
    else if (!image.PictureName().empty())
        picture.load(QStringLiteral(":/%1.png").arg(Q(image.PictureName())));
    label->setPixmap(picture);
}

// The model counts a selection in characters of its plain text, each line
// break being CR LF; the document counts UTF-16 units with one unit a break.
int DocumentPosition(const std::vector<std::string>& lines, int offset) {
    int position = 0;
    for (std::size_t i = 0; i < lines.size() && offset > 0; ++i) {
        const QString line = Q(lines[i]);
        int unit = 0;
        for (; unit < line.size() && offset > 0; --offset) unit += line[unit].isHighSurrogate() ? 2 : 1;
        position += unit;
        if (offset == 0) break;
        if (i + 1 == lines.size()) break;
        offset -= 2;
        position += 1;
    }
    return position;
}

void SyncRichEdit(const forms::RichEdit& rich, QTextEdit* text) {
    if (text->isReadOnly() != rich.ReadOnly()) text->setReadOnly(rich.ReadOnly());
    QFont font(Q(rich.Font().Name));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(rich.Font().Bold);
    font.setPixelSize(rich.Font().Height);
    if (text->font() != font) {
        text->setFont(font);
        text->document()->setDefaultFont(font);
    }
    const QString wanted = TextsOf(rich.Lines()).join(QLatin1Char('\n'));
    const QString shown = text->toPlainText();
    if (shown != wanted) {
        // A document is laid out line by line: only the new lines go in.
        if (!shown.isEmpty() && wanted.startsWith(shown) && wanted[shown.size()] == QLatin1Char('\n')) {
            QTextCursor end(text->document());
            end.movePosition(QTextCursor::End);
            end.insertText(wanted.mid(shown.size()));
        } else {
            text->setPlainText(wanted);
        }
    }
    QTextCursor cursor = text->textCursor();
    const int end = text->document()->characterCount() - 1;
    const int start = std::clamp(DocumentPosition(rich.Lines(), rich.SelStart()), 0, end);
    const int stop = std::clamp(DocumentPosition(rich.Lines(), rich.SelStart() + rich.SelLength()), start, end);
    if (cursor.selectionStart() != start || cursor.selectionEnd() != stop) {
        cursor.setPosition(start);
        cursor.setPosition(stop, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        // A selection the program makes (a found heading) is brought to the
        // top of the view, so what follows it can be read.
        if (stop > start && text->isVisible()) {
            QTextCursor head(text->document());
            head.setPosition(start);
            QScrollBar* bar = text->verticalScrollBar();
            bar->setValue(bar->value() + text->cursorRect(head).top());
        }
    }
}

}  // namespace

void QtBackend::Impl::Changed(forms::Control& control) {
    if (actions_.count(&control)) {
        SyncMenuItem(static_cast<forms::MenuItem&>(control));
        return;
    }
    if (auto window = windows_.find(&control); window != windows_.end()) {
        if (!window->second.Widget) return;
        SyncScope scope(*this);
        SyncForm(static_cast<forms::Form&>(control), *window->second.Frame);
        return;
    }
    if (QWidget* widget = WidgetOf(control)) {
        SyncScope scope(*this);
        Sync(control, widget);
        return;
    }
    // A control added to a form that is already built gets its widget now.
    forms::Control* parent = control.Parent();
    if (!parent || widgets_.count(&control) || !control.IsVisual()) return;
    if (auto window = windows_.find(parent); window != windows_.end() && window->second.Widget)
        BuildControl(control, window->second.Frame->Client());
    else if (QWidget* parentWidget = WidgetOf(*parent))
        BuildControl(control, parentWidget);
}

void QtBackend::Impl::SyncForm(forms::Form& form, FormWindow& window) {
    window.Window()->setWindowTitle(Q(form.Caption()));
    window.SetClientSize(form.ClientWidth(), form.ClientHeight(), form.Border() == forms::BorderStyle::Single);
}

void QtBackend::Impl::Sync(forms::Control& control, QWidget* widget) {
    widget->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    if (dynamic_cast<ClientArea*>(widget->parentWidget()))
        ClientArea::SetAligned(widget, control.Align() == forms::Align::Top      ? 1
                                       : control.Align() == forms::Align::Bottom ? 2
                                                                                 : 0);
    widget->setEnabled(control.Enabled());
    widget->setToolTip(Q(control.Hint()));

    if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        static_cast<QLabel*>(widget)->setText(Q(label->Caption()));
        SetBold(widget, label->Bold());
    } else if (auto* button = dynamic_cast<forms::Button*>(&control)) {
        auto* push = static_cast<QPushButton*>(widget);
        push->setText(Q(button->Caption()));
        push->setIcon(GlyphIcon(button->Glyph()));
    } else if (auto* group = dynamic_cast<forms::GroupBox*>(&control)) {
        static_cast<QGroupBox*>(widget)->setTitle(Q(group->Caption()));
    } else if (auto* panel = dynamic_cast<forms::Panel*>(&control)) {
        SyncPanelCaption(static_cast<QFrame*>(widget), panel->Caption());
    } else if (auto* bevel = dynamic_cast<forms::Bevel*>(&control)) {
        static_cast<QFrame*>(widget)->setFrameShadow(bevel->Style() == forms::BevelStyle::Raised ? QFrame::Raised
                                                                                                 : QFrame::Sunken);
    } else if (auto* edit = dynamic_cast<forms::Edit*>(&control)) {
        auto* line = static_cast<QLineEdit*>(widget);
        if (line->text() != Q(edit->Text())) {
            line->setText(Q(edit->Text()));
            line->setCursorPosition(0);  // a text longer than the box shows from its start
        }
    } else if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setText(Q(check->Caption()));
        box->setChecked(check->Checked());
    } else if (auto* radio = dynamic_cast<forms::RadioButton*>(&control)) {
        auto* button = static_cast<QRadioButton*>(widget);
        button->setText(Q(radio->Caption()));
        // The model keeps the group; Qt's own exclusivity would refuse to
        // clear the last checked button.
        button->setAutoExclusive(false);
        button->setChecked(radio->Checked());
        button->setAutoExclusive(true);
    } else if (auto* image = dynamic_cast<forms::Image*>(&control)) {
        SyncImage(*image, static_cast<QLabel*>(widget));
    } else if (auto* gauge = dynamic_cast<forms::Gauge*>(&control)) {
        auto* bar = static_cast<QProgressBar*>(widget);
        const QString shown = bar->text();
        bar->setRange(gauge->MinValue(), std::max(gauge->MinValue(), gauge->MaxValue()));
        bar->setValue(gauge->Progress());
        SetBold(bar, gauge->Bold());
        // Shown at once, since a long action keeps the loop from painting;
        // but only when the shown percentage moves, or a copy of many small
        // blocks would spend its time painting.
        if (bar->isVisible() && bar->text() != shown) bar->repaint();
    } else if (auto* list = dynamic_cast<forms::ListControl*>(&control)) {
        SyncList(*list, widget);
    } else if (auto* grid = dynamic_cast<forms::StringGrid*>(&control)) {
        SyncGrid(*grid, widget);
    } else if (auto* bar = dynamic_cast<forms::StatusBar*>(&control)) {
        SyncStatusBar(*bar, static_cast<QStatusBar*>(widget));
    } else if (auto* rich = dynamic_cast<forms::RichEdit*>(&control)) {
        SyncRichEdit(*rich, static_cast<QTextEdit*>(widget));
    }
    widget->setVisible(control.Visible());
}

void QtBackend::Impl::SyncList(forms::ListControl& list, QWidget* widget) {
    const QStringList items = TextsOf(list.Items());
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(list.ItemIndex());
        return;
    }
    auto* view = static_cast<QListWidget*>(widget);
    auto* checks = dynamic_cast<forms::CheckListBox*>(&list);
    QStringList shown;
    for (int i = 0; i < view->count(); ++i) shown << view->item(i)->text();
    if (shown != items) {
        view->clear();
        for (const QString& text : items) {
            auto* item = new QListWidgetItem(text, view);
            if (checks) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    if (checks)
        for (int i = 0; i < checks->Count(); ++i)
            view->item(i)->setCheckState(checks->Checked(i) ? Qt::Checked : Qt::Unchecked);
    if (view->currentRow() != list.ItemIndex()) view->setCurrentRow(list.ItemIndex());
    if (list.ItemIndex() < 0) view->clearSelection();
    if (auto* box = dynamic_cast<forms::ListBox*>(&list)) {
        QPalette palette = QApplication::palette(view);
        if (box->Color() == forms::ListColor::Silver) palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        view->setPalette(palette);
    }
}

namespace {
constexpr int kGridLine = 1;
}  // namespace

void QtBackend::Impl::SyncGrid(forms::StringGrid& grid, QWidget* widget) {
    auto* table = static_cast<QTableWidget*>(widget);
    table->setColumnCount(std::max(0, grid.ColCount()));
    table->setRowCount(std::max(0, grid.RowCount()));
    // A grid's column width and row height leave out its one-pixel grid line,
    // which Qt draws inside each cell: the line is added, so the cells keep
    // their full size and a grid fills the bounds laid out for it.
    table->horizontalHeader()->setDefaultSectionSize(grid.DefaultColWidth() + kGridLine);
    table->verticalHeader()->setDefaultSectionSize(grid.DefaultRowHeight() + kGridLine);
    const forms::ScrollBars bars = grid.Scroll();
    table->setHorizontalScrollBarPolicy(
        Policy(bars == forms::ScrollBars::Horizontal || bars == forms::ScrollBars::Both));
    table->setVerticalScrollBarPolicy(Policy(bars == forms::ScrollBars::Vertical || bars == forms::ScrollBars::Both));
    const unsigned options = grid.Options();
    table->setShowGrid((options & (forms::goVertLine | forms::goHorzLine)) != 0);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    GridShape shape{grid.ColCount(), grid.RowCount(), grid.FixedCols(), grid.FixedRows()};
    if (gridShapes_[table] != shape) {
        gridShapes_[table] = shape;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col) CellChanged(grid, col, row);
    }
    const bool selectable = grid.Col() >= grid.FixedCols() && grid.Row() >= grid.FixedRows() &&
                            grid.Col() < grid.ColCount() && grid.Row() < grid.RowCount();
    if (selectable) {
        if (table->currentRow() != grid.Row() || table->currentColumn() != grid.Col())
            table->setCurrentCell(grid.Row(), grid.Col());
    } else {
        table->setCurrentCell(-1, -1);
    }
}

void QtBackend::Impl::CellChanged(forms::StringGrid& grid, int col, int row) {
    auto* table = qobject_cast<QTableWidget*>(WidgetOf(grid));
    if (!table || row >= table->rowCount() || col >= table->columnCount()) return;
    SyncScope scope(*this);
    QTableWidgetItem* item = table->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        const bool fixed = col < grid.FixedCols() || row < grid.FixedRows();
        if (fixed) {
            // Not a cell the user can make current, by mouse or by keys;
            // drawn as a heading, in the normal text colour.
            item->setFlags(Qt::NoItemFlags);
            item->setBackground(table->palette().button());
            item->setForeground(table->palette().buttonText());
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        table->setItem(row, col, item);
    }
    item->setText(Q(grid.Cell(col, row)));
}

void QtBackend::Impl::SyncMenuItem(forms::MenuItem& item) {
    auto it = actions_.find(&item);
    if (it == actions_.end() || !it->second) return;
    QAction* action = it->second;
    if (!item.IsSeparator()) action->setText(Q(item.Caption()));
    action->setEnabled(item.Enabled());
    action->setVisible(item.Visible());
    action->setToolTip(Q(item.Hint()));
}

void QtBackend::Impl::Focus(forms::Control& control) {
    QWidget* widget = WidgetOf(control);
    if (!widget) return;  // the form's active control takes the focus when it is shown
    if (windows_.count(&control)) {
        widget->activateWindow();
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
}

void QtBackend::Impl::TimerChanged(forms::Timer& timer) {
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(), [this, &timer] {
            // A handler that shows a modal form keeps its timer turning:
            // it does not fire again until the handler is done.
            if (!firing_.insert(&timer).second) return;
            timer.Fire();
            firing_.erase(&timer);
        });
    }
    qtimer->setInterval(std::max(0, timer.Interval()));
    if (timer.Enabled())
        qtimer->start();
    else
        qtimer->stop();
}

}  // namespace qtui
