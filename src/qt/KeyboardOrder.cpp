#include "KeyboardOrder.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "forms/Control.h"

namespace qtui {

int MenuKeysStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

// Controls whose tops lie within half the first one's height form a row.
std::vector<const forms::Control*> ReadingOrder(const std::vector<forms::Control*>& children) {
    std::vector<const forms::Control*> byTop(children.begin(), children.end());
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const forms::Control* a, const forms::Control* b) { return a->Top() < b->Top(); });
    std::vector<const forms::Control*> ordered;
    for (std::size_t first = 0; first < byTop.size();) {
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
        if (!widget) continue;
        if (widget->focusPolicy() & Qt::TabFocus) out.push_back(widget);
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

void SetTabOrder(const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

// The focus stays where it was: a bar given the focus here would keep it
// after a command, and take the Escape meant for the window. Escape in the
// open menu hands the keyboard to the bar in Qt's own way, which gives it
// back when the bar is left.
void OpenMenuOnF10(QWidget* window, QMenuBar* bar) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setContext(Qt::WindowShortcut);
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
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The caption and the letter it would be given after the letters taken.
QString Assign(const QString& caption, QString& taken) {
    if (QChar own = OwnLetter(caption); !own.isNull()) {
        taken += own;
        return caption;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
        taken += c.toLower();
        return caption.left(i) + QLatin1Char('&') + caption.mid(i);
    }
    return caption;
}

}  // namespace

QString WithAccessLetter(const QString& caption, const std::vector<QString>& siblingsBefore) {
    QString taken;
    for (const QString& sibling : siblingsBefore) Assign(sibling, taken);
    return Assign(caption, taken);
}

}  // namespace qtui
