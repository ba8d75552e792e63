#pragma once
// The bar of a gauge. A scan advances it once per record, far more often
// than its shown percentage moves, so a step costs a compare until the
// percentage moves; then the bar is painted at once, since the event loop
// does not run while the scan's handler does.
#include <QProgressBar>

namespace qtui {

class GaugeBar : public QProgressBar {
public:
    explicit GaugeBar(QWidget* parent);

    // Shows the range and the value.
    void ShowRange(int minimum, int maximum, int value);
    // Shows the value, painted at once only when its percentage moves; a
    // value within the same percentage follows when the loop runs again.
    void Step(int value) {
        wanted_ = value;
        if (value >= low_ && value < high_) {
            if (!pending_ && value != this->value()) FollowLater();
            return;
        }
        StepTo(value);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowValue(int value);
    void StepTo(int value);
    void FollowLater();

    // The values that show the same percentage as the one shown: [low_, high_).
    int low_ = 0, high_ = 0;
    int wanted_ = 0;
    bool pending_ = false;
    int paints_ = 0;
};

}  // namespace qtui
