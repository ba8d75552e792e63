// The model copied into the widgets: each change a control reports, only the
// property it names; one grid cell, the focus, and the timers. The lists are
// in ListSync.cpp.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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
#include "GaugeBar.h"
#include "Glyphs.h"
#include "KeyboardOrder.h"
#include "RichText.h"
#include "SyncText.h"

namespace qtui {

namespace {

void SetBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    widget->setFont(font);
}

Qt::ScrollBarPolicy Policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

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
        label->setTextFormat(Qt::PlainText);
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
            label->setTextFormat(Qt::PlainText);  // a customer's name, a topic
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

// One panel's text; the panels are made once they are all there.
void SyncStatusBar(const forms::StatusBar& bar, QStatusBar* widget, forms::Change what, int index) {
    const auto& panels = bar.Panels();
    if (what == forms::Change::Text && index >= 0 && index < static_cast<int>(panels.size())) {
        QList<QLabel*> labels = widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (labels.size() == static_cast<qsizetype>(panels.size())) {
            labels[index]->setText(Q(panels[static_cast<std::size_t>(index)].Text));
            return;
        }
    }
    if (what != forms::Change::Bounds) SyncStatusBar(bar, widget);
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

// The lines replaced whole: only the new lines go in when the old ones are
// all still there, since a document is laid out line by line.
void ShowLines(const forms::RichEdit& rich, QTextEdit* text) {
    if (!rich.Styles().empty()) {
        FillStyled(*text->document(), rich);
        return;
    }
    const QString wanted = TextsOf(rich.Lines()).join(QLatin1Char('\n'));
    const QString shown = text->toPlainText();
    if (shown == wanted) return;
    if (!shown.isEmpty() && wanted.startsWith(shown) && wanted[shown.size()] == QLatin1Char('\n')) {
        QTextCursor end(text->document());
        end.movePosition(QTextCursor::End);
        end.insertText(wanted.mid(shown.size()));
    } else {
        text->setPlainText(wanted);
    }
}

// Lines appended from first on: the document holds the lines before them.
void AppendLines(const forms::RichEdit& rich, QTextEdit* text, int first) {
    QTextDocument* document = text->document();
    if (first <= 0 || !rich.Styles().empty() || document->isEmpty() || document->blockCount() != first) {
        ShowLines(rich, text);
        return;
    }
    QString added;
    for (std::size_t i = static_cast<std::size_t>(first); i < rich.Lines().size(); ++i)
        added += QLatin1Char('\n') + Q(rich.Lines()[i]);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(added);
}

void SyncSelection(const forms::RichEdit& rich, QTextEdit* text) {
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

void SyncRichEdit(const forms::RichEdit& rich, QTextEdit* text, forms::Change what, int index) {
    using forms::Change;
    if (Covers(what, Change::Look) && text->isReadOnly() != rich.ReadOnly()) text->setReadOnly(rich.ReadOnly());
    if (Covers(what, Change::Font)) {
        QFont font(Q(rich.Font().Name));
        font.setStyleHint(QFont::TypeWriter);
        font.setBold(rich.Font().Bold);
        font.setPixelSize(rich.Font().Height);
        if (text->font() != font) {
            text->setFont(font);
            text->document()->setDefaultFont(font);
        }
    }
    if (what == Change::ItemsAdded)
        AppendLines(rich, text, index);
    else if (Covers(what, Change::Items))
        ShowLines(rich, text);
    // A line the program adds puts the cursor back where the model has it.
    if (Covers(what, Change::Selection) || what == Change::Items || what == Change::ItemsAdded)
        SyncSelection(rich, text);
}

}  // namespace

void QtBackend::Impl::Changed(forms::Control& control, forms::Change what, int index) {
    // A scan's step: one lookup, and the bar's own compare.
    if (what == forms::Change::Progress)
        if (QWidget* widget = WidgetOf(control)) {
            static_cast<GaugeBar*>(widget)->Step(static_cast<forms::Gauge&>(control).Progress());
            return;
        }
    if (actions_.count(&control)) {
        SyncMenuItem(static_cast<forms::MenuItem&>(control), what);
        return;
    }
    if (auto window = windows_.find(&control); window != windows_.end()) {
        if (!window->second.Widget) return;
        SyncScope scope(*this);
        SyncForm(static_cast<forms::Form&>(control), *window->second.Frame, what);
        return;
    }
    if (QWidget* widget = WidgetOf(control)) {
        SyncScope scope(*this);
        Sync(control, widget, what, index);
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

void QtBackend::Impl::SyncForm(forms::Form& form, FormWindow& window, forms::Change what) {
    if (Covers(what, forms::Change::Text)) window.Window()->setWindowTitle(PlainTitle(Q(form.Caption())));
    if (Covers(what, forms::Change::Bounds))
        window.SetClientSize(form.ClientWidth(), form.ClientHeight(), form.Border() == forms::BorderStyle::Single);
}

void QtBackend::Impl::Sync(forms::Control& control, QWidget* widget, forms::Change what, int index) {
    using forms::Change;
    if (Covers(what, Change::Bounds)) {
        widget->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
        if (dynamic_cast<ClientArea*>(widget->parentWidget()))
            ClientArea::SetAligned(widget, control.Align() == forms::Align::Top      ? 1
                                           : control.Align() == forms::Align::Bottom ? 2
                                                                                     : 0);
    }
    if (Covers(what, Change::Enabled)) widget->setEnabled(control.Enabled());
    if (Covers(what, Change::Hint)) widget->setToolTip(Q(control.Hint()));
    if (what != Change::Enabled && what != Change::Hint && what != Change::Visible)
        SyncContent(control, widget, what, index);
    if (Covers(what, Change::Visible)) widget->setVisible(control.Visible());
}

// What a control of each kind shows of its own.
void QtBackend::Impl::SyncContent(forms::Control& control, QWidget* widget, forms::Change what, int index) {
    using forms::Change;
    if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        if (Covers(what, Change::Text)) static_cast<QLabel*>(widget)->setText(Q(label->Caption()));
        if (Covers(what, Change::Font)) SetBold(widget, label->Bold());
    } else if (auto* button = dynamic_cast<forms::Button*>(&control)) {
        auto* push = static_cast<QPushButton*>(widget);
        if (Covers(what, Change::Text)) push->setText(Q(button->Caption()));
        if (Covers(what, Change::Look)) push->setIcon(GlyphIcon(button->Glyph()));
    } else if (auto* group = dynamic_cast<forms::GroupBox*>(&control)) {
        if (Covers(what, Change::Text)) static_cast<QGroupBox*>(widget)->setTitle(PlainCaption(Q(group->Caption())));
    } else if (auto* panel = dynamic_cast<forms::Panel*>(&control)) {
        // The caption covers the whole panel, so it follows the panel's size.
        if (Covers(what, Change::Text) || what == Change::Bounds)
            SyncPanelCaption(static_cast<QFrame*>(widget), panel->Caption());
    } else if (auto* bevel = dynamic_cast<forms::Bevel*>(&control)) {
        if (Covers(what, Change::Look))
            static_cast<QFrame*>(widget)->setFrameShadow(bevel->Style() == forms::BevelStyle::Raised ? QFrame::Raised
                                                                                                     : QFrame::Sunken);
    } else if (auto* edit = dynamic_cast<forms::Edit*>(&control)) {
        auto* line = static_cast<QLineEdit*>(widget);
        if (Covers(what, Change::Text) && line->text() != Q(edit->Text())) {
            line->setText(Q(edit->Text()));
            line->setCursorPosition(0);  // a text longer than the box shows from its start
        }
    } else if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
        auto* box = static_cast<QCheckBox*>(widget);
        if (Covers(what, Change::Text)) box->setText(Q(check->Caption()));
        if (Covers(what, Change::Checked)) box->setChecked(check->Checked());
    } else if (auto* radio = dynamic_cast<forms::RadioButton*>(&control)) {
        auto* button = static_cast<QRadioButton*>(widget);
        if (Covers(what, Change::Text)) button->setText(Q(radio->Caption()));
        if (Covers(what, Change::Checked)) {
            // The model keeps the group; Qt's own exclusivity would refuse to
            // clear the last checked button.
            button->setAutoExclusive(false);
            button->setChecked(radio->Checked());
            button->setAutoExclusive(true);
        }
    } else if (auto* image = dynamic_cast<forms::Image*>(&control)) {
        if (Covers(what, Change::Look)) SyncImage(*image, static_cast<QLabel*>(widget));
    } else if (auto* gauge = dynamic_cast<forms::Gauge*>(&control)) {
        auto* bar = static_cast<GaugeBar*>(widget);
        if (Covers(what, Change::Range) || what == Change::Progress)
            bar->ShowRange(gauge->MinValue(), std::max(gauge->MinValue(), gauge->MaxValue()), gauge->Progress());
        if (Covers(what, Change::Font)) SetBold(bar, gauge->Bold());
    } else if (auto* list = dynamic_cast<forms::ListControl*>(&control)) {
        SyncList(*list, widget, what, index);
    } else if (auto* grid = dynamic_cast<forms::StringGrid*>(&control)) {
        SyncGrid(*grid, widget, what);
    } else if (auto* bar = dynamic_cast<forms::StatusBar*>(&control)) {
        SyncStatusBar(*bar, static_cast<QStatusBar*>(widget), what, index);
    } else if (auto* rich = dynamic_cast<forms::RichEdit*>(&control)) {
        SyncRichEdit(*rich, static_cast<QTextEdit*>(widget), what, index);
    }
}

namespace {
constexpr int kGridLine = 1;

// A grid with one fixed row and no fixed column shows that row as its header.
bool HeaderRowOf(const forms::StringGrid& grid) { return grid.FixedRows() == 1 && grid.FixedCols() == 0; }
}  // namespace

void QtBackend::Impl::SyncGrid(forms::StringGrid& grid, QWidget* widget, forms::Change what) {
    auto* table = static_cast<QTableWidget*>(widget);
    if (Covers(what, forms::Change::Shape)) SyncGridShape(grid, table);
    if (Covers(what, forms::Change::Shape) || what == forms::Change::Selection) SyncGridSelection(grid, table);
}

void QtBackend::Impl::SyncGridShape(forms::StringGrid& grid, QTableWidget* table) {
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
    // One heading row is the table's header, which does not scroll; its row
    // stays in the table, hidden, so rows keep the model's numbers.
    const bool headed = HeaderRowOf(grid);
    QHeaderView* header = table->horizontalHeader();
    if (header->isVisible() != headed) header->setVisible(headed);
    if (headed) header->setFixedHeight(grid.DefaultRowHeight() + kGridLine);
    if (grid.RowCount() > 0) table->setRowHidden(0, headed);

    // Cells set outside the grid were not drawn: those the new shape shows
    // are drawn now. A grid that grows redraws only what it grew by.
    const GridShape shape{grid.ColCount(), grid.RowCount(), grid.FixedCols(), grid.FixedRows()};
    GridShape& drawn = gridShapes_[table];
    if (drawn == shape) return;
    const bool grown = drawn.FixedCols == shape.FixedCols && drawn.FixedRows == shape.FixedRows;
    const int oldCols = grown ? std::max(0, drawn.Cols) : 0, oldRows = grown ? std::max(0, drawn.Rows) : 0;
    drawn = shape;
    const int firstRow = oldCols >= grid.ColCount() ? oldRows : 0;
    for (int row = firstRow; row < grid.RowCount(); ++row)
        for (int col = row < oldRows ? oldCols : 0; col < grid.ColCount(); ++col) CellChanged(grid, col, row);
}

void QtBackend::Impl::SyncGridSelection(forms::StringGrid& grid, QTableWidget* table) {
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
    if (row == 0 && HeaderRowOf(grid)) {
        QTableWidgetItem* head = table->horizontalHeaderItem(col);
        if (!head) {
            head = new QTableWidgetItem;
            table->setHorizontalHeaderItem(col, head);
        }
        head->setText(Q(grid.Cell(col, row)));
    }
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

void QtBackend::Impl::SyncMenuItem(forms::MenuItem& item, forms::Change what) {
    using forms::Change;
    auto it = actions_.find(&item);
    if (it == actions_.end() || !it->second) return;
    QAction* action = it->second;
    if (Covers(what, Change::Text) && !item.IsSeparator()) {
        // Captions are kept as given; the access letter is the menu's own.
        std::vector<QString> before;
        if (item.Parent())
            for (forms::Control* sibling : item.Parent()->Children()) {
                if (sibling == &item) break;
                if (auto* other = dynamic_cast<forms::MenuItem*>(sibling); other && !other->IsSeparator())
                    before.push_back(Q(other->Caption()));
            }
        action->setText(WithAccessLetter(Q(item.Caption()), before));
    }
    if (Covers(what, Change::Enabled)) action->setEnabled(item.Enabled());
    if (Covers(what, Change::Visible)) action->setVisible(item.Visible());
    if (Covers(what, Change::Hint)) action->setToolTip(Q(item.Hint()));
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
