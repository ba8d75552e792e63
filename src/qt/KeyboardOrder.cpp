/*
 * Works out which widgets Tab visits and in what order, and which letters and keys reach menus and
 * controls. ScreenOrder gives the reading order, FollowTabChain can regroup it around a chain, and
 * SetTabOrder hands the list to Qt. An event filter on the application keeps one shared Alt flag,
 * which MenuKeysStyle consults when a control asks whether to underline its access key.
 */
#include "KeyboardOrder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "SyncText.h"
#include "forms/Control.h"

namespace qtui {

namespace {

// Whether Alt is held in the window in front; the controls are drawn again
// when it changes.
class AltKeys : public QObject {
public:
    static bool Held() { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt) Show(type == QEvent::KeyPress, watched);
        } else if (type == QEvent::WindowDeactivate || type == QEvent::ApplicationDeactivate) {
            // When the window loses the keyboard with Alt down, as on Alt+Tab, the release may
            // never arrive here, so the flag is cleared now.
            Show(false, watched);
        }
        return false;
    }

private:
    static void Show(bool held, QObject* watched) {
        // A filter on the application can see one key press several times as it passes from
        // receiver to receiver, and again on auto-repeat; only a real change redraws the window.
        if (held == held_) return;
        held_ = held;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The watched object need not be a widget; then the active window is redrawn instead.
        QWidget* window = widget ? widget->window() : QApplication::activeWindow();
        if (!window) return;
        for (QWidget* child : window->findChildren<QWidget*>()) child->update();
    }

    static inline bool held_ = false;
};

}  // namespace

int MenuKeysStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    // Menu bars and menus fall through to the base style, so the Alt flag does not affect them.
    if (hint == SH_UnderlineShortcut && !qobject_cast<const QMenuBar*>(widget) && !qobject_cast<const QMenu*>(widget))
        return AltKeys::Held() ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ShowAccessKeysWithAlt() {
    static AltKeys* keys = nullptr;
    // One filter serves the whole application, and later calls do nothing.
    if (keys) return;
    keys = new AltKeys;
    keys->setParent(qApp);
    qApp->installEventFilter(keys);
}

QString WithAccessKey(const QString& caption, char key) {
    QString shown = PlainCaption(caption);
    if (key == 0) return shown;
    // Both sides are compared in lower case: key 'A' turns "Save" into "S&ave". A key not found
    // leaves the caption without a mark.
    const QChar letter = QChar::fromLatin1(key).toLower();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Both characters of the pair are passed over, so no mark lands between them: "R&&D" with
        // key 'D' becomes "R&&&D", drawn as "R&D" with the D underlined.
        if (shown[i] == QLatin1Char('&')) {
            ++i;  // an escaped "&"
            continue;
        }
        if (shown[i].toLower() == letter) return shown.insert(i, QLatin1Char('&'));
    }
    return shown;
}

namespace {

// Controls whose tops lie within half the first one's height form a row.
std::vector<const forms::Control*> ReadingOrder(const std::vector<forms::Control*>& children) {
    std::vector<const forms::Control*> byTop(children.begin(), children.end());
    // The sorts are stable, so controls at the same place keep the order of the child list.
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const forms::Control* a, const forms::Control* b) { return a->Top() < b->Top(); });
    std::vector<const forms::Control*> ordered;
    for (std::size_t first = 0; first < byTop.size();) {
        // A first control at top 10 with height 20 takes in tops up to 19; one at 20 starts the
        // next row. The limit is measured from the first control only, so a slanting line of
        // controls does not grow into one row. At least 1 is added so that equal tops share a row
        // even when the height is 0.
        const int rowEnd = byTop[first]->Top() + std::max(1, byTop[first]->Height() / 2);
        std::size_t end = first + 1;
        while (end < byTop.size() && byTop[end]->Top() < rowEnd) ++end;
        std::vector<const forms::Control*> row(byTop.begin() + first, byTop.begin() + end);
        std::stable_sort(row.begin(), row.end(),
                         [](const forms::Control* a, const forms::Control* b) { return a->Left() < b->Left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        first = end;
    }
    return ordered;
}

void Collect(const forms::Control& parent, const std::function<QWidget*(const forms::Control&)>& widgetOf,
             std::vector<QWidget*>& out) {
    for (const forms::Control* child : ReadingOrder(parent.Children())) {
        if (!child->IsVisual()) continue;
        QWidget* widget = widgetOf(*child);
        // A control without a widget is left out together with its children.
        if (!widget) continue;
        if (widget->focusPolicy() & Qt::TabFocus) out.push_back(widget);
        // Descending before the next sibling keeps a container's controls together, and happens
        // even when the container itself does not take Tab.
        Collect(*child, widgetOf, out);
    }
}

}  // namespace

std::vector<QWidget*> ScreenOrder(const forms::Control& root,
                                  const std::function<QWidget*(const forms::Control&)>& widgetOf) {
    std::vector<QWidget*> widgets;
    Collect(root, widgetOf, widgets);
    return widgets;
}

std::vector<QWidget*> FollowTabChain(std::vector<QWidget*> order, const std::vector<QWidget*>& chain) {
    auto holds = [](const std::vector<QWidget*>& widgets, QWidget* widget) {
        return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
    };
    // Without the chain's first widget there is no place to put the chain, so the order is
    // returned unchanged.
    if (chain.empty() || !holds(order, chain.front())) return order;
    std::vector<QWidget*> followed;
    for (QWidget* widget : order) {
        if (widget == chain.front()) {
            // Order A, B, C, D with chain B, D gives A, B, D, C: both go in at B, and D is skipped
            // when its old place comes up. Chain widgets missing from the order are dropped.
            for (QWidget* linked : chain)
                if (holds(order, linked)) followed.push_back(linked);
        } else if (!holds(chain, widget)) {
            followed.push_back(widget);
        }
    }
    return followed;
}

void SetTabOrder(const std::vector<QWidget*>& widgets) {
    // The pairs must run from front to back, as each one builds on the widget the pair before has
    // placed.
    for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

// The focus stays where it was: a bar given the focus here would keep it
// after a command, and take the Escape meant for the window. Escape in the
// open menu hands the keyboard to the bar in Qt's own way, which gives it
// back when the bar is left.
void OpenMenuOnF10(QWidget* window, QMenuBar* bar) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setContext(Qt::WindowShortcut);
    // With the bar as context the connection ends when the bar is destroyed, so the captured
    // pointer is not used after that. The menu is looked up at each press, so the first one
    // visible and enabled at that moment opens.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* action : bar->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                bar->setActiveAction(action);
                return;
            }
    });
}

namespace {

// The letter after the caption's single "&", or a null character.
QChar OwnLetter(const QString& caption) {
    // Stopping one short of the end means a lone "&" there marks nothing. In "A&&B &C" the pair is
    // skipped and the letter is c.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The caption and the letter it would be given after the letters taken.
QString Assign(const QString& caption, QString& taken) {
    // A caption's own letter is kept even if an earlier sibling has it, and is added to those
    // taken.
    if (QChar own = OwnLetter(caption); !own.isNull()) {
        taken += own;
        return caption;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // Letters are taken in lower case: after "File" has taken f, "Find" becomes "F&ind". If
        // each letter and digit is taken, the caption stays unmarked.
        if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
        taken += c.toLower();
        return caption.left(i) + QLatin1Char('&') + caption.mid(i);
    }
    return caption;
}

}  // namespace

QString WithAccessLetter(const QString& caption, const std::vector<QString>& siblingsBefore) {
    QString taken;
    // The siblings' choices are replayed just to fill the taken letters, so they must come in menu
    // order: after "File" (f) and "Format" (o), "Folder" becomes "Fo&lder".
    for (const QString& sibling : siblingsBefore) Assign(sibling, taken);
    return Assign(caption, taken);
}

}  // namespace qtui
