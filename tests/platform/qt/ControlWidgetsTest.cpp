// Forms and their controls as widgets: placed where the controls say, and what the person does
// (typing, clicks, Enter and Esc, the close box, tabs, menus) reaching the controls.
#include "QtTestApp.h"

#include "qt/ButtonWidget.h"
#include "qt/ElasticFrameWidget.h"
#include "qt/FormWindow.h"
#include "qt/IndexTabWidget.h"
#include "qt/TextBoxWidget.h"
#include "qt/Twips.h"

#include "controls/CommandButton.h"
#include "controls/ElasticFrame.h"
#include "controls/Frame.h"
#include "controls/IndexTab.h"
#include "controls/Label.h"
#include "controls/Menu.h"
#include "controls/TextBox.h"

#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Makes a control from the trailing arguments, gives it its place and only then adds it to the
// form. Positions are in twips, 15 to a pixel in these tests.
template <class T, class... Args>
com::Ptr<T> Place(const com::Ptr<controls::Form>& form, float left, float top, float width, float height, Args&&... args) {
    auto control = com::Make<T>(std::forward<Args>(args)...);
    control->Move(left, top, width, height);
    form->Add(control);
    return control;
}

// The window is declared last, so it is built while the form is still empty and has to pick up the
// controls added in the constructor. It is also destroyed first, followed by the connections,
// whose handlers use the lists declared above them.
struct DialogScene {
    DialogScene() {
        form->Move(0, 0, 6000, 4500);
        label = Place<controls::Label>(form, 150, 150, 3000, 300, "&Name:");
        box = Place<controls::TextBox>(form, 150, 600, 3000, 300);
        ok = Place<controls::CommandButton>(form, 3300, 3600, 1200, 375, "OK");
        cancel = Place<controls::CommandButton>(form, 4650, 3600, 1200, 375, "Cancel");
        // Enter presses the default button and Esc the cancel button, wherever the key arrives in
        // the window.
        ok->SetDefault(true);
        cancel->SetCancel(true);
        connections.Add(ok->Click, [this] { clicks.push_back("OK"); });
        connections.Add(cancel->Click, [this] { clicks.push_back("Cancel"); });
        connections.Add(box->Change, [this] { changes.push_back(box->Text()); });
        form->Show();
    }
    // Finds the widget of type W whose rectangle equals the control's place converted to pixels.
    // It therefore works only while widget and control agree on the place; if two widgets share a
    // rectangle the first is returned, and if none fits, null.
    template <class W>
    W* ViewOf(const com::Ptr<controls::Control>& control) {
        for (W* widget : window.Content()->findChildren<W*>())
            if (widget->geometry() == qtfront::ToPixels(control->Left(), control->Top(), control->Width(), control->Height()))
                return widget;
        return nullptr;
    }

    com::Ptr<controls::Form> form = com::Make<controls::Form>("Details");
    com::Ptr<controls::Label> label;
    com::Ptr<controls::TextBox> box;
    com::Ptr<controls::CommandButton> ok, cancel;
    std::vector<std::string> clicks, changes;
    controls::Connections connections;
    qtfront::FormWindow window{form};
};

}  // namespace

TEST(ControlWidgets, form_window_shows_its_controls_where_they_are_placed) {
    DialogScene scene;
    qt_test::Settle();
    EXPECT_TRUE(scene.window.isVisible());
    EXPECT_EQ(scene.window.windowTitle(), "Details");
    // 6000 by 4500 twips at 15 to the pixel.
    EXPECT_EQ(scene.window.size(), QSize(400, 300));
    auto* button = scene.ViewOf<QPushButton>(scene.ok);
    ASSERT_NE(button, nullptr);
    // 3300 / 15 = 220, 3600 / 15 = 240, 1200 / 15 = 80 and 375 / 15 = 25.
    EXPECT_EQ(button->geometry(), QRect(220, 240, 80, 25));
    EXPECT_EQ(button->text(), "OK");
    ASSERT_NE(scene.ViewOf<QLabel>(scene.label), nullptr);
    // The ampersand in "&Name:" marks the access key and is not part of the text shown.
    EXPECT_EQ(scene.ViewOf<QLabel>(scene.label)->text(), "Name:");
    scene.ok->SetCaption("Fine");
    EXPECT_EQ(button->text(), "Fine");
    scene.ok->SetVisible(false);
    // isVisibleTo tells whether the button would show along with its window, so the result does
    // not depend on the window itself being on screen.
    EXPECT_FALSE(button->isVisibleTo(&scene.window));
}

TEST(ControlWidgets, enter_escape_and_clicks_press_the_buttons) {
    DialogScene scene;
    qt_test::ShowAndWait(scene.window);
    // Both keys go to the window and not to a button, so it is the form's default and cancel
    // settings that decide which one is pressed.
    QTest::keyClick(&scene.window, Qt::Key_Return);
    QTest::keyClick(&scene.window, Qt::Key_Escape);
    QTest::mouseClick(scene.ViewOf<QPushButton>(scene.cancel), Qt::LeftButton);
    EXPECT_EQ(scene.clicks, (std::vector<std::string>{"OK", "Cancel", "Cancel"}));
}

TEST(ControlWidgets, typing_raises_one_change_per_character_and_backspace_one_more) {
    DialogScene scene;
    qt_test::ShowAndWait(scene.window);
    auto* edit = scene.ViewOf<QLineEdit>(scene.box);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Each entry is the box's text at the time of the event, so the control is already up to date
    // when Change is raised.
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"a", "ab", "abc", "ab"}));
    // The other direction: text set on the control must appear in the widget.
    scene.box->SetText("set by code");
    EXPECT_EQ(edit->text(), "set by code");
    scene.box->SetLocked(true);
    EXPECT_TRUE(edit->isReadOnly());
}

TEST(ControlWidgets, close_box_asks_the_form_which_may_refuse) {
    DialogScene scene;
    qt_test::ShowAndWait(scene.window);
    bool refuse = true;
    // The handler reads refuse by reference, so the same connection first vetoes the closing and
    // later lets it through.
    scene.connections.Add(scene.form->QueryUnload, [&refuse](bool& cancel, controls::UnloadMode) { cancel = refuse; });
    scene.window.close();
    // A refused close leaves both the window on screen and the form loaded; the accepted one below
    // ends both.
    EXPECT_TRUE(scene.window.isVisible());
    EXPECT_TRUE(scene.form->IsLoaded());
    refuse = false;
    scene.window.close();
    EXPECT_FALSE(scene.window.isVisible());
    EXPECT_FALSE(scene.form->IsLoaded());
}

TEST(ControlWidgets, menus_of_the_form_raise_click_with_the_item_index) {
    DialogScene scene;
    // Takes the caption for the bar, a name and the items, which become the entries of the
    // drop-down.
    auto menu = com::Make<controls::Menu>("&File", "mnuFileItem", std::vector<std::string>{"&Open", "E&xit"});
    std::vector<int16_t> picked;
    scene.connections.Add(menu->Click, [&picked](int16_t index) { picked.push_back(index); });
    // The window already exists, so the menu bar has to follow menus added later.
    scene.form->Add(menu);
    ASSERT_EQ(scene.window.MenuBar()->actions().size(), 1);
    QMenu* file = scene.window.MenuBar()->actions().front()->menu();
    ASSERT_EQ(file->actions().size(), 2);
    // Indexes start at 0, so the second entry reports 1.
    file->actions()[1]->trigger();
    EXPECT_EQ(picked, (std::vector<int16_t>{1}));
    menu->SetCaption("&Report");
    // Still one menu: a new caption must not add a second entry beside the old one. The menu is
    // fetched from the bar again rather than through the earlier pointer.
    ASSERT_EQ(scene.window.MenuBar()->actions().size(), 1);
    EXPECT_EQ(scene.window.MenuBar()->actions().front()->text(), "&Report");
    scene.ok->SetCaption("Fine");  // other changes leave the bar as it is
    EXPECT_EQ(scene.window.MenuBar()->actions().front()->menu()->actions().size(), 2);
}

TEST(ControlWidgets, elastic_frame_keeps_its_child_filling_it_when_the_widget_resizes) {
    auto frame = com::Make<controls::ElasticFrame>();
    frame->Move(0, 0, 3000, 1500);
    // The box is given no place of its own; its size can only come from the frame it is added to.
    auto box = com::Make<controls::TextBox>();
    frame->Add(box);
    qtfront::ElasticFrameWidget widget(frame);
    qt_test::ShowAndWait(widget);
    // The new size travels from the widget to the frame, from there to the box and back out to the
    // box's widget. 300 pixels times 15 gives the 4500 twips expected of both controls.
    widget.resize(300, 120);  // as a host layout or the person would
    auto* child = widget.findChild<QLineEdit*>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(frame->Width(), 4500);
    EXPECT_EQ(box->Width(), 4500);
    EXPECT_EQ(child->geometry(), QRect(0, 0, 300, 120));
}

TEST(ControlWidgets, index_tab_clicks_go_to_the_control_whose_switch_may_refuse) {
    auto tab = com::Make<controls::IndexTab>();
    // The bar character separates the tab captions, so this makes two tabs.
    tab->SetCaption("Resources|Controls");
    auto label = com::Make<controls::Label>("on page two");
    // Pages count from 0, so the label goes on the tab "Controls".
    tab->Add(1, label);
    bool refuse = true;
    controls::Connections connections;
    connections.Add(tab->Switch, [&refuse](int16_t, int16_t, bool& cancel) { cancel = refuse; });
    qtfront::IndexTabWidget widget(tab);
    widget.resize(300, 200);
    ASSERT_EQ(widget.Bar()->count(), 2);
    EXPECT_EQ(widget.Bar()->tabText(1), "Controls");
    // The bar moves first and the control is asked afterwards. When Switch cancels, the bar has to
    // be set back to the control's tab, otherwise the two would disagree.
    widget.Bar()->setCurrentIndex(1);
    EXPECT_EQ(tab->CurrTab(), 0);
    EXPECT_EQ(widget.Bar()->currentIndex(), 0);
    refuse = false;
    widget.Bar()->setCurrentIndex(1);
    EXPECT_EQ(tab->CurrTab(), 1);
    auto* shown = widget.findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    // The widget is never shown in this test, so isVisible() would be false even for the right
    // page.
    EXPECT_TRUE(shown->isVisibleTo(&widget));
}
