// An OLE drag from the tree view onto the list view in one window: the list hears the drag over
// and the drop at the item under the pointer, the tree the end of its drag, as in headless use.
#include "QtTestApp.h"

#include "qt/ListViewWidget.h"
#include "qt/TreeViewWidget.h"

#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sets up one tree and one list whose handlers write what they hear into events. The shown and the
// headless half of the test each build their own, so the two logs can be compared directly. The
// handlers capture this, so an object must stay where it was built. connections is declared last
// and is therefore destroyed before the log and the controls its handlers use.
struct Views {
    Views() {
        tree->Add(com::Variant::Missing(), std::nullopt, "page", "Press release");
        list->SetView(controls::ListViewStyle::Report);
        list->AddColumn(std::nullopt, "name", "Name", 2400.0f);
        list->Add(std::nullopt, "news", "News");
        list->Add(std::nullopt, "archive", "Archive");
        list->SetOLEDropMode(1);
        // A drag starts only with the left button down (1), over a node, and while no other drag
        // runs. The moves that follow during the drag thus do not start another one.
        connections.Add(tree->MouseMove, [this](int16_t button, int16_t, float x, float y) {
            if (button == 1 && !controls::OleDrag::DragInProgress() && tree->HitTest(x, y)) tree->OLEDrag();
        });
        connections.Add(list->OLEDragOver, [this](const com::Ptr<controls::DataObject>&, int32_t&, int16_t, int16_t, float x,
                                                  float y, int16_t state) {
            events.push_back("OLEDragOver " + std::to_string(state) + " " + KeyAt(x, y));
        });
        connections.Add(list->OLEDragDrop, [this](const com::Ptr<controls::DataObject>&, int32_t& effect, int16_t, int16_t,
                                                  float x, float y) {
            events.push_back("OLEDragDrop " + KeyAt(x, y));
            // The effect chosen here travels back to the drag's source: the tree is expected to
            // report it as "OLECompleteDrag 2".
            effect = controls::drop::Move;
        });
        connections.Add(tree->OLECompleteDrag, [this](int32_t effect) { events.push_back("OLECompleteDrag " + std::to_string(effect)); });
    }
    std::string KeyAt(float x, float y) const {
        const com::Ptr<controls::ListItem> item = list->HitTest(x, y);
        return item ? item->Key() : "-";
    }

    com::Ptr<controls::TreeView> tree = com::Make<controls::TreeView>();
    com::Ptr<controls::ListView> list = com::Make<controls::ListView>();
    std::vector<std::string> events;
    controls::Connections connections;
};

}  // namespace

TEST(DragBetweenViews, dropping_a_tree_node_on_a_list_item_reaches_both_controls_as_headless) {
    Views shown;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* treeView = new qtfront::TreeViewWidget(shown.tree, &window);
    auto* listView = new qtfront::ListViewWidget(shown.list, &window);
    layout->addWidget(treeView);
    layout->addWidget(listView);
    window.resize(600, 300);
    qt_test::ShowAndWait(window);
    qt_test::Settle();
    QWidget* source = treeView->viewport();
    const QPoint from = treeView->RectOf(*shown.tree->Item(com::Variant("page"))).center();
    const QPoint target = listView->RectOf(*shown.list->Item(com::Variant("archive"))).center();
    // The mouse events all go to the tree's viewport, where the button was pressed, so the list
    // item's centre is converted through global coordinates into the tree's own. The result lies
    // outside the tree.
    const QPoint over = source->mapFromGlobal(listView->CurrentView()->viewport()->mapToGlobal(target));
    QTest::mousePress(source, Qt::LeftButton, {}, from);
    // This short step stays by the node's centre, so HitTest finds the node and the handler starts
    // the drag. Jumping straight to the list would give the handler a point with no node under it.
    QTest::mouseMove(source, from + QPoint(4, 0));
    QTest::mouseMove(source, over);
    QTest::mouseRelease(source, Qt::LeftButton, {}, over);

    Views headless;
    const auto [tx, ty] = headless.tree->PointOf(headless.tree->Item(com::Variant("page")));
    const auto [lx, ly] = headless.list->PointOf(headless.list->Item(com::Variant("archive")));
    headless.tree->UserMouseDown(1, 0, tx, ty);
    // A move to the same point is enough here, because the handler asks for a pressed button and a
    // node but for no minimum distance.
    headless.tree->UserMouseMove(1, 0, tx, ty);
    headless.list->UserDragOver(lx, ly, 1, 0, controls::drop::Enter);
    headless.list->UserDragDrop(lx, ly, 1, 0);
    EXPECT_EQ(shown.events, headless.events);
    // The literal list also catches the case where both logs agree but are empty or wrong.
    EXPECT_EQ(shown.events, (std::vector<std::string>{"OLEDragOver 0 archive", "OLEDragDrop archive", "OLECompleteDrag 2"}));
}
