// Forms a component shows modelessly get a real window while FormWindows lives, one each.
#include "QtTestApp.h"

#include "qt/FormWindows.h"

#include "controls/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

TEST(FormWindows, a_form_shown_modelessly_gets_one_window_which_goes_when_the_form_is_unloaded) {
    qtfront::FormWindows windows;
    const auto viewer = com::Make<controls::Form>("Report: News");
    viewer->Move(0, 0, 4800, 3600);
    viewer->Show();
    viewer->Show();
    qtfront::FormWindow* window = windows.WindowOf(*viewer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(qtfront::FormWindow::Of(*viewer), window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Report: News");
    viewer->Unload();
    qt_test::Settle();  // the unload has been handled: the window goes
    EXPECT_EQ(windows.WindowOf(*viewer), nullptr);
    EXPECT_EQ(qtfront::FormWindow::Of(*viewer), nullptr);
}

TEST(FormWindows, a_form_that_has_a_window_already_gets_no_second_one) {
    qtfront::FormWindows windows;
    const auto form = com::Make<controls::Form>("Wrapped by its program");
    qtfront::FormWindow own(form);
    form->Show();
    EXPECT_EQ(windows.WindowOf(*form), nullptr);
    EXPECT_EQ(qtfront::FormWindow::Of(*form), &own);
}

}  // namespace
