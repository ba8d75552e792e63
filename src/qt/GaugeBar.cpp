#include "GaugeBar.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace qtui {

namespace {
qint64 SteadyMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}
}  // namespace

GaugeBar::GaugeBar(QWidget* parent) : QProgressBar(parent), clock_(SteadyMs) { setAlignment(Qt::AlignCenter); }

void GaugeBar::ShowRange(int minimum, int maximum, int value) {
    if (minimum == this->minimum() && maximum == this->maximum()) {
        Step(value);
        return;
    }
    const QString shown = text();
    const int paints = paints_;
    setRange(minimum, maximum);
    wanted_ = value;
    ShowValue(value);
    if (paints_ == paints && isVisible() && text() != shown) repaint();
}

void GaugeBar::ShowValue(int value) {
    setValue(value);
    // The percentage the bar shows, reckoned as QProgressBar does, and the
    // values that show the same one.
    const qint64 total = qint64(maximum()) - minimum();
    qint64 low = value, high = qint64(value) + 1;
    if (total > 0) {
        const qint64 percent = (qint64(value) - minimum()) * 100 / total;
        low = minimum() + (percent * total + 99) / 100;
        high = minimum() + ((percent + 1) * total + 99) / 100;
    }
    low_ = static_cast<int>(low);
    high_ = static_cast<int>(std::min<qint64>(high, std::numeric_limits<int>::max()));
}

void GaugeBar::StepTo(int value) {
    if (value != maximum() && isVisible() && TooSoonToPaint()) {
        // The value is set now and painted when the loop runs, unless a
        // later step may paint first; QProgressBar does not paint it itself.
        setUpdatesEnabled(false);
        ShowValue(value);
        setUpdatesEnabled(true);
        return;
    }
    const int paints = paints_;
    ShowValue(value);
    // QProgressBar paints a move it thinks large enough itself; the rest of
    // the moves of the percentage are painted here.
    if (paints_ == paints && isVisible()) repaint();
}

bool GaugeBar::TooSoonToPaint() const { return paintedAt_ && clock_() - *paintedAt_ < kFrameMs; }

void GaugeBar::FollowLater() {
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        if (value() != wanted_) setValue(wanted_);
    });
}

void GaugeBar::paintEvent(QPaintEvent* event) {
    ++paints_;
    paintedAt_ = clock_();
    QProgressBar::paintEvent(event);
}

}  // namespace qtui
