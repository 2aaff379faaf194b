// The list view driven through real Qt widgets, in its four views: clicks, double clicks, key
// presses, column clicks and renames reach the control as the headless tests send them.
#include "QtTestApp.h"

#include "qt/ListViewWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using controls::ListItem;
using controls::ListView;
using controls::ListViewStyle;

namespace {

// Gives "-" where no item lies under the point, so a click that misses shows in the log instead of
// dereferencing null.
std::string KeyAt(const ListView& list, float x, float y) {
    const com::Ptr<ListItem> item = list.HitTest(x, y);
    return item ? item->Key() : "-";
}

// Writes the control's events as text in the order they arrive, so a run through the widget can be
// compared with a headless one. Its handlers refer to this object and to the list, so both must
// stay in place while connected.
struct EventLog {
    explicit EventLog(ListView& list) {
        // Builds one handler per event name. A plain left press on item "b" is logged as
        // "MouseDown 1 0 b": button, shift state, key. The name is kept as a bare pointer, so pass
        // a string literal.
        const auto mouse = [this, &list](const char* name) {
            return [this, &list, name](int16_t button, int16_t shift, float x, float y) {
                events.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                                 KeyAt(list, x, y));
            };
        };
        connections.Add(list.MouseDown, mouse("MouseDown"));
        connections.Add(list.MouseUp, mouse("MouseUp"));
        connections.Add(list.ItemClick, [this](const com::Ptr<ListItem>& item) { events.push_back("ItemClick " + item->Key()); });
        connections.Add(list.DblClick, [this] { events.push_back("DblClick"); });
        connections.Add(list.ColumnClick, [this](const com::Ptr<controls::ColumnHeader>& column) {
            events.push_back("ColumnClick " + column->Key());
        });
        connections.Add(list.KeyPress, [this](int16_t& key) { events.push_back("KeyPress " + std::to_string(key)); });
        connections.Add(list.BeforeLabelEdit, [this](bool&) { events.push_back("BeforeLabelEdit"); });
        // Accepts any new label except "refused", which lets a single test go through both
        // outcomes of a rename.
        connections.Add(list.AfterLabelEdit, [this](bool& cancel, std::string& text) {
            events.push_back("AfterLabelEdit " + text);
            cancel = text == "refused";
        });
    }
    std::vector<std::string> events;
    controls::Connections connections;
};

// The list that shown and headless tests share, so that differences in their logs come from the
// way input arrived. log is built from *list and must stay declared after it.
struct Scene {
    explicit Scene(ListViewStyle view = ListViewStyle::Report) {
        // At 15 twips to the pixel this is 400 x 200 pixels, the size ShownScene gives its widget.
        list->Move(0, 0, 6000, 3000);
        list->SetView(view);
        auto icons = com::Make<controls::ImageList>();
        icons->Add(std::nullopt, "page", controls::Picture::Stock("Document"));
        list->SetIcons(icons);
        list->SetSmallIcons(icons);
        list->AddColumn(std::nullopt, "name", "Name", 2400.0f);
        list->AddColumn(std::nullopt, "type", "Type", 1500.0f);
        // The first row spells out the tuple type, from which the element type of the whole range
        // is deduced. Sub-item 1 fills the second column, "type".
        for (const auto& [key, text, type] : {std::tuple{"a", "Alpha", "Page"}, {"b", "Beta", "Folder"}, {"c", "Gamma", "Page"}})
            list->Add(std::nullopt, key, text, "page", "page")->SetSubItem(1, type);
    }
    com::Ptr<ListItem> Item(const char* key) const { return list->Item(com::Variant(key)); }

    com::Ptr<ListView> list = com::Make<ListView>();
    EventLog log{*list};
};

// Adds a real widget to the same scene. The base is complete before the widget is built on its
// list. The log is cleared once showing has settled, so tests see only the events they cause
// themselves.
struct ShownScene : Scene {
    explicit ShownScene(ListViewStyle view = ListViewStyle::Report) : Scene(view), widget(list) {
        widget.resize(400, 200);
        qt_test::ShowAndWait(widget);
        qt_test::Settle();
        log.events.clear();
    }
    QPoint Center(const char* key) { return widget.RectOf(*Item(key)).center(); }
    QWidget* Viewport() { return widget.CurrentView()->viewport(); }
    // Settles first, because the view may follow the control through the event loop. The keys are
    // sorted so that comparisons do not depend on row order.
    std::vector<std::string> SelectedKeys() {
        qt_test::Settle();
        std::vector<std::string> keys;
        // selectedRows yields one index per selected row, so a report row with two columns is not
        // counted twice.
        for (const QModelIndex& index : widget.CurrentView()->selectionModel()->selectedRows())
            keys.push_back(widget.Model().ItemOf(index)->Key());
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    qtfront::ListViewWidget widget;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST(ListViewWidget, clicks_reach_the_control_as_headless_clicks_in_every_view) {
    for (ListViewStyle view : {ListViewStyle::Report, ListViewStyle::Icon, ListViewStyle::SmallIcon, ListViewStyle::List}) {
        SCOPED_TRACE(static_cast<int>(view));
        ShownScene shown(view);
        QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Center("b"));
        QTest::mouseClick(shown.Viewport(), Qt::LeftButton, Qt::ControlModifier, shown.Center("c"));
        Scene headless(view);
        headless.list->UserClick(headless.Item("b"));
        // Button 1 with shift state 2 is the headless form of the left click with Ctrl above.
        headless.list->UserClick(headless.Item("c"), 1, 2);
        EXPECT_EQ(shown.log.events, headless.log.events);
        EXPECT_EQ(shown.log.events.front(), "MouseDown 1 0 b");
        EXPECT_EQ(shown.SelectedKeys(), (Texts{"b", "c"}));
    }
}

TEST(ListViewWidget, double_click_reaches_the_control_as_the_headless_double_click) {
    ShownScene shown;
    qt_test::DoubleClick(shown.Viewport(), shown.Center("a"));
    Scene headless;
    headless.list->UserDblClick(headless.Item("a"));
    EXPECT_EQ(shown.log.events, headless.log.events);
    // DblClick has to be the last entry: no event may follow it, although the gesture goes on to a
    // second release.
    EXPECT_EQ(shown.log.events.back(), "DblClick");
}

TEST(ListViewWidget, report_view_shows_columns_sub_items_and_the_sort) {
    ShownScene shown;
    shown.list->SetSorted(true);
    // Sorting is by the second column, descending, so "Page" comes before "Folder". Alpha and
    // Gamma tie on "Page" and are expected in the order they were added, which gives Alpha, Gamma,
    // Beta.
    shown.list->SetSortKey(1);
    shown.list->SetSortOrder(1);
    shown.list->Column(com::Variant("type"))->SetText("Kind");
    qt_test::Settle();
    QTreeView* report = shown.widget.ReportView();
    EXPECT_EQ(shown.widget.CurrentView(), report);
    EXPECT_EQ(shown.widget.Model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Kind");
    EXPECT_EQ(report->header()->sectionSize(0), 160);  // 2400 twips
    EXPECT_EQ(report->header()->sortIndicatorSection(), 1);
    EXPECT_EQ(report->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << shown.widget.Model().index(row, 0).data().toString() + "/" + shown.widget.Model().index(row, 1).data().toString();
    EXPECT_EQ(rows, (QStringList{"Alpha/Page", "Gamma/Page", "Beta/Folder"}));
}

TEST(ListViewWidget, column_click_and_key_press_reach_the_control) {
    ShownScene shown;
    QHeaderView* header = shown.widget.ReportView()->header();
    // The section's position is taken in viewport coordinates, which are also the ones the click
    // needs. The point lies five pixels inside the "type" column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QTest::keyClick(shown.widget.ReportView(), Qt::Key_X);
    // The X key without Shift arrives as the character "x", code 120. The header click must leave
    // no MouseDown or ItemClick in the log.
    EXPECT_EQ(shown.log.events, (Texts{"ColumnClick type", "KeyPress 120"}));
}

TEST(ListViewWidget, rename_in_place_goes_through_the_label_edit_events) {
    ShownScene shown;
    // F2 edits the view's current item, so the click makes "b" current first. Its own events are
    // then cleared from the log.
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Center("b"));
    qt_test::Settle();
    shown.log.events.clear();
    // The first text is accepted, the second is turned down by the log's AfterLabelEdit handler.
    // Both the control and the model must therefore still say "Bravo" at the end.
    for (const char* text : {"Bravo", "refused"}) {
        QTest::keyClick(shown.widget.ReportView(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the closing editor finish before the next F2 opens another.
        qt_test::Settle();
    }
    EXPECT_EQ(shown.log.events, (Texts{"BeforeLabelEdit", "AfterLabelEdit Bravo", "BeforeLabelEdit", "AfterLabelEdit refused"}));
    EXPECT_EQ(shown.Item("b")->Text(), "Bravo");
    EXPECT_EQ(shown.widget.Model().IndexOf(shown.Item("b").Get()).data().toString(), "Bravo");
}

TEST(ListViewWidget, a_rename_refused_at_its_start_opens_no_editor_and_escape_renames_nothing) {
    ShownScene shown;
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Center("b"));
    qt_test::Settle();
    controls::Connections refuse;
    // Held in its own Connections, so that DisconnectAll below takes away this refusal and leaves
    // the log's handlers connected.
    refuse.Add(shown.list->BeforeLabelEdit, [](bool& cancel) { cancel = true; });
    shown.log.events.clear();
    QTest::keyClick(shown.widget.ReportView(), Qt::Key_F2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no editor before anything is typed";
    refuse.DisconnectAll();
    QTest::keyClick(shown.widget.ReportView(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("Abandoned");
    QTest::keyClick(editor, Qt::Key_Escape);
    qt_test::Settle();
    // One entry comes from the refused start and one from the edit ended by Escape. An
    // AfterLabelEdit here would mean that abandoned text had been offered to the control.
    EXPECT_EQ(shown.log.events, (Texts{"BeforeLabelEdit", "BeforeLabelEdit"}));
    EXPECT_EQ(shown.Item("b")->Text(), "Beta");
}

TEST(ListViewWidget, keyboard_selection_goes_back_to_the_control) {
    ShownScene shown;
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Center("a"));
    QTest::keyClick(shown.widget.ReportView(), Qt::Key_Down);
    // Asks the control and not the widget: the Down key moves the selection in Qt's view, and the
    // list has to learn of it.
    EXPECT_EQ(shown.list->SelectedItem()->Key(), "b");
    EXPECT_FALSE(shown.Item("a")->Selected());
}

TEST(ListViewWidget, selection_follows_items_when_the_sort_moves_them) {
    ShownScene shown;
    shown.Item("c")->SetSelected(true);
    // Cleared explicitly, so that "c" is the sole selected item whatever was selected at the
    // start.
    shown.Item("a")->SetSelected(false);
    shown.list->SetSorted(true);
    shown.list->SetSortOrder(1);  // Gamma, Beta, Alpha
    qt_test::Settle();
    shown.widget.Model().Flush();
    EXPECT_EQ(shown.widget.Model().index(0, 0).data().toString(), "Gamma");
    EXPECT_EQ(shown.SelectedKeys(), (Texts{"c"}));
    shown.list->Add(std::nullopt, "d", "Delta");
    shown.list->Remove(com::Variant("b"));
    // Brings the model up to date at once, without waiting for the event loop. Descending order
    // now gives Gamma, Delta, Alpha, so Delta is expected in row 1.
    shown.widget.Model().Flush();
    EXPECT_EQ(shown.widget.Model().rowCount(), 3);
    EXPECT_EQ(shown.widget.Model().index(1, 0).data().toString(), "Delta");
    EXPECT_EQ(shown.SelectedKeys(), (Texts{"c"}));
}

TEST(ListViewWidget, switching_the_view_switches_the_widget) {
    ShownScene shown;
    shown.list->SetView(ListViewStyle::Icon);
    // There is no Settle in this test, so the switch must be complete when SetView returns. Icon
    // and List share one QListView, which changes its mode and flow.
    EXPECT_EQ(shown.widget.CurrentView(), shown.widget.IconView());
    EXPECT_EQ(shown.widget.IconView()->viewMode(), QListView::IconMode);
    shown.list->SetView(ListViewStyle::List);
    EXPECT_EQ(shown.widget.IconView()->viewMode(), QListView::ListMode);
    EXPECT_EQ(shown.widget.IconView()->flow(), QListView::TopToBottom);
}

// The control's top row is the view's: the view scrolls to it, keeps it there when the sort moves
// it or rows before it go, and tells the control where the person scrolled to.
TEST(ListViewWidget, the_top_row_is_the_control_s_first_visible_item_both_ways) {
    ShownScene shown;
    // Sixty nodes are far more than the widget's height can show, so there is room to scroll.
    // Two-digit numbers make text order the same as number order.
    for (int i = 10; i < 70; ++i) shown.list->Add(std::nullopt, "n" + std::to_string(i), "Node " + std::to_string(i));
    QTreeView* report = shown.widget.ReportView();
    // Reads the item at the viewport's top left corner after settling. It expects a row there, as
    // ItemOf's result is used without a check.
    const auto shownOnTop = [&] {
        qt_test::Settle();
        return shown.widget.Model().ItemOf(report->indexAt(QPoint(1, 1)))->Key();
    };
    shown.list->SetFirstVisible(shown.list->Find("n30"));
    EXPECT_EQ(shownOnTop(), "n30");
    shown.list->SetSortOrder(1);
    // Descending order puts Node 69 first and the three letters' items last, so n30 moves from row
    // 23 to row 39. The view has to scroll along with it.
    shown.list->SetSorted(true);
    EXPECT_EQ(shownOnTop(), "n30") << "the sort moved it";
    shown.list->Remove(com::Variant("n69"));  // before it now
    EXPECT_EQ(shownOnTop(), "n30");
    QScrollBar* bar = report->verticalScrollBar();
    // The bar counts pixels here, so five rows are five row heights. In descending order, five
    // rows below n30 is n25.
    bar->setValue(bar->value() + 5 * report->visualRect(report->indexAt(QPoint(1, 1))).height());
    EXPECT_EQ(shownOnTop(), "n25");
    EXPECT_EQ(shown.list->FirstVisible()->Key(), "n25") << "where the person scrolled to";
}
