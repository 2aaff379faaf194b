// Forms a component shows modelessly get a real window while FormWindows lives, one each.
#include "QtTestApp.h"

#include "qt/FormWindows.h"
#include "qt/QtUserDriver.h"

#include "controls/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

TEST(FormWindows, a_form_shown_modelessly_gets_one_window_which_goes_when_the_form_is_unloaded) {
    // Must exist before the form is shown, since it gives windows to forms shown during its
    // lifetime.
    qtfront::FormWindows windows;
    const auto viewer = com::Make<controls::Form>("Report: News");
    viewer->Move(0, 0, 4800, 3600);
    viewer->Show();
    // The repeated Show must not lead to another window; both lookups below have to agree on one.
    viewer->Show();
    qtfront::FormWindow* window = windows.WindowOf(*viewer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(qtfront::FormWindow::Of(*viewer), window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Report: News");
    viewer->Unload();
    qt_test::Settle();  // the unload has been handled: the window goes
    // The window may already be deleted at this point, so the test asks by form and no longer
    // touches the pointer.
    EXPECT_EQ(windows.WindowOf(*viewer), nullptr);
    EXPECT_EQ(qtfront::FormWindow::Of(*viewer), nullptr);
}

TEST(FormWindows, a_form_that_has_a_window_already_gets_no_second_one) {
    qtfront::FormWindows windows;
    const auto form = com::Make<controls::Form>("Wrapped by its program");
    // Constructing this window ties it to the form before Show runs. FormWindows therefore makes
    // none: its own WindowOf stays null, while the general lookup Of finds this one.
    qtfront::FormWindow own(form);
    form->Show();
    EXPECT_EQ(windows.WindowOf(*form), nullptr);
    EXPECT_EQ(qtfront::FormWindow::Of(*form), &own);
}

}  // namespace

namespace {

// Where each start-up position opens a modal window: on its owner form's window, on the screen,
// or at the form's own place.
TEST(FormWindows, a_window_first_shows_at_its_forms_start_up_position) {
    qtfront::FormWindows windows;
    qtfront::QtUserDriver driver;
    // ShowModal reaches Qt through the installed driver, while the modeless owner gets its window
    // from FormWindows. Both are needed here.
    const controls::ScopedUserDriver installed(driver);
    const auto owner = com::Make<controls::Form>("Owner");
    owner->Move(1500, 1500, 6000, 4500);  // 100,100 400 x 300 pixels
    owner->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.WindowOf(*owner)));
    const QRect screen = windows.WindowOf(*owner)->screen()->availableGeometry();
    // Expected centres are in pixels. For Manual, the rectangle 20,40 100 x 60 has its centre at
    // 69,69, because QRect rounds (20 + 119) / 2 and (40 + 99) / 2 down.
    const struct {
        controls::StartUpPosition position;
        QPoint centre;
    } cases[] = {
        {controls::StartUpPosition::CenterOwner, windows.WindowOf(*owner)->geometry().center()},
        {controls::StartUpPosition::CenterScreen, screen.center()},
        {controls::StartUpPosition::Manual, QRect(20, 40, 100, 60).center()},
    };
    for (const auto& c : cases) {
        const auto form = com::Make<controls::Form>("Placed");
        form->Move(300, 600, 1500, 900);  // 20,40 100 x 60 pixels
        form->SetStartUp(c.position);
        QRect shown;
        // Has to be queued before ShowModal, which does not return until the form is hidden. The
        // geometry is read while the window is still up.
        qt_test::WhenModal([&](QWidget* window) {
            shown = window->geometry();
            form->Hide();
        });
        form->ShowModal(owner);
        // One pixel of difference is allowed, as centring sizes with an odd remainder can round
        // either way.
        EXPECT_LE((shown.center() - c.centre).manhattanLength(), 1) << static_cast<int>(c.position);
        EXPECT_EQ(shown.size(), QSize(100, 60)) << "no menu bar: the window is the client area";
    }
}

}  // namespace
