// QVListview: the fill and its call order, sorting (built-in and by the sort object), the empty
// message, clicks, double clicks, context menus, drags, failures, set-up and release.
#include "CallLog.h"
#include "FakeHost.h"
#include "HostDoubles.h"
#include "RecordingBinders.h"
#include "RecordingDisplays.h"
#include "RecordingErrorDialog.h"
#include "RecordingProvider.h"
#include "RecordingSort.h"

#include "QVListview.h"

#include "controls/KeyCodes.h"

#include "controls/SystemColors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
using namespace widgets_test;
using ::testing::ElementsAre;

// HostDoubles is a base and not a member, so its log exists before display and sort below are made
// with it. No key binder is set here; tests about keys set their own.
class Listview : public ::testing::Test, protected HostDoubles {
protected:
    // The provider's order b, c, a differs from the name order a, b, c, so a list left unsorted
    // cannot pass as sorted by Name. The sizes give a third fact to sort on: b is 1, c is 2, a is
    // 3. The log is cleared after Init, so tests do not see the calls for images and columns.
    void SetUp() override {
        list->SetListviewDisplay(display);
        list->SetListViewSort(sort);
        list->SetPopulate(provider);
        list->SetBindWidgetAction(action);
        list->SetContextMenu(menu);
        list->SetOLEDragDrop(drag);
        list->Init(session, server, window, false);
        provider->children["C"] = {"b", "c", "a"};
        display->sizes = {{"a", "3"}, {"b", "1"}, {"c", "2"}};
        log->Clear();
        ShownErrors().clear();
    }

    controls::ListView& Control() const { return *list->lvItemNodes(); }
    // Gives the keys in the control's present order, so one comparison checks both which items are
    // there and how they are sorted.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& item : Control().Items()) keys.push_back(item->Key());
        return keys;
    }
    // The message and the list's container both exist all the time, and which one the user sees is
    // decided by their ZIndex. Equal values count as not in front.
    bool EmptyMessageInFront() const { return list->txtEmptyLabel()->ZIndex() > list->elcMain()->ZIndex(); }
    void ClickColumn(const std::string& key) { Control().UserColumnClick(Control().Column(com::Variant(key))); }
    std::pair<float, float> PointOf(const std::string& key) const { return Control().PointOf(Control().Item(com::Variant(key))); }
    // The cookie's value comes from the widget, so expected log entries are put together from this
    // text and not from a fixed number.
    std::string Cookie() const { return std::to_string(list->Cookie()); }
    // Together with kEmptyY a point with no item under it when the list holds the few items of
    // these tests. Filling C with many more rows could put an item there.
    static constexpr float kEmptyX = 100;
    static constexpr float kEmptyY = 3500;

    com::Ptr<RecordingListDisplay> display = com::Make<RecordingListDisplay>(log);
    com::Ptr<RecordingSort> sort = com::Make<RecordingSort>(log);
    com::Ptr<Panelkit::QVListview> list = com::Make<Panelkit::QVListview>();
};

// Stands outside the fixture because SetUp clears the log after Init, and the calls made by Init
// are the subject here. Only a display object is set, which shows that Init needs neither the
// provider, the sort object nor the action binder.
TEST(ListviewSetUp, init_reads_the_images_then_hands_the_designed_columns_to_the_display_object) {
    Log log = std::make_shared<CallLog>();
    auto list = com::Make<Panelkit::QVListview>();
    auto display = com::Make<RecordingListDisplay>(log);
    list->SetListviewDisplay(display);
    list->Init(com::Make<FakeSession>(), com::Make<FakeServer>(log), com::Make<FakeMainWindow>(log), false);
    EXPECT_THAT(log->Take(), ElementsAre("ListImages", "SetListviewColumnHeaders(4)"));
    EXPECT_EQ(list->imgIcons()->Count(), 2);
    EXPECT_EQ(list->lvItemNodes()->ColumnCount(), 2);
}

// Traces b, x, a with x refused. Each key is read once for the validity check, and an accepted key
// is read again when it is added, so x has one Item entry while a and b have two. Click(b) follows
// the last item because b was added first and becomes current, and it comes before the sort. The
// sort itself still lies inside the busy state.
TEST_F(Listview, a_fill_reads_each_shown_key_twice_and_sorts_by_the_default_column) {
    provider->children["C"] = {"b", "x", "a"};
    provider->invalid = {"x"};
    list->PopulateItems("C");
    EXPECT_THAT(log->Take(),
                ElementsAre("ShowBusy(True)", "SetContainerKey(C, False)", "Count", "Item(0)", "IsValidToUseNode(b)",
                            "Item(0)", "SetListItemDisplay(b)", "SetListItemIcon(b)", "Item(1)",
                            "IsValidToUseNode(x)", "Item(2)", "IsValidToUseNode(a)", "Item(2)",
                            "SetListItemDisplay(a)", "SetListItemIcon(a)", "Click(b)", "GetDefaultSort",
                            "DoListViewSort(Name)", "ShowBusy(False)"));
    EXPECT_THAT(Keys(), ElementsAre("a", "b"));
    EXPECT_EQ(list->CurrentContainerKey(), "C");
    EXPECT_FALSE(EmptyMessageInFront());
}

// The second argument of SetContainerKey tells the two apart: PopulateItems passes False, Refresh
// passes True.
TEST_F(Listview, refresh_fills_the_current_container_again_asking_for_fresh_keys) {
    list->PopulateItems("C");
    log->Clear();
    list->Refresh();
    EXPECT_THAT(log->Calls(), ::testing::Contains("SetContainerKey(C, True)"));
    EXPECT_EQ(Keys().size(), 3u);
}

// Before the first refresh a and c are selected and c is current. The new keys c, a, d bring both
// back, so d stays unselected and the binder hears Click(c), as it hears of the current item after
// a fill. The second set, d and e, holds neither old key, so the choice falls back to d.
TEST_F(Listview, refresh_keeps_the_selection_and_the_current_item_by_key_where_the_keys_came_back) {
    list->PopulateItems("C");
    Control().UserClick(Control().Item(com::Variant("a")));
    Control().UserClick(Control().Item(com::Variant("c")), 1, 2);  // Ctrl: c joins and is current
    provider->children["C"] = {"c", "a", "d"};
    log->Clear();
    list->Refresh();
    EXPECT_THAT(Keys(), ElementsAre("a", "c", "d"));
    EXPECT_TRUE(Control().Item(com::Variant("a"))->Selected());
    EXPECT_FALSE(Control().Item(com::Variant("d"))->Selected());
    EXPECT_EQ(Control().SelectedItem()->Key(), "c");
    EXPECT_THAT(log->Calls(), ::testing::Contains("Click(c)"));
    provider->children["C"] = {"d", "e"};
    list->Refresh();
    EXPECT_EQ(Control().SelectedItem()->Key(), "d") << "none came back: the first one added, as a fill selects";
}

// The message depends on how many keys the provider has, not on how many items the list ends up
// with. EMPTY has no keys and shows it; REFUSED has two keys, both invalid, and leaves the list
// just as empty without the message. The second fill also has to take back the message and the
// accessible description left by the first.
TEST_F(Listview, the_empty_message_shows_for_no_keys_but_not_for_keys_all_refused) {
    provider->children["EMPTY"] = {};
    list->PopulateItems("EMPTY");
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(EmptyMessageInFront());
    EXPECT_EQ(Control().AccessibleDescription(), "No items to show") << "what a screen reader hears";
    provider->children["REFUSED"] = {"p", "q"};
    provider->invalid = {"p", "q"};
    list->PopulateItems("REFUSED");
    EXPECT_TRUE(Keys().empty());
    EXPECT_FALSE(EmptyMessageInFront());
    EXPECT_EQ(Control().AccessibleDescription(), "");
}

TEST_F(Listview, removing_the_last_item_shows_the_message_and_adding_hides_it) {
    list->PopulateItems("C");
    list->Remove("a");
    list->Remove("b");
    EXPECT_FALSE(EmptyMessageInFront());
    list->Remove("c");
    EXPECT_TRUE(EmptyMessageInFront());
    log->Clear();
    // Adding one item logs just the two display calls: no busy state, no validity check, no Click
    // and no sort, unlike a fill.
    list->Add("new");
    EXPECT_THAT(log->Take(), ElementsAre("SetListItemDisplay(new)", "SetListItemIcon(new)"));
    EXPECT_FALSE(EmptyMessageInFront());
    EXPECT_THROW(list->Remove("gone"), com::Error);
}

// keys is the whole order expected after the click. The steps build on each other, since the
// direction depends on the column clicked before.
struct SortStep {
    const char* column;
    std::vector<std::string> keys;
};

TEST_F(Listview, column_clicks_sort_ascending_then_descending_and_another_column_ascending) {
    list->PopulateItems("C");  // by Name, ascending
    // The fill has already sorted by Name ascending, so the first click on Name turns it round.
    // Size starts ascending with b 1, c 2, a 3, and the second click gives a, c, b. Going back to
    // Name starts ascending again: the earlier direction is not remembered once another column was
    // sorted.
    const SortStep steps[] = {
        {"Name", {"c", "b", "a"}},
        {"Name", {"a", "b", "c"}},
        {"Size", {"b", "c", "a"}},
        {"Size", {"a", "c", "b"}},
        {"Name", {"a", "b", "c"}},
    };
    EXPECT_THAT(Keys(), ElementsAre("a", "b", "c"));
    for (const SortStep& step : steps) {
        ClickColumn(step.column);
        EXPECT_EQ(Keys(), step.keys) << "after a click on " << step.column;
    }
}

// D arrives as y, z, x and is shown as z, y, x because Name was last sorted descending. After the
// click on Size the default column is no longer the one sorted last, so filling C starts Name
// ascending.
TEST_F(Listview, a_fill_keeps_the_direction_the_user_chose_for_the_default_column) {
    list->PopulateItems("C");
    ClickColumn("Name");  // descending now
    provider->children["D"] = {"y", "z", "x"};
    list->PopulateItems("D");
    EXPECT_THAT(Keys(), ElementsAre("z", "y", "x"));
    ClickColumn("Size");
    list->PopulateItems("C");
    EXPECT_THAT(Keys(), ElementsAre("a", "b", "c")) << "another column was sorted last: ascending";
}

// The sort object is told the column that is really used, Name, and not the "name" it gave.
TEST_F(Listview, a_default_sort_naming_no_column_sorts_by_the_first) {
    sort->defaultSort = "name";  // keys compare exactly
    list->PopulateItems("C");
    EXPECT_THAT(log->Calls(), ::testing::Contains("DoListViewSort(Name)"));
    EXPECT_THAT(Keys(), ElementsAre("a", "b", "c"));
}

// A non-empty order makes the list rebuild itself from those keys: b is not among them and
// disappears, while extra was not in the list and is added. The log shows what the rebuild costs:
// two display calls for each key, but no provider call, no busy state and no Click.
TEST_F(Listview, a_sort_object_that_answers_keys_decides_the_order_and_the_selection_stays) {
    list->PopulateItems("C");
    Control().Item(com::Variant("c"))->SetSelected(true);
    Control().Item(com::Variant("a"))->SetSelected(false);
    sort->order = {"c", "extra", "a"};
    log->Clear();
    ClickColumn("Size");
    EXPECT_THAT(Keys(), ElementsAre("c", "extra", "a")) << "exactly the sort object's keys, in its order";
    // The control's own sorting has to be off, or it would put the items back into column order
    // and undo the sort object's answer.
    EXPECT_FALSE(Control().Sorted());
    const auto selected = list->SelectedItems();
    ASSERT_EQ(selected->Count(), 1);
    // Positions in the selection count from 1.
    EXPECT_EQ(selected->At(1).item.ToString(), "c");
    EXPECT_THAT(log->Take(), ElementsAre("DoListViewSort(Size)", "SetListItemDisplay(c)", "SetListItemIcon(c)",
                                         "SetListItemDisplay(extra)", "SetListItemIcon(extra)",
                                         "SetListItemDisplay(a)", "SetListItemIcon(a)"));
}

// The current item and the top row are kept by key across the sort object's rebuild and a
// refresh, wherever their keys come back.
TEST_F(Listview, a_sort_object_s_rebuild_and_a_refresh_keep_the_current_item_and_the_top_row) {
    list->PopulateItems("C");
    Control().UserClick(Control().Item(com::Variant("b")));
    Control().UserClick(Control().Item(com::Variant("c")), 1, 2);  // Ctrl: c joins and is current
    Control().SetFirstVisible(Control().Item(com::Variant("b")));
    sort->order = {"c", "a", "b"};
    ClickColumn("Size");
    EXPECT_EQ(Control().SelectedItem()->Key(), "c");
    EXPECT_EQ(Control().FirstVisible()->Key(), "b");
    // With order empty the sort object gives no keys, so the refresh ends in the built-in sort.
    // The keys a, b, d no longer hold c, the current item, and b takes its place as the one
    // remaining selected item. The top row b came back and stays on top.
    sort->order.clear();
    provider->children["C"] = {"a", "b", "d"};
    list->Refresh();
    EXPECT_EQ(Control().SelectedItem()->Key(), "b") << "c is gone: the other selected one";
    EXPECT_EQ(Control().FirstVisible()->Key(), "b");
}

// An error from the sort object stops inside the list: it is shown in the dialog under the sorting
// method's name, and PopulateItems returns normally with the busy state ended.
TEST_F(Listview, a_failing_sort_object_is_reported_and_the_fill_still_succeeds) {
    sort->fail = true;
    EXPECT_NO_THROW(list->PopulateItems("C"));
    EXPECT_THAT(ShownSources(), ElementsAre("QVListview::SetListviewSortMode"));
    EXPECT_EQ(window->busyDepth, 0);
}

// The failure comes at the second key, in the middle of the fill. The provider's error number
// reaches the caller unchanged, but the source is replaced by the list's name. The depth of 0
// shows that ShowBusy(False) is sent on the failing path as well.
TEST_F(Listview, a_failing_fill_ends_the_busy_state_and_passes_the_error_on_as_the_list_s) {
    provider->failOn = "Item(1)";
    try {
        list->PopulateItems("C");
        FAIL() << "the failure was swallowed";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Number(), RecordingProvider::kFailure);
        EXPECT_EQ(error.Source(), "QVListview");
    }
    EXPECT_EQ(window->busyDepth, 0);
}

// The fixture's C holds b, which is marked as a container and has a child of its own. The binder
// is asked on every double click, and its answer False stops the list before it touches the
// provider, so the log ends at DblClick(b). With True the same gesture fills the list with b's
// children.
TEST_F(Listview, a_double_click_opens_a_container_only_when_the_binder_agrees) {
    provider->children["b"] = {"inside"};
    provider->containers = {"b"};
    list->PopulateItems("C");
    action->dblClickAnswer = false;
    log->Clear();
    Control().UserDblClick(Control().Item(com::Variant("b")));
    EXPECT_THAT(log->Take(), ElementsAre("Click(b)", "DblClick(b)"));
    action->dblClickAnswer = true;
    Control().UserDblClick(Control().Item(com::Variant("b")));
    EXPECT_THAT(Keys(), ElementsAre("inside"));
    EXPECT_EQ(list->CurrentContainerKey(), "b");
}

// DblClick raises the bare event, which carries no item, so the list must go by where the last
// click fell. Without that, the current item would be opened although the user pointed at nothing.
TEST_F(Listview, a_double_click_after_a_release_over_empty_space_does_nothing) {
    list->PopulateItems("C");
    Control().UserClickAt(kEmptyX, kEmptyY);
    log->Clear();
    Control().DblClick();
    EXPECT_TRUE(log->Take().empty());
}

// Called directly, PopulateItems passes its error on to the caller. Here the control's event
// starts the fill, so the handler shows the error itself and gives its own name as the source.
TEST_F(Listview, a_double_click_whose_fill_fails_is_reported_under_the_double_click) {
    provider->containers = {"b"};
    list->PopulateItems("C");
    provider->failOn = "SetContainerKey(b, False)";
    Control().UserDblClick(Control().Item(com::Variant("b")));
    EXPECT_THAT(ShownSources(), ElementsAre("QVListview::lvItemNodes_DblClick()"));
    EXPECT_EQ(window->busyDepth, 0);
}

// The first argument tells whether an item was under the pointer. A release over empty space
// passes False but still asks for a menu. The states of the menu's items are set before the menu
// is shown.
TEST_F(Listview, a_right_release_asks_the_context_menu_binder_with_the_cookie) {
    list->PopulateItems("C");
    const auto [x, y] = PointOf("a");
    log->Clear();
    Control().UserMouseUp(2, 0, x, y);
    Control().UserMouseUp(2, 0, kEmptyX, kEmptyY);
    EXPECT_THAT(log->Take(), ElementsAre("SetContextMenuItemsState(True, " + Cookie() + ")",
                                         "ShowContextMenu(True, " + Cookie() + ")",
                                         "SetContextMenuItemsState(False, " + Cookie() + ")",
                                         "ShowContextMenu(False, " + Cookie() + ")"));
}

TEST_F(Listview, drags_start_once_and_drops_name_the_item_or_the_current_container) {
    list->PopulateItems("C");
    const auto [ax, ay] = PointOf("a");
    const auto [bx, by] = PointOf("b");
    log->Clear();
    // Two moves that must not start a drag: buttons 1 and 2 held together (3), and button 1 alone
    // with no item under the pointer.
    Control().UserMouseMove(3, 0, ax, ay);
    Control().UserMouseMove(1, 0, kEmptyX, kEmptyY);
    EXPECT_TRUE(log->Take().empty());
    Control().UserMouseMove(1, 0, ax, ay);
    // Over empty space the target falls back to the container being shown, so the binder gets C.
    // The drop on b names b, and the second drag below ends on empty space and names C again.
    Control().UserDragOver(kEmptyX, kEmptyY);
    Control().UserDragDrop(bx, by);
    EXPECT_THAT(log->Take(), ElementsAre("OLEStartDrag", "OLEDragOver(C, False)", "OLEGiveFeedback", "OLEDragDrop(b)",
                                         "OLECompleteDrag(1)"));
    // A finished drop leaves the list ready for a new drag, which is why OLEStartDrag appears
    // again.
    Control().UserMouseMove(1, 0, ax, ay);
    Control().UserDragDrop(kEmptyX, kEmptyY);
    EXPECT_THAT(log->Take(), ElementsAre("OLEStartDrag", "OLEDragDrop(C)", "OLECompleteDrag(1)"));
}

// Two presses of 65, the letter A, lead to one Click(a) and one HandleKeyPress: the key binder is
// set between them, and a is the item the letter leads to.
TEST_F(Listview, item_clicks_label_edits_and_keys_reach_the_binders) {
    list->PopulateItems("C");
    action->cancelLabelEdit = -1;
    log->Clear();
    Control().UserClick(Control().Item(com::Variant("c")));
    EXPECT_FALSE(Control().UserEditLabel(Control().Item(com::Variant("c")), "renamed")) << "the binder cancelled";
    Control().UserKeyPress(65);  // no key binder yet: nothing
    auto keys = com::Make<RecordingKeyPress>(log);
    list->SetKeyBinding(keys);
    Control().UserKeyPress(65);
    EXPECT_THAT(log->Take(), ElementsAre("Click(c)", "BeforeLabelEdit(c, 0)", "Click(a)", "HandleKeyPress(65, " + Cookie() + ")"))
        << "typing moves to the item starting with the letter, as a click there would";
}

// Both keys arrive as key-down events and are translated: Delete becomes character 127 for the key
// binder, and Shift+F10 takes the same two calls as a right release. True is passed because the
// fill left a current item.
TEST_F(Listview, delete_reaches_the_key_binder_as_the_del_character_and_the_menu_key_the_menu_binder) {
    list->PopulateItems("C");
    list->SetKeyBinding(com::Make<RecordingKeyPress>(log));
    log->Clear();
    Control().UserKeyDown(controls::key::Delete);
    Control().UserKeyDown(controls::key::F10, controls::key::ShiftMask);
    EXPECT_THAT(log->Take(), ElementsAre("HandleKeyPress(127, " + Cookie() + ")", "SetContextMenuItemsState(True, " + Cookie() + ")",
                                         "ShowContextMenu(True, " + Cookie() + ")"));
}

// The columns have colours of their own, so painting the item alone would leave its other cells in
// the normal colour. Both are checked in each direction.
TEST_F(Listview, ghosting_paints_the_item_and_its_columns_grey_and_unghosting_undoes_it) {
    list->PopulateItems("C");
    list->Ghost("a");
    const auto item = Control().Item(com::Variant("a"));
    EXPECT_TRUE(item->Ghosted());
    EXPECT_EQ(item->ForeColor(), controls::syscolor::GrayText);
    EXPECT_EQ(item->SubItemAt(com::Variant(1))->ForeColor(), controls::syscolor::GrayText);
    list->UnGhost("a");
    EXPECT_FALSE(item->Ghosted());
    EXPECT_EQ(item->SubItemAt(com::Variant(1))->ForeColor(), controls::syscolor::WindowText);
}

TEST_F(Listview, selection_members_work_on_the_list_order) {
    list->PopulateItems("C");
    // A fill selects the first item it adds, so the selection is emptied before counting from 0.
    for (const auto& item : Control().Items()) item->SetSelected(false);
    EXPECT_EQ(list->SelectedItems()->Count(), 0);
    list->SelectAll();
    const auto selected = list->SelectedItems();
    ASSERT_EQ(selected->Count(), 3);
    // A number looks up by position, starting at 1, and a string by key. Position 1 is a, the
    // first in the sorted list, although the provider delivered b first.
    EXPECT_EQ(selected->Item(com::Variant(1)).ToString(), "a");
    EXPECT_EQ(selected->Item(com::Variant("c")).ToString(), "c");
    list->DropHighLight("b");
    EXPECT_EQ(Control().DropHighlight()->Key(), "b");
}

// The refusal is a shown report and not a thrown error, so Init returns normally. The empty log
// shows that the check comes before any call to the display object.
TEST_F(Listview, a_second_init_is_refused_with_one_report_and_changes_nothing) {
    log->Clear();
    list->Init(session, server, com::Make<FakeMainWindow>(log), false);
    ASSERT_EQ(ShownErrors().size(), 1u);
    EXPECT_EQ(ShownErrors()[0].Source(), "QVListview::Init()");
    EXPECT_EQ(ShownErrors()[0].Error(), "ERROR: Init called without UnInit.") << "the report says what went wrong";
    EXPECT_TRUE(log->Take().empty()) << "neither the images nor the columns were asked for again";
}

// UnInit empties the list and its images and detaches the icon list from the control. The second
// cycle therefore sets its binders again before Init, and the "page" icon on a proves that the
// images were loaded and attached once more.
TEST_F(Listview, uninit_releases_everything_and_a_second_cycle_shows_icons_again) {
    list->PopulateItems("C");
    list->UnInit();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(Control().SmallIcons());
    EXPECT_EQ(list->imgIcons()->Count(), 0);
    list->SetListviewDisplay(display);
    list->SetListViewSort(sort);
    list->SetPopulate(provider);
    list->SetBindWidgetAction(action);
    list->Init(session, server, window, false);
    list->PopulateItems("C");
    EXPECT_EQ(Control().Item(com::Variant("a"))->SmallIcon().ToString(), "page");
    EXPECT_TRUE(ShownErrors().empty());
}

// Most objects are made right in the argument lists and have no local variable, so one that is
// still alive after the block must be held by something that was not released, such as two objects
// holding each other. CreatePersistObject is called so that what it makes is counted too.
TEST(ListviewRelease, every_object_is_released_after_uninit_and_release) {
    // Taken before anything is made. The comparison is with this count and not with zero, because
    // objects from elsewhere in the test program may still be alive.
    const int64_t before = com::Unknown::LiveObjects();
    {
        Log log = std::make_shared<CallLog>();
        auto list = com::Make<Panelkit::QVListview>();
        auto provider = com::Make<RecordingProvider>(log);
        provider->children["C"] = {"a", "b"};
        list->SetListviewDisplay(com::Make<RecordingListDisplay>(log));
        list->SetListViewSort(com::Make<RecordingSort>(log));
        list->SetPopulate(provider);
        list->SetBindWidgetAction(com::Make<RecordingAction>(log));
        list->SetContextMenu(com::Make<RecordingContextMenu>(log));
        list->SetOLEDragDrop(com::Make<RecordingDragDrop>(log));
        list->SetKeyBinding(com::Make<RecordingKeyPress>(log));
        list->Init(com::Make<FakeSession>(), com::Make<FakeServer>(log), com::Make<FakeMainWindow>(log), false);
        list->CreatePersistObject("frm", "lv", 1, 2, 3, 4, com::Make<FakeSession>(), com::Make<FakeMainWindow>(log));
        list->PopulateItems("C");
        list->UnInit();
    }
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
}

// Init has already loaded two images, one under "page". Adding another picture under that key
// changes neither the count nor the stored picture, and it is not reported as an error.
TEST_F(Listview, add_new_icon_ignores_a_key_already_in_the_image_list) {
    list->AddNewIconToImagList(0, "page", controls::Picture::Stock("Other"));
    EXPECT_EQ(list->imgIcons()->Count(), 2);
    EXPECT_EQ(list->imgIcons()->Item(com::Variant("page"))->Picture()->StockName(), "Document");
    EXPECT_TRUE(ShownErrors().empty());
}

// The setters are checked without a fill: view, order and switch can be set on an empty list.
TEST_F(Listview, views_and_the_sort_switch_are_the_list_control_s) {
    list->ShowFullDetail();
    EXPECT_EQ(Control().View(), controls::ListViewStyle::Report);
    list->ShowShortDetail();
    EXPECT_EQ(Control().View(), controls::ListViewStyle::List);
    list->SetSortOrder(1);
    list->SetSorted(true);
    EXPECT_EQ(list->SortOrder(), 1);
    EXPECT_TRUE(list->Sorted());
}

}  // namespace
