/*
 * Keeps a remembered window rectangle if some screen shows enough of its title strip, and
 * otherwise fits it into the available area of the screen whose centre is nearest.
 */
#include "qt/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace qtfront {

namespace {
constexpr int kGrip = 48;         // pixels of the title bar a person needs to drag the window back
constexpr int kTitleHeight = 24;  // the strip along the top taken for the title bar

// A window narrower than kGrip must show its full width. With an area ending at x 1919, a 400
// pixel window at 1890 shows only 30 of the needed 48.
bool ShowsTitleBar(const QRect& area, const QRect& window) {
    const QRect title = QRect(window.left(), window.top(), window.width(), kTitleHeight).intersected(area);
    return title.width() >= std::min(kGrip, window.width()) && title.height() > 0;
}

QRect NearestArea(const QRect& window) {
    QRect nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QPoint offset = area.center() - window.center();
        const qint64 distance = qint64{offset.x()} * offset.x() + qint64{offset.y()} * offset.y();
        if (distance < best) {
            best = distance;
            nearest = area;
        }
    }
    return nearest;
}
}  // namespace

QRect OnScreen(const QRect& wanted) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return wanted;
    for (const QScreen* screen : screens)
        if (ShowsTitleBar(screen->availableGeometry(), wanted)) return wanted;
    const QRect area = NearestArea(wanted);
    // Shrinking first keeps clamp's upper bound from falling below its lower one. QRect's right()
    // is left + width - 1, hence the + 1: width 800 in 0 to 1919 allows left up to 1120.
    const QSize size = wanted.size().boundedTo(area.size());
    const int left = std::clamp(wanted.left(), area.left(), area.right() - size.width() + 1);
    const int top = std::clamp(wanted.top(), area.top(), area.bottom() - size.height() + 1);
    return {QPoint(left, top), size};
}

}  // namespace qtfront
