/*
 * Checks a list control's sorting, keyed lookup, selection, label editing, type-ahead and top row
 * through the calls a program makes and the User... methods that stand for mouse and keyboard.
 * Every test starts from the same four rows, and most compare short strings made by joining
 * one-letter keys in the order shown. Later steps in a test build on the state left by earlier
 * ones, so their order matters.
 */
#include "controls/KeyCodes.h"
#include "controls/ListView.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using controls::ListItem;
using controls::ListView;
using controls_test::ExpectError;

namespace {

// Supplies a list with rows a, b, c and d. The data holds deliberate ties: "Alpha" and "alpha"
// differ only in case, and c and d share the kind "y", so a sort that is not stable shows up in
// the key order.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The columns come before the rows, because a sub item beyond the existing columns is
        // refused.
        for (const char* column : {"Name", "Size", "Kind"}) list->AddColumn(std::nullopt, column, column, std::nullopt);
        Row("a", "beta", "10", "x");
        Row("b", "Alpha", "3", "z");
        Row("c", "gamma", "2", "y");
        Row("d", "alpha", "1", "y");
    }
    // The item's text fills column 0; sub items 1 and 2 fill Size and Kind.
    void Row(const std::string& key, const std::string& text, const std::string& size, const std::string& kind) {
        const com::Ptr<ListItem> item = list->Add(std::nullopt, key, text);
        item->SetSubItem(1, size);
        item->SetSubItem(2, kind);
    }
    // Joins the keys in the order shown, which is readable only because each key is one letter.
    std::string Keys() const {
        std::string out;
        for (const auto& item : list->Items()) out += item->Key();
        return out;
    }
    com::Ptr<ListView> list = com::Make<ListView>();
};

}  // namespace

// Each sort is stable over the order shown before it.
TEST_F(ListViewTest, built_in_sort_orders_by_text_or_sub_item_ascending_and_descending) {
    struct Case {
        int16_t column;
        int16_t order;
        const char* keys;
    };
    // Each expected order starts from the one before. Column 0 ascending gives "bdac"; descending
    // then gives "cabd", with b still ahead of its equal d. Size is compared as text, so "1",
    // "10", "2", "3" gives "dacb". In the Kind sorts the tied d and c keep that order.
    for (const Case& c : {Case{0, 0, "bdac"}, Case{0, 1, "cabd"}, Case{1, 0, "dacb"}, Case{2, 0, "adcb"},
                          Case{2, 1, "bdca"}}) {
        list->SetSortKey(c.column);
        list->SetSortOrder(c.order);
        list->SetSorted(true);
        EXPECT_EQ(Keys(), c.keys) << "column " << c.column << " order " << c.order;
    }
    // Changing a value in the sorted column moves the row at once: the kinds are now z, y, x, a
    // for b, c, a, d.
    list->Item("d")->SetSubItem(2, "a");  // still sorted by Kind, descending
    EXPECT_EQ(Keys(), "bcad");
    // The new row has no kind until SetSubItem gives it "m", which places it between x and a.
    list->Add(std::nullopt, "e", "zzz")->SetSubItem(2, "m");
    EXPECT_EQ(Keys(), "bcaed");
    // Index counts from 1 and follows the order shown, so the fourth row has 4.
    EXPECT_EQ(list->Item("e")->Index(), 4);
}

TEST_F(ListViewTest, keys_are_unique_and_missing_ones_fail_with_35601) {
    // Keys are compared without regard to case, so "A" clashes with "a".
    ExpectError(35602, [&] { list->Add(std::nullopt, "A", "dup"); });
    ExpectError(35601, [&] { list->Item("zz"); });
    // A number is a position, not a key, and there are only four rows.
    ExpectError(35601, [&] { list->Remove(com::Variant(int32_t{9})); });
    ExpectError(380, [&] { list->Item("a")->SetSubItem(3, "beyond the columns"); });
    // None of the failed calls may have added or removed a row.
    EXPECT_EQ(list->Count(), 4);
}

TEST_F(ListViewTest, first_item_of_an_empty_list_becomes_the_selected_item) {
    // SetUp added a first, to an empty list, and later rows did not take the selection over.
    EXPECT_EQ(list->SelectedItem()->Key(), "a");
    list->Clear();
    EXPECT_FALSE(list->SelectedItem());
    list->Add(std::nullopt, "n", "new");
    EXPECT_EQ(list->SelectedItem()->Key(), "n");
}

TEST_F(ListViewTest, clicks_select_and_raise_item_click_and_hit_test_skips_the_header_in_report_view) {
    list->SetView(controls::ListViewStyle::Report);
    EXPECT_FALSE(list->HitTest(100, 100));            // the header row
    EXPECT_EQ(list->HitTest(100, 300)->Key(), "a");
    // This y is 1530, below the last of the four rows.
    EXPECT_FALSE(list->HitTest(100, 255 * 6));
    std::vector<std::string> clicked;
    list->ItemClick.Connect([&](com::Ptr<ListItem> item) { clicked.push_back(item->Key()); });
    list->UserClick(list->Item("c"));
    list->UserClick(list->Item("d"), 1, 2);  // Ctrl adds to the selection
    EXPECT_EQ(clicked, (std::vector<std::string>{"c", "d"}));
    // Row a was selected from the start; the plain click on c cleared it, while the Ctrl click on
    // d left c selected.
    EXPECT_FALSE(list->Item("a")->Selected());
    EXPECT_TRUE(list->Item("c")->Selected());
    EXPECT_EQ(list->SelectedItem()->Key(), "d");
}

TEST_F(ListViewTest, label_edit_can_be_cancelled_before_or_after) {
    bool cancelAfter = true;
    // The handler may change the text as well as refuse it. It appends "!" both times, but the
    // item takes the result only when the edit is not cancelled.
    list->AfterLabelEdit.Connect([&](bool& cancel, std::string& text) {
        cancel = cancelAfter;
        text += "!";
    });
    EXPECT_FALSE(list->UserEditLabel(list->Item("a"), "renamed"));
    EXPECT_EQ(list->Item("a")->Text(), "beta");
    cancelAfter = false;
    EXPECT_TRUE(list->UserEditLabel(list->Item("a"), "renamed"));
    EXPECT_EQ(list->Item("a")->Text(), "renamed!");
}

TEST_F(ListViewTest, a_label_edit_is_refused_before_typing_and_an_abandoned_one_raises_no_after_event) {
    std::vector<std::string> events;
    bool refuse = true;
    list->BeforeLabelEdit.Connect([&](bool& cancel) {
        events.push_back("before");
        cancel = refuse;
    });
    list->AfterLabelEdit.Connect([&](bool&, std::string& text) { events.push_back("after " + text); });
    EXPECT_FALSE(list->UserBeginLabelEdit(list->Item("a")));
    // The refused start left no edit open, so this text is dropped and no after event is raised.
    EXPECT_FALSE(list->UserEndLabelEdit("typed anyway")) << "nothing is being edited";
    refuse = false;
    EXPECT_TRUE(list->UserBeginLabelEdit(list->Item("a")));
    list->UserCancelLabelEdit();
    EXPECT_FALSE(list->UserEndLabelEdit("too late"));
    // One "before" for each attempt to begin. Neither the refused edit nor the abandoned one
    // reaches "after".
    EXPECT_EQ(events, (std::vector<std::string>{"before", "before"}));
    EXPECT_EQ(list->Item("a")->Text(), "beta");
}

TEST_F(ListViewTest, views_hear_of_each_change_to_the_sort_the_headers_show) {
    int changes = 0;
    list->ColumnsChanged.Connect([&] { ++changes; });
    list->SetSorted(true);
    list->SetSortKey(1);
    list->SetSortOrder(1);
    list->SetSortOrder(1);  // no change
    list->SetSorted(false);
    // Sorted on, key 1, order 1 and sorted off make four; setting order 1 again is not counted.
    EXPECT_EQ(changes, 4);
}

TEST_F(ListViewTest, sub_items_keep_their_own_colours) {
    const com::Ptr<ListItem> item = list->Item("a");
    item->SubItemAt(com::Variant(int32_t{1}))->SetForeColor(controls::syscolor::GrayText);
    // Looked up afresh, to show that the colour is kept in the list item and not just in the first
    // pointer.
    EXPECT_EQ(item->SubItemAt(com::Variant(int32_t{1}))->ForeColor(), controls::syscolor::GrayText);
    EXPECT_EQ(item->ForeColor(), controls::syscolor::WindowText);
    // The same sub item read by property name; index 1 is Size.
    EXPECT_EQ(com::GetProperty(item, "SubItems", {int32_t{1}}).ToString(), "10");
}

namespace {
namespace key = controls::key;

// Like Keys, but for selected rows only. The result follows the order shown, not the order of
// selection.
std::string SelectedKeys(const ListView& list) {
    std::string out;
    for (const auto& item : list.Items())
        if (item->Selected()) out += item->Key();
    return out;
}
}  // namespace

// Rows a, b, c, d in that order; the first item is selected as it was added.
TEST_F(ListViewTest, keys_move_the_current_item_shift_selects_a_range_and_ctrl_moves_without_selecting) {
    std::vector<std::string> clicks;
    list->ItemClick.Connect([&](com::Ptr<ListItem> item) { clicks.push_back(item->Key()); });
    // Two rows high, so that a page is two rows and PageDown goes from a to c.
    list->Move(0, 0, 3000, 2 * list->RowHeight());
    // One key press and the state expected after it. Each step starts from where the one before
    // ended.
    struct Step {
        int16_t code;
        int16_t shift;
        const char* current;
        const char* selected;
    };
    // SelectedItem is the current item while it is selected.
    const Step steps[]{
        {key::Down, 0, "b", "b"},          {key::Down, key::ShiftMask, "c", "bc"}, {key::End, key::ShiftMask, "d", "bcd"},
        {key::Home, 0, "a", "a"},          {key::PageDown, 0, "c", "c"},          {key::Up, key::CtrlMask, "", "c"},
        {key::Space, key::CtrlMask, "b", "bc"}, {key::Up, 0, "a", "a"},        {key::Up, 0, "a", "a"},
    };
    for (const Step& step : steps) {
        list->UserKeyDown(step.code, step.shift);
        SCOPED_TRACE(step.selected);
        // After Ctrl+Up the current row is b but only c is selected, so SelectedItem is empty and
        // must be tested before its key is read.
        EXPECT_EQ(list->SelectedItem() ? list->SelectedItem()->Key() : "", step.current);
        EXPECT_EQ(SelectedKeys(*list), step.selected);
    }
    // Ctrl+Up and Ctrl+Space raise no click, nor does the last Up, which is already on the first
    // row.
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "c", "d", "a", "c", "a"}));
    // The plain click sets the start of the range that the Shift click then extends to d.
    list->UserClick(list->Item("b"));
    list->UserClick(list->Item("d"), 1, key::ShiftMask);
    EXPECT_EQ(SelectedKeys(*list), "bcd") << "Shift and a click select the range too";
}

TEST_F(ListViewTest, return_is_a_double_click_and_the_menu_keys_ask_for_the_current_item_s_menu) {
    std::vector<std::string> events;
    list->DblClick.Connect([&] { events.push_back("DblClick"); });
    // On an empty list the event comes with a null item, recorded as "-".
    list->ContextMenuKey.Connect([&](com::Ptr<ListItem> item) { events.push_back("menu " + (item ? item->Key() : "-")); });
    list->UserKeyDown(key::Return);
    list->UserKeyDown(key::Apps);
    list->UserKeyDown(key::F10, key::ShiftMask);
    list->Clear();
    list->UserKeyDown(key::Apps);
    list->UserKeyDown(key::Down);  // nothing to move to
    EXPECT_EQ(events, (std::vector<std::string>{"DblClick", "menu a", "menu a", "menu -"}));
}

TEST_F(ListViewTest, typing_ahead_follows_the_order_shown) {
    std::chrono::steady_clock::time_point now{};
    // A clock held by the test. The first two keys come at the same instant, and the repeated
    // letter steps from b to the next match d instead of looking for "aa". After five seconds G
    // starts a new search.
    list->SetTypeAheadClock([&] { return now; });
    list->SetSorted(true);  // Alpha (b), alpha (d), beta (a, selected), gamma (c)
    list->UserKeyPress('A');
    EXPECT_EQ(list->SelectedItem()->Key(), "b");
    list->UserKeyPress('a');
    EXPECT_EQ(list->SelectedItem()->Key(), "d");
    now += std::chrono::seconds(5);
    list->UserKeyPress('G');
    EXPECT_EQ(SelectedKeys(*list), "c");
}

// The top row follows its item through a sort; a removed one hands it to the item shown after it,
// or before it at the end.
TEST_F(ListViewTest, the_top_row_stays_on_its_item_through_sorts_and_removals) {
    EXPECT_EQ(list->FirstVisible()->Key(), "a") << "none set: the first item";
    list->SetFirstVisible(list->Item(com::Variant("c")));
    list->SetSorted(true);  // b d a c
    EXPECT_EQ(list->FirstVisible()->Key(), "c");
    list->SetFirstVisible(list->Item(com::Variant("d")));
    // The order is b, d, a, c, so a takes the place of d.
    list->Remove(com::Variant("d"));
    EXPECT_EQ(list->FirstVisible()->Key(), "a") << "shown after it";
    list->SetFirstVisible(list->Item(com::Variant("c")));
    // The order is now b, a, c. Nothing follows c, so the row before it becomes the top one.
    list->Remove(com::Variant("c"));
    EXPECT_EQ(list->FirstVisible()->Key(), "a") << "the last one: shown before it";
    list->Clear();
    EXPECT_FALSE(list->FirstVisible());
}
