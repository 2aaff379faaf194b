// The tree view driven through real Qt widgets: every click, expansion, double click and drag
// must reach the control as the same user events the headless tests send.
#include "QtTestApp.h"

#include "qt/TreeViewWidget.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using controls::Node;
using controls::TreeView;

namespace {

// Relation given to TreeView::Add: the new node goes under the node passed first.
constexpr int16_t kChild = 4;

// A miss gives "-", which keeps empty space apart from the placeholder node, whose key is the
// empty string.
std::string KeyAt(const TreeView& tree, float x, float y) {
    const com::Ptr<Node> node = tree.HitTest(x, y);
    return node ? node->Key() : "-";
}

// What the control raised, with the node each position hits (pixels and twips differ between the
// two ways of driving it; the node under the pointer must not).
struct EventLog {
    // The handlers keep this and a reference to the tree, so a log must stay where it was built
    // and must not be used by the tree's events after it is gone.
    explicit EventLog(TreeView& tree) {
        // Makes one recorder for each mouse event, since the three differ only in name. The inner
        // lambda copies the name and reads the hit node at the moment of the event.
        const auto mouse = [this, &tree](const char* name) {
            return [this, &tree, name](int16_t button, int16_t shift, float x, float y) {
                // A left press on Beta without modifiers is written as "MouseDown 1 0 b": name,
                // button, shift, key.
                events.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                                 KeyAt(tree, x, y));
            };
        };
        connections.Add(tree.MouseDown, mouse("MouseDown"));
        connections.Add(tree.MouseMove, mouse("MouseMove"));
        connections.Add(tree.MouseUp, mouse("MouseUp"));
        connections.Add(tree.NodeClick, [this](const com::Ptr<Node>& node) { events.push_back("NodeClick " + node->Key()); });
        connections.Add(tree.DblClick, [this] { events.push_back("DblClick"); });
        connections.Add(tree.Expand, [this](const com::Ptr<Node>& node) { events.push_back("Expand " + node->Key()); });
        connections.Add(tree.Collapse, [this](const com::Ptr<Node>& node) { events.push_back("Collapse " + node->Key()); });
        // The by-reference effect is left as it came, so that recording a drag does not change it.
        connections.Add(tree.OLEStartDrag, [this](const com::Ptr<controls::DataObject>&, int32_t&) {
            events.push_back("OLEStartDrag");
        });
        connections.Add(tree.OLEDragOver, [this, &tree](const com::Ptr<controls::DataObject>&, int32_t&, int16_t, int16_t,
                                                         float x, float y, int16_t state) {
            events.push_back("OLEDragOver " + std::to_string(state) + " " + KeyAt(tree, x, y));
        });
        connections.Add(tree.OLEDragDrop, [this, &tree](const com::Ptr<controls::DataObject>&, int32_t&, int16_t, int16_t,
                                                         float x, float y) {
            events.push_back("OLEDragDrop " + KeyAt(tree, x, y));
        });
        connections.Add(tree.OLECompleteDrag, [this](int32_t effect) { events.push_back("OLECompleteDrag " + std::to_string(effect)); });
    }
    std::vector<std::string> events;
    // Declared after events and so destroyed before it.
    controls::Connections connections;
};

// A tree as a component keeps one: "a" holds a placeholder child until it is expanded, when the
// expand handler fills it; a left-button move over a node starts a drag; drag-over highlights.
struct Scene {
    // The member initialisers have run by now, so the log's handlers are connected before the ones
    // added here.
    Scene() {
        tree->Move(0, 0, 4500, 3000);
        tree->SetOLEDropMode(1);
        // Top level rows are kept in text order; the tests that rename or add top level nodes
        // count on it.
        tree->SetSorted(true);
        const com::Ptr<Node> a = tree->Add(com::Variant::Missing(), std::nullopt, "a", "Alpha");
        // The empty key marks this child as the placeholder that Fill looks for.
        tree->Add(com::Variant(a), kChild, "", "");
        tree->Add(com::Variant::Missing(), std::nullopt, "b", "Beta");
        tree->Add(com::Variant::Missing(), std::nullopt, "c", "Gamma");
        fill.Add(tree->Expand, [this](const com::Ptr<Node>& node) { Fill(node); });
        // A drag needs the left button, a node under the pointer and no drag already running;
        // without the middle test a further move could ask for a second one.
        fill.Add(tree->MouseMove, [this](int16_t button, int16_t, float x, float y) {
            if (button == 1 && !controls::OleDrag::DragInProgress() && tree->HitTest(x, y)) tree->OLEDrag();
        });
        // Over empty space the hit test gives null, and that is passed on as the highlight.
        fill.Add(tree->OLEDragOver, [this](const com::Ptr<controls::DataObject>&, int32_t&, int16_t, int16_t, float x, float y,
                                           int16_t) { tree->SetDropHighlight(tree->HitTest(x, y)); });
    }
    void Fill(const com::Ptr<Node>& node) {
        // Only a first child with an empty key means "not filled yet". Nodes without children,
        // such as "b", and nodes filled earlier are left alone, so expanding "a" twice adds
        // nothing twice.
        if (!node->Child() || !node->Child()->Key().empty()) return;
        tree->Remove(com::Variant(node->Child()));
        // Keys take the parent's key in front: "a" gets aTwo, aOne and aThree. They are added out
        // of order so that the sort below has something to do.
        for (const char* text : {"Two", "One", "Three"})
            tree->Add(com::Variant(node), kChild, node->Key() + text, text);
        node->SetSorted(true);
    }
    com::Ptr<Node> Item(const char* key) const { return tree->Item(com::Variant(key)); }

    // Comes before log, whose initialiser dereferences it.
    com::Ptr<TreeView> tree = com::Make<TreeView>();
    controls::Connections fill;
    EventLog log{*tree};
};

// The same scene on screen.
struct ShownScene : Scene {
    // The base scene is complete before the widget is made, so the view starts on a filled tree,
    // and the widget is destroyed before that tree.
    ShownScene() : widget(tree) {
        widget.resize(300, 200);
        qt_test::ShowAndWait(widget);
        // Drops whatever showing the widget raised, so the log can be compared with that of a
        // fresh headless Scene.
        log.events.clear();
    }
    // In viewport coordinates, so the mouse events have to be sent to Viewport() and not to the
    // widget itself.
    QPoint Center(const char* key) { return widget.RectOf(*Item(key)).center(); }
    // The button sits in the indentation before the row: for a row starting at x 20 and an
    // indentation of 20, the point is at x 10, halfway up the row.
    QPoint ExpandButton(const char* key) {
        const QRect rect = widget.RectOf(*Item(key));
        return {rect.left() - widget.indentation() / 2, rect.center().y()};
    }
    QWidget* Viewport() { return widget.viewport(); }
    // Reads the model, not the painted rows; the default parent, an invalid index, gives the top
    // level.
    std::vector<std::string> RowTexts(const QModelIndex& parent = {}) {
        std::vector<std::string> texts;
        for (int row = 0; row < widget.Model().rowCount(parent); ++row)
            texts.push_back(widget.Model().index(row, 0, parent).data().toString().toStdString());
        return texts;
    }

    qtfront::TreeViewWidget widget;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST(TreeViewWidget, click_reaches_the_control_as_the_headless_click) {
    ShownScene shown;
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Center("b"));
    Scene headless;
    headless.tree->UserClick(headless.Item("b"));
    EXPECT_EQ(shown.log.events, headless.log.events);
    // The spelled out list is needed as well: two empty logs would also be equal. It also fixes
    // NodeClick between the press and the release.
    EXPECT_EQ(shown.log.events, (Texts{"MouseDown 1 0 b", "NodeClick b", "MouseUp 1 0 b"}));
    qt_test::Settle();
    EXPECT_EQ(shown.tree->SelectedItem()->Key(), "b");
    // The view's own current index has to agree with the control's selection, not just the events.
    EXPECT_EQ(shown.widget.currentIndex(), shown.widget.Model().IndexOf(shown.Item("b").Get()));
}

TEST(TreeViewWidget, right_press_and_release_carry_the_button_and_shift) {
    ShownScene shown;
    QTest::mouseClick(shown.Viewport(), Qt::RightButton, Qt::ShiftModifier, shown.Center("c"));
    // The right button arrives as 2 and the Shift key as 1, and no NodeClick is raised.
    EXPECT_EQ(shown.log.events, (Texts{"MouseDown 2 1 c", "MouseUp 2 1 c"}));
}

TEST(TreeViewWidget, double_click_fills_and_expands_as_headless) {
    ShownScene shown;
    qt_test::DoubleClick(shown.Viewport(), shown.Center("a"));
    Scene headless;
    headless.tree->UserDblClick(headless.Item("a"));
    EXPECT_EQ(shown.log.events, headless.log.events);
    EXPECT_EQ(shown.log.events.back(), "Expand a");
    qt_test::Settle();
    EXPECT_TRUE(shown.widget.isExpanded(shown.widget.Model().IndexOf(shown.Item("a").Get())));
    // Added as Two, One, Three; the sort at the end of Fill gives the order by text.
    EXPECT_EQ(shown.RowTexts(shown.widget.Model().IndexOf(shown.Item("a").Get())), (Texts{"One", "Three", "Two"}));
}

TEST(TreeViewWidget, expand_button_toggles_without_mouse_events) {
    ShownScene shown;
    // A collapsed node's children are not yet in the model, although the control already holds the
    // placeholder.
    EXPECT_FALSE(shown.widget.Model().IsFetched(shown.Item("a").Get()));
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.ExpandButton("a"));
    Scene headless;
    headless.tree->UserToggle(headless.Item("a"));
    EXPECT_EQ(shown.log.events, headless.log.events);
    // The press on the button must not be logged as MouseDown, and the node is not clicked either.
    EXPECT_EQ(shown.log.events, (Texts{"Expand a"}));
    // The position is worked out again, from the row as it stands after expanding.
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.ExpandButton("a"));
    EXPECT_EQ(shown.log.events, (Texts{"Expand a", "Collapse a"}));
    EXPECT_FALSE(shown.Item("a")->Expanded());
}

TEST(TreeViewWidget, collapsed_branch_costs_the_view_nothing_until_expanded_again) {
    ShownScene shown;
    const com::Ptr<Node> a = shown.Item("a");
    // The first expansion swaps the placeholder for three children; collapsing must then make the
    // model let go of them.
    a->SetExpanded(true);
    qt_test::Settle();
    a->SetExpanded(false);
    qt_test::Settle();
    EXPECT_FALSE(shown.widget.Model().IsFetched(a.Get()));
    // Attached only now, so the inserts of the first expansion are not counted.
    QSignalSpy inserted(&shown.widget.Model(), &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 100; ++i) shown.tree->Add(com::Variant(a), kChild, "more" + std::to_string(i), "More");
    // Pushes out gathered changes at once, so a count of zero cannot just mean that they were
    // still waiting.
    shown.widget.Model().Flush();
    qt_test::Settle();
    EXPECT_EQ(inserted.count(), 0);
    a->SetExpanded(true);
    qt_test::Settle();
    // The three children from Fill and the hundred added while collapsed.
    EXPECT_EQ(shown.widget.Model().rowCount(shown.widget.Model().IndexOf(a.Get())), 103);
}

TEST(TreeViewWidget, a_fill_reaches_the_view_as_one_insert) {
    ShownScene shown;
    const com::Ptr<Node> b = shown.Item("b");
    // Beta is marked expanded while still empty, so the rows added next are wanted by the view
    // straight away. Fill leaves it alone, as it has no child.
    b->SetExpanded(true);
    qt_test::Settle();
    QSignalSpy inserted(&shown.widget.Model(), &QAbstractItemModel::rowsInserted);
    // The texts run downwards from N1000 to N1, so sorting really changes the order before the
    // view hears of the rows.
    for (int i = 0; i < 1000; ++i) shown.tree->Add(com::Variant(b), kChild, "n" + std::to_string(i), "N" + std::to_string(1000 - i));
    b->SetSorted(true);
    qt_test::Settle();
    // One thousand adds and a sort have to arrive as a single rowsInserted signal.
    ASSERT_EQ(inserted.count(), 1);
    const Texts rows = shown.RowTexts(shown.widget.Model().IndexOf(b.Get()));
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_EQ(rows.front(), "N1");
    // The order is that of text, not of numbers: N1000 comes near the front and N999 last.
    EXPECT_EQ(rows.back(), "N999");
}

TEST(TreeViewWidget, selection_follows_the_node_not_its_row_when_the_order_changes) {
    ShownScene shown;
    shown.tree->SetSelectedItem(shown.Item("b"));
    qt_test::Settle();
    shown.Item("a")->SetText("Zulu");  // Beta moves to the top
    qt_test::Settle();
    EXPECT_EQ(shown.RowTexts(), (Texts{"Beta", "Gamma", "Zulu"}));
    // Beta went from the second row to the first, so a current index kept by row number would now
    // show Gamma.
    EXPECT_EQ(shown.widget.Model().NodeOf(shown.widget.currentIndex()), shown.Item("b").Get());
    shown.tree->SetSelectedItem(shown.Item("c"));
    qt_test::Settle();
    // Comparing the whole list also proves that the earlier selection was dropped.
    EXPECT_EQ(shown.widget.selectionModel()->selectedIndexes(),
              QModelIndexList{shown.widget.Model().IndexOf(shown.Item("c").Get())});
}

TEST(TreeViewWidget, keyboard_navigation_selects_through_the_control) {
    ShownScene shown;
    QTest::mouseClick(shown.Viewport(), Qt::LeftButton, {}, shown.Center("a"));
    // Alpha is still collapsed, so the next row down is Beta and not a child.
    QTest::keyClick(shown.Viewport(), Qt::Key_Down);
    EXPECT_EQ(shown.tree->SelectedItem()->Key(), "b");
    // Back to Alpha, the node that has something to expand.
    QTest::keyClick(shown.Viewport(), Qt::Key_Up);
    QTest::keyClick(shown.Viewport(), Qt::Key_Right);  // expands through the control
    EXPECT_EQ(shown.log.events.back(), "Expand a");
}

TEST(TreeViewWidget, drag_onto_another_node_reaches_the_control_as_the_headless_drag) {
    ShownScene shown;
    const QPoint from = shown.Center("b"), to = shown.Center("c");
    QTest::mousePress(shown.Viewport(), Qt::LeftButton, {}, from);
    // Four pixels stay on Beta's row, so the control gets a move with the left button held over
    // "b", and the scene's MouseMove handler starts the drag.
    QTest::mouseMove(shown.Viewport(), from + QPoint(4, 0));
    // With the drag running, this move has to arrive as OLEDragOver on "c", not as another
    // MouseMove.
    QTest::mouseMove(shown.Viewport(), to);
    qt_test::Settle();
    // Checked before the release, while the drag is still over the node.
    EXPECT_TRUE(shown.widget.Model().IndexOf(shown.Item("c").Get()).data(qtfront::TreeModel::DropHighlightRole).toBool());
    QTest::mouseRelease(shown.Viewport(), Qt::LeftButton, {}, to);

    Scene headless;
    // PointOf gives the control's own coordinates, which the User calls take; the widget's pixels
    // would not fit here.
    const auto [bx, by] = headless.tree->PointOf(headless.Item("b"));
    const auto [cx, cy] = headless.tree->PointOf(headless.Item("c"));
    // The same steps by hand: press and move on "b", then enter and drop on "c". The logs match
    // because they hold keys, not positions.
    headless.tree->UserMouseDown(1, 0, bx, by);
    headless.tree->UserMouseMove(1, 0, bx, by);
    headless.tree->UserDragOver(cx, cy, 1, 0, controls::drop::Enter);
    headless.tree->UserDragDrop(cx, cy, 1, 0);
    EXPECT_EQ(shown.log.events, headless.log.events);
    EXPECT_EQ(shown.log.events.back(), "OLECompleteDrag 3");
    // Drag state is asked of OleDrag, not of a tree, so a drag left running would keep later
    // scenes from starting theirs.
    EXPECT_FALSE(controls::OleDrag::DragInProgress());
}

TEST(TreeViewWidget, escape_cancels_a_drag) {
    ShownScene shown;
    const QPoint from = shown.Center("b");
    QTest::mousePress(shown.Viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(shown.Viewport(), from + QPoint(4, 0));
    QTest::keyClick(shown.Viewport(), Qt::Key_Escape);
    // The effect is 0 because nothing was dropped; the completed drop above reports 3.
    EXPECT_EQ(shown.log.events.back(), "OLECompleteDrag 0");
    EXPECT_FALSE(controls::OleDrag::DragInProgress());
}

TEST(TreeViewWidget, states_set_before_the_gathered_rows_arrive_still_reach_the_view) {
    ShownScene shown;
    const com::Ptr<Node> x = shown.tree->Add(com::Variant::Missing(), std::nullopt, "x", "Xray");
    shown.tree->Add(com::Variant(x), kChild, "x1", "Inside");
    // Expanded before the view has a row for it, so the state must be kept until the row arrives.
    x->SetExpanded(true);
    const com::Ptr<Node> y = shown.tree->Add(com::Variant::Missing(), std::nullopt, "y", "Yankee");
    // Likewise selected before its row exists in the view.
    shown.tree->SetSelectedItem(y);
    const com::Ptr<Node> gone = shown.tree->Add(com::Variant::Missing(), std::nullopt, "z", "Zulu");
    gone->SetBold(true);
    shown.tree->Remove(com::Variant(gone));  // changed, then removed before the view heard of it
    // Only here do the gathered rows, the expansion and the selection reach the view together.
    qt_test::Settle();
    EXPECT_EQ(shown.RowTexts(), (Texts{"Alpha", "Beta", "Gamma", "Xray", "Yankee"}));
    EXPECT_TRUE(shown.widget.isExpanded(shown.widget.Model().IndexOf(x.Get())));
    EXPECT_EQ(shown.RowTexts(shown.widget.Model().IndexOf(x.Get())), (Texts{"Inside"}));
    EXPECT_EQ(shown.widget.Model().NodeOf(shown.widget.currentIndex()), y.Get());
}

// The control's top row is the view's: the view scrolls to it, keeps it there while rows above it
// come and go, and tells the control where the person scrolled to.
TEST(TreeViewWidget, the_top_row_is_the_control_s_first_visible_node_both_ways) {
    ShownScene shown;
    // Two-digit numbers keep text order and number order the same, so n35 is five rows below n30.
    for (int i = 10; i < 70; ++i)
        shown.tree->Add(com::Variant::Missing(), std::nullopt, "n" + std::to_string(i), "Node " + std::to_string(i));
    // Settles first, so the answer is the node at the viewport's top left pixel after waiting
    // changes have arrived.
    const auto shownOnTop = [&] {
        qt_test::Settle();
        return shown.widget.Model().NodeOf(shown.widget.indexAt(QPoint(0, 0)))->Key();
    };
    shown.tree->SetFirstVisible(shown.tree->Find("n30"));
    EXPECT_EQ(shownOnTop(), "n30");
    // Above n30 one row goes, one comes, and expanding Alpha adds three, so its row number grows
    // by three while it must stay on top.
    shown.tree->Remove(com::Variant("b"));
    shown.tree->Add(com::Variant::Missing(), std::nullopt, "aa", "Aardvark");  // sorts first
    shown.Item("a")->SetExpanded(true);  // three rows more above
    EXPECT_EQ(shownOnTop(), "n30") << "rows above it changed";
    QScrollBar* bar = shown.widget.verticalScrollBar();
    // The bar is moved in pixels: five times the height of the top row takes the view from n30 to
    // n35.
    bar->setValue(bar->value() + 5 * shown.widget.visualRect(shown.widget.indexAt(QPoint(0, 0))).height());
    EXPECT_EQ(shownOnTop(), "n35");
    EXPECT_EQ(shown.tree->FirstVisible()->Key(), "n35") << "where the person scrolled to";
}
