// Kept window places that no screen shows any more come back onto the nearest screen.
#include "platform/qt/QtTestApp.h"

#include "qt/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(ScreenPlacement, a_place_whose_title_bar_no_screen_shows_moves_onto_the_nearest_screen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint origin = screen.topLeft();
    const QSize size(300, 200);
    const struct {
        const char* what;
        QRect wanted, expected;
    } cases[] = {
        {"on the screen", {origin + QPoint(10, 10), size}, {origin + QPoint(10, 10), size}},
        {"mostly off, title bar still to hold", {origin + QPoint(-250, 40), size}, {origin + QPoint(-250, 40), size}},
        {"far to the right and below", {origin + QPoint(screen.width() + 2000, screen.height() + 900), size},
         {origin + QPoint(screen.width() - 300, screen.height() - 200), size}},
        {"title bar above the top", {origin + QPoint(40, -150), size}, {origin + QPoint(40, 0), size}},
        {"only a sliver at the left edge", {origin + QPoint(-290, 40), size}, {origin + QPoint(0, 40), size}},
        {"larger than the screen, off it", {origin + QPoint(-5000, 0), screen.size() + QSize(100, 100)},
         {origin, screen.size()}},
    };
    for (const auto& place : cases) EXPECT_EQ(qtfront::OnScreen(place.wanted), place.expected) << place.what;
}

}  // namespace
