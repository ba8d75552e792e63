// The kinds the user looks at and takes no input from but a double-click:
// labels, group boxes, panels, bevels, tool bars, tab frames, pictures, the
// gauge and the status bar.
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>

#include "ControlKinds.h"
#include "GaugeBar.h"
#include "SyncText.h"
#include "forms/Components.h"
#include "forms/Controls.h"

namespace qtui {

namespace {

using forms::Change;
using Impl = QtBackend::Impl;

// Leaves the widget's font alone when the weight is already right, which spares it a font change
// and a new layout.
void SetBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    widget->setFont(font);
}

// Shape and shadow are separate bits of one style number, so they can be joined with |.
QFrame* NewFrame(QWidget* parent, int shape, int shadow) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(shape | shadow);
    return frame;
}

// A QLabel centres its content vertically by default; labels and pictures here start in the top
// left corner instead.
QLabel* NewTopLeftLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

struct LabelKind : KindOf<forms::Label, QLabel, kPassive> {
    static QLabel* Build(QWidget* parent) {
        QLabel* label = NewTopLeftLabel(parent);
        label->setTextFormat(Qt::PlainText);  // a label may show data
        return label;
    }
    static void Sync(Impl&, forms::Label& label, QLabel* widget, Change what, int) {
        if (Covers(what, Change::Text)) widget->setText(Q(label.Caption()));
        if (Covers(what, Change::Font)) SetBold(widget, label.Bold());
    }
};

struct GroupBoxKind : KindOf<forms::GroupBox, QGroupBox, kPassive> {
    static QGroupBox* Build(QWidget* parent) { return new QGroupBox(parent); }
    static void Sync(Impl&, forms::GroupBox& group, QGroupBox* box, Change what, int) {
        if (Covers(what, Change::Text)) box->setTitle(PlainCaption(Q(group.Caption())));
    }
};

// The caption is a child label found again by its object name, so no pointer to it is kept. It
// exists only while there is a caption: an empty one deletes it, and a later one makes it anew.
// The search stops at direct children, or the caption of a panel nested in this one could be taken
// for its own.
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
        // A click on the caption goes on to the panel's frame, as the label is no control's
        // widget.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The label may be made after the panel's controls and fills the whole frame; unless it is
        // put at the bottom, it would cover them.
        label->lower();
        // A child added to a window already on screen stays hidden until it is shown.
        label->show();
    }
    label->setText(Q(caption));
    label->setGeometry(frame->rect());
}

struct PanelKind : KindOf<forms::Panel, QFrame, kPassive> {
    static QFrame* Build(QWidget* parent) { return NewFrame(parent, QFrame::Panel, QFrame::Raised); }
    static void Sync(Impl&, forms::Panel& panel, QFrame* frame, Change what, int) {
        // The caption covers the whole panel, so it follows the panel's size.
        if (Covers(what, Change::Text) || what == Change::Bounds) SyncPanelCaption(frame, panel.Caption());
    }
};

// A bevel takes no input at all: a click goes to what lies below it.
struct BevelKind : KindOf<forms::Bevel, QFrame> {
    static QFrame* Build(QWidget* parent) {
        QFrame* frame = NewFrame(parent, QFrame::Panel, QFrame::Raised);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        return frame;
    }
    // Replaces the shadow alone; the Panel shape set in Build stays.
    static void Sync(Impl&, forms::Bevel& bevel, QFrame* frame, Change what, int) {
        if (Covers(what, Change::Look))
            frame->setFrameShadow(bevel.Style() == forms::BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken);
    }
};

// A frame that holds other controls and shows nothing of its own.
template <class Frame, int Shape, int Shadow, bool Filled>
struct HolderKind : KindOf<Frame, QFrame, kPassive> {
    static QFrame* Build(QWidget* parent) {
        QFrame* frame = NewFrame(parent, Shape, Shadow);
        // A plain frame lets its parent's background show through; a filled one paints its own.
        if constexpr (Filled) frame->setAutoFillBackground(true);
        return frame;
    }
    // Bind calls Sync for every kind, so it must exist even where there is nothing to copy.
    static void Sync(Impl&, Frame&, QFrame*, Change, int) {}
};
using ToolBarKind = HolderKind<forms::ToolBar, QFrame::StyledPanel, QFrame::Raised, true>;
using TabControlKind = HolderKind<forms::TabControl, QFrame::StyledPanel, QFrame::Sunken, false>;

// Picture bytes held by the control come first; the name of a built-in resource is tried only when
// there are none.
struct ImageKind : KindOf<forms::Image, QLabel, kPassive> {
    static QLabel* Build(QWidget* parent) { return NewTopLeftLabel(parent); }
    static void Sync(Impl&, forms::Image& image, QLabel* label, Change what, int) {
        if (!Covers(what, Change::Look)) return;
        // Stays null when there is neither bytes nor name, or when loading fails; setting it then
        // clears the picture shown before.
        QPixmap picture;
        if (!image.Picture().empty())
            picture.loadFromData(reinterpret_cast<const uchar*>(image.Picture().data()),
                                 static_cast<uint>(image.Picture().size()));
        else if (!image.PictureName().empty())
            picture.load(QStringLiteral(":/%1.png").arg(Q(image.PictureName())));
        label->setPixmap(picture);
    }
};

struct GaugeKind : KindOf<forms::Gauge, GaugeBar, kPassive> {
    static GaugeBar* Build(QWidget* parent) { return new GaugeBar(parent); }
    static void Sync(Impl&, forms::Gauge& gauge, GaugeBar* bar, Change what, int) {
        // A maximum below the minimum is raised to it, so the bar never gets a reversed range: 10
        // to 5 is passed on as 10 to 10.
        if (Covers(what, Change::Range) || what == Change::Progress)
            bar->ShowRange(gauge.MinValue(), std::max(gauge.MinValue(), gauge.MaxValue()), gauge.Progress());
        if (Covers(what, Change::Font)) SetBold(bar, gauge.Bold());
    }
};

// Keeps one label for each panel, in the same order, so that label i shows panel i. The labels are
// made anew only when their number differs from the panels'; otherwise widths and texts are set on
// those already there. With no panels, the old labels go and none are made.
void SyncStatusBar(const forms::StatusBar& bar, QStatusBar* widget) {
    const auto& panels = bar.Panels();
    QList<QLabel*> labels = widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (labels.size() != static_cast<qsizetype>(panels.size())) {
        // Deleted at once rather than later, so the next search among the bar's children finds the
        // new labels alone; the list is cleared because its pointers are now dead.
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
        // Widths of 100, 50 and 80 give two labels fixed at 100 and 50, and a last one at least 80
        // wide that takes the rest of the bar.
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

struct StatusBarKind : KindOf<forms::StatusBar, QStatusBar, kPassive> {
    static QStatusBar* Build(QWidget* parent) { return new QStatusBar(parent); }
    // One panel's text; the panels are made once they are all there.
    static void Sync(Impl&, forms::StatusBar& bar, QStatusBar* widget, Change what, int index) {
        const auto& panels = bar.Panels();
        // With three panels, index 1 rewrites the second label alone. An index of -1, meaning no
        // single panel, or one of 3 or more falls through to the full update below.
        if (what == Change::Text && index >= 0 && index < static_cast<int>(panels.size())) {
            QList<QLabel*> labels = widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            // The counts differ while the labels are not yet made for the present panels; indexing
            // them then could run past the list, so the full update makes them first.
            if (labels.size() == static_cast<qsizetype>(panels.size())) {
                labels[index]->setText(Q(panels[static_cast<std::size_t>(index)].Text));
                return;
            }
        }
        // Panel widths come from the model and not from the bar's size, so a change of bounds
        // needs no work here.
        if (what != Change::Bounds) SyncStatusBar(bar, widget);
    }
};

}  // namespace

// A kind must be listed here to be found: BindingOf throws for a control whose type has no entry.
// The tool bar and the tab frame share a template and a widget type, but are entered under their
// own control types.
std::vector<KindEntry> DisplayKinds() {
    return {Bind<LabelKind>(),      Bind<GroupBoxKind>(), Bind<PanelKind>(), Bind<BevelKind>(),    Bind<ToolBarKind>(),
            Bind<TabControlKind>(), Bind<ImageKind>(),    Bind<GaugeKind>(), Bind<StatusBarKind>()};
}

}  // namespace qtui
