#pragma once
// The bar of a gauge. A scan advances it once per record, far more often
// than its shown percentage moves, so a step costs a compare until the
// percentage moves; then the bar is painted at once, since the event loop
// does not run while the scan's handler does. A screen shows a new frame
// every 16 ms or so: a percentage reached sooner after the last paint is
// painted with the next one, or when the loop runs again, so a short scan
// paints the bar a few times, not a hundred. The last step is painted at once.
#include <QProgressBar>
#include <functional>
#include <optional>

namespace qtui {

class GaugeBar : public QProgressBar {
public:
    // Milliseconds from a fixed start.
    using Clock = std::function<qint64()>;
    static constexpr qint64 kFrameMs = 16;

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
    // For tests: the time the frames are reckoned by, from no paint on.
    void SetClock(Clock clock) {
        clock_ = std::move(clock);
        paintedAt_.reset();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowValue(int value);
    void StepTo(int value);
    bool TooSoonToPaint() const;
    void FollowLater();

    // The values that show the same percentage as the one shown: [low_, high_).
    int low_ = 0, high_ = 0;
    int wanted_ = 0;
    bool pending_ = false;
    int paints_ = 0;
    std::optional<qint64> paintedAt_;  // none before the first paint
    Clock clock_;
};

}  // namespace qtui
