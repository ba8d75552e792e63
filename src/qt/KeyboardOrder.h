#pragma once
// What the keyboard reaches in a window: the tab order by the controls'
// places on screen, F10 and Alt for the menu bar, letters for the menus.
#include <QProxyStyle>
#include <QString>
#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

namespace forms {
class Control;
}

namespace qtui {

// Fusion, with Alt alone taking the keyboard to the menu bar. Menus show
// their access letters always; other controls only while Alt is held.
class MenuKeysStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// The widgets under the control that Tab reaches, in reading order: row by
// row from the top, left to right in a row, a container's controls together.
std::vector<QWidget*> ScreenOrder(const forms::Control& root,
                                  const std::function<QWidget*(const forms::Control&)>& widgetOf);
// The order with the chain's widgets one after the other from the place of
// the first of them; the others keep their places.
std::vector<QWidget*> FollowTabChain(std::vector<QWidget*> order, const std::vector<QWidget*>& chain);
// Chains them so that Tab follows that order.
void SetTabOrder(const std::vector<QWidget*>& widgets);

// From now on Alt held shows the access keys of the window in front.
void ShowAccessKeysWithAlt();
// A caption shown as it stands with its access key underlined: the first
// of its letters that is the key, in either case. 0: no access key.
QString WithAccessKey(const QString& caption, char key);

// F10 opens the first menu of the bar, as on other desktops.
void OpenMenuOnF10(QWidget* window, QMenuBar* bar);

// A menu caption with an access letter: its own "&" if it has one, else the
// first letter none of the siblings before it took.
QString WithAccessLetter(const QString& caption, const std::vector<QString>& siblingsBefore);

}  // namespace qtui
