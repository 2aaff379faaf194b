// Kept window places that no screen shows any more come back onto the nearest screen.
#include "platform/qt/QtTestApp.h"

#include "qt/FormWindow.h"
#include "qt/ScreenPlacement.h"
#include "qt/Twips.h"

#include "controls/Form.h"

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

// A form given a place (as a kept one is given) that lies off every screen now opens on one, and
// the form hears where, so that the place kept next is the one shown.
TEST(ScreenPlacement, a_form_placed_off_every_screen_opens_on_one) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto form = com::Make<controls::Form>("Placed");
    form->SetStartUp(controls::StartUpPosition::Manual);
    form->Move(qtfront::ToTwips(screen.right() + 3000), qtfront::ToTwips(screen.top() + 20), 4500, 3000);
    qtfront::FormWindow window{form};
    form->Show();
    qt_test::ShowAndWait(window);
    EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().x();
    EXPECT_EQ(qtfront::ToPixels(form->Left()), window.geometry().x());
    EXPECT_EQ(qtfront::ToPixels(form->Top()), screen.top() + 20);
    form->Hide();
}

}  // namespace
