// A form with a tree and a report list rendered offscreen to a PNG: icons and texts must be
// drawn (the file is kept beside the test program for people to look at).
#include "QtTestApp.h"

#include "qt/FormWindow.h"
#include "qt/ListViewWidget.h"
#include "qt/TreeViewWidget.h"

#include "controls/ListView.h"
#include "controls/TreeView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Relation given to TreeView::Add: the new node goes under the node passed as the first argument.
constexpr int16_t kChild = 4;

// Each call builds a new list, so the tree and the list view hold one each. The Add calls below
// name their icons by these keys, so an icon used there has to be listed here too.
com::Ptr<controls::ImageList> StockImages() {
    auto images = com::Make<controls::ImageList>();
    for (const char* key : {"Channel", "Folder", "FolderSel", "Document", "Published", "Waiting"})
        images->Add(std::nullopt, key, controls::Picture::Stock(key));
    return images;
}

// Pixels in the rectangle that are not the background: something was drawn there.
int InkIn(const QImage& image, const QRect& rect) {
    // The background is sampled one pixel in from the top right corner, so that spot must be bare;
    // ink there would turn the count round.
    const QRgb background = image.pixel(rect.topRight() + QPoint(-1, 0));
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ink += image.pixel(x, y) != background;
    return ink;
}

}  // namespace

TEST(Screenshot, form_with_tree_and_list_renders_icons_and_text) {
    auto form = com::Make<controls::Form>("Quorvane");
    form->Move(0, 0, 9600, 4500);
    auto tree = com::Make<controls::TreeView>();
    tree->Move(0, 0, 3600, 4500);
    tree->SetImageList(StockImages());
    const com::Ptr<controls::Node> channels = tree->Add(com::Variant::Missing(), std::nullopt, "ch", "Channels", "Channel");
    for (const char* text : {"News", "Products", "Archive"})
        tree->Add(com::Variant(channels), kChild, text, text, "Folder", "FolderSel");
    tree->Item(com::Variant("Archive"))->SetForeColor(controls::syscolor::GrayText);
    // News gets a row rectangle only while its parent is open.
    channels->SetExpanded(true);
    auto list = com::Make<controls::ListView>();
    list->Move(3600, 0, 6000, 4500);
    list->SetView(controls::ListViewStyle::Report);
    list->SetSmallIcons(StockImages());
    list->AddColumn(std::nullopt, "name", "Name", 2400.0f);
    list->AddColumn(std::nullopt, "state", "Workflow state", 2000.0f);
    // Naming std::tuple in the first row fixes the element type, which lets the second be bare
    // braces.
    for (const auto& [key, text, icon, state] : {std::tuple{"p1", "Home page", "Published", "Published"},
                                                 {"p2", "Press release", "Waiting", "Waiting for approval"}})
        list->Add(std::nullopt, key, text, com::Variant::Missing(), icon)->SetSubItem(1, state);
    form->Add(tree);
    form->Add(list);
    form->Show();
    qtfront::FormWindow window(form);
    qt_test::ShowAndWait(window);
    qt_test::Settle();
    auto* treeView = window.findChild<qtfront::TreeViewWidget*>();
    ASSERT_NE(treeView, nullptr);
    const QRect newsRow = treeView->RectOf(*tree->Item(com::Variant("News")));
    ASSERT_FALSE(newsRow.isEmpty());
    qt_test::Settle();

    const QImage image = window.grab().toImage();
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("qt_screenshot.png");
    ASSERT_TRUE(image.save(file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    // RectOf answers in viewport coordinates, while the grabbed image is the whole window.
    const QPoint origin = treeView->viewport()->mapTo(&window, QPoint(0, 0));
    // With a row starting at x 40 in the window, the icon box covers 40 to 55 and the text box 57
    // to 96.
    const QRect icon(origin.x() + newsRow.left(), origin.y() + newsRow.top(), 16, newsRow.height());
    const QRect text(icon.right() + 2, icon.top(), 40, icon.height());
    EXPECT_GT(InkIn(image, icon), 20);
    EXPECT_GT(InkIn(image, text), 20);
}
