// deskhost's main window driven through real Qt widgets on the offscreen platform: the same
// clicks, double clicks and drags as the headless tests, with the same effects on the views and
// the same database-change events.
#include "HostFixture.h"

#include "support/SessionBus.h"

#include "platform/qt/QtTestApp.h"

#include "host/qt/DeskWindow.h"
#include "host/qt/Screenshots.h"
#include "host/WidgetModels.h"

#include "frmFind.h"
#include "frmPageview.h"

#include "qt/ElasticFrameWidget.h"
#include "qt/FormWindow.h"
#include "qt/FormWindows.h"
#include "qt/QtUserDriver.h"
#include "qt/ListViewWidget.h"
#include "qt/Twips.h"
#include "qt/TreeViewWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

#include <set>

namespace host_test {
namespace {

// Keys of two channels in the sample site: the top container the tests expand, and a channel below
// News.
const std::string kChannels = "{D0B42C8A-F76D-54E5-BA9C-115524CB5B13}";
const std::string kLocalNews = "{0984DBA3-A83A-53FF-A1D4-5793D6DA7863}";

// Puts a real main window on top of the opened host. Tests act through mouse and keyboard on the
// Qt widgets and then check the host's control models, the server or the recorded events.
class GuiFixture : public HostFixture {
protected:
    void SetUp() override {
        // The base class goes first, because the window is built on the host.
        HostFixture::SetUp();
        m_window = std::make_unique<deskhost::DeskWindow>(Host());
        m_window->resize(800, 500);
        // The window has to be shown and laid out before row rectangles can be used as click
        // positions.
        qt_test::ShowAndWait(*m_window);
        // The search starts at the central widget because the package dock holds a TreeViewWidget
        // as well.
        m_tree = m_window->centralWidget()->findChild<qtfront::TreeViewWidget*>();
        m_list = m_window->centralWidget()->findChild<qtfront::ListViewWidget*>();
        ASSERT_TRUE(m_tree && m_list);
    }
    // Takes the window down while the host it refers to still exists.
    void TearDown() override { m_window.reset(); }

    // The position is computed at the moment of the call, so it must be asked for again after
    // anything that moves rows. The key must be in the tree.
    QPoint TreeRow(const std::string& key) { return m_tree->RectOf(*Host().TreeModel().Find(key)).center(); }
    QPoint ExpandButton(const std::string& key) {
        const QRect rect = m_tree->RectOf(*Host().TreeModel().Find(key));
        // The button is drawn in the indentation to the left of the row's rectangle. With an
        // indentation of 20 and a row starting at x = 40, the click goes to x = 30.
        return {rect.left() - m_tree->indentation() / 2, rect.center().y()};
    }
    QPoint ListRow(const std::string& key) { return m_list->RectOf(*Host().ListModel().Find(key)).center(); }
    // Asked for each time, because the list has different Qt views for its display modes and only
    // the current one takes input.
    QWidget* ListViewport() { return m_list->CurrentView()->viewport(); }

    // Opens Channels with its expand button and clicks News.
    void ShowNews() {
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, ExpandButton(kChannels));
        // The News row exists only once Channels is open, so the expansion must be finished before
        // its position is read.
        qt_test::Settle();
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, TreeRow(kNews));
        qt_test::Settle();
    }

    // Declared before m_window, so it is also destroyed after it.
    qtfront::FormWindows m_formWindows;  // as the windowed host has
    std::unique_ptr<deskhost::DeskWindow> m_window;
    qtfront::TreeViewWidget* m_tree = nullptr;
    qtfront::ListViewWidget* m_list = nullptr;
};

TEST_F(GuiFixture, the_expand_button_and_a_click_show_the_channel_in_the_list) {
    ShowNews();
    EXPECT_EQ(Host().List().CurrentContainerKey(), kNews);
    // The Qt model must offer as many rows as the control model holds. A mismatch would mean that
    // a change did not reach the widget.
    EXPECT_EQ(m_list->Model().rowCount({}), Host().ListModel().Count());
    EXPECT_TRUE(Host().ListModel().Find(kQuarterlyResults));
}

TEST_F(GuiFixture, a_double_click_on_a_listed_channel_opens_it) {
    ShowNews();
    qt_test::DoubleClick(ListViewport(), ListRow(kLocalNews));
    qt_test::Settle();
    EXPECT_EQ(Host().List().CurrentContainerKey(), kLocalNews);
}

// Renames through the real in-place editor and checks the result in three places: the event, the
// list's text and the name stored on the server.
TEST_F(GuiFixture, an_in_place_rename_in_the_list_is_stored_and_sends_the_headless_rename_event) {
    ShowNews();
    QTest::mouseClick(ListViewport(), Qt::LeftButton, {}, ListRow(kQuarterlyResults));
    qt_test::Settle();
    QTest::keyClick(m_list->CurrentView(), Qt::Key_F2);
    // The in-place editor is found by its focus. If F2 opened none, the cast gives null and the
    // assertion stops the test.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("Annual Results");
    QTest::keyClick(editor, Qt::Key_Return);
    qt_test::Settle();
    EXPECT_EQ(Events(), std::vector{Event("Modified", NodePath(kQuarterlyResults))});
    EXPECT_EQ(Host().ListModel().Find(kQuarterlyResults)->Text(), "Annual Results");
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kQuarterlyResults, true)->Name(), "Annual Results");
}

// Runs both ways into the editor on one node: F2 followed by Escape, which must leave no event and
// no open edit, then a slow click followed by Return, which stores the name.
TEST_F(GuiFixture, f2_or_a_slow_second_click_renames_the_tree_node_in_place_and_escape_gives_it_up) {
    ShowNews();
    QTest::keyClick(m_tree, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "News");
    QTest::keyClick(editor, Qt::Key_Escape);
    qt_test::Settle();
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Host().TreeModel().EditingNode());

    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, TreeRow(kNews));  // News is selected already
    // The click on a node already selected does not open the editor at once, since it could still
    // become a double click, so the test waits for the line edit to take the focus.
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    editor->setText("Headlines");
    QTest::keyClick(editor, Qt::Key_Return);
    qt_test::Settle();
    EXPECT_EQ(Events(), std::vector{Event("Modified", NodePath(kNews))});
    EXPECT_EQ(Host().TreeModel().Find(kNews)->Text(), "Headlines");
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kNews, true)->Name(), "Headlines");
}

TEST_F(GuiFixture, typing_and_arrow_keys_in_the_tree_select_as_clicks_do_and_move_the_list) {
    ShowNews();
    // "pr" has to reach Press Releases, the row right below News, which is why a single Up
    // afterwards leads back to News.
    QTest::keyClicks(m_tree, "pr");
    qt_test::Settle();
    const com::Ptr<controls::Node> selected = Host().TreeModel().SelectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Text(), "Press Releases");
    EXPECT_EQ(Host().List().CurrentContainerKey(), selected->Key());
    // Qt's current index and the control's selected node are two separate states; keyboard
    // selection must keep them the same.
    EXPECT_EQ(m_tree->currentIndex(), m_tree->Model().IndexOf(selected.Get()));
    QTest::keyClick(m_tree, Qt::Key_Up);
    qt_test::Settle();
    EXPECT_EQ(Host().TreeModel().SelectedItem()->Text(), "News");
    EXPECT_EQ(Host().List().CurrentContainerKey(), kNews);
    // The viewport's parent is the view itself, which is where typed keys are sent.
    QTest::keyClicks(ListViewport()->parentWidget(), "loc");
    qt_test::Settle();
    EXPECT_EQ(Host().ListModel().SelectedItem()->Key(), kLocalNews) << "the list types ahead too";
}

// What a screen reader hears of the filled views: each row's text, the list's column texts, and
// the expanded and selected states.
TEST_F(GuiFixture, the_accessible_interfaces_of_the_filled_tree_and_list_tell_rows_columns_and_states) {
    ShowNews();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(m_tree);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->tableInterface(), nullptr);
    const auto cellOf = [&](const std::string& key) {  // the tree's accessible rows are its shown rows
        // Turns the pixel position into a row number: at a row height of 20, a row at y = 40 is
        // row 2. This holds because the rows are equally high and the tree is not scrolled.
        const QRect row = m_tree->RectOf(*Host().TreeModel().Find(key));
        return tree->tableInterface()->cellAt(row.y() / row.height(), 0);
    };
    QAccessibleInterface* channelsCell = cellOf(kChannels);
    ASSERT_NE(channelsCell, nullptr);
    EXPECT_EQ(channelsCell->text(QAccessible::Name), "Channels");
    EXPECT_TRUE(channelsCell->state().expanded);
    QAccessibleInterface* newsCell = cellOf(kNews);
    ASSERT_NE(newsCell, nullptr);
    EXPECT_EQ(newsCell->text(QAccessible::Name), "News");
    EXPECT_TRUE(newsCell->state().selected);
    // News has children but was only clicked, so it must be reported as expandable and not as
    // expanded.
    EXPECT_TRUE(newsCell->state().expandable && !newsCell->state().expanded) << "it can be opened";

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_list->CurrentView());
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->rowCount(), Host().ListModel().Count());
    EXPECT_EQ(table->columnDescription(1), "Type");
    // The control counts items from 1 and the accessible table from 0, so the item with Index 3 is
    // in row 2.
    const auto row = static_cast<int>(Host().ListModel().Item(com::Variant(kQuarterlyResults))->Index()) - 1;
    EXPECT_EQ(table->cellAt(row, 0)->text(QAccessible::Name), "Quarterly Results");
    EXPECT_EQ(table->cellAt(row, 1)->text(QAccessible::Name), "Posting");
    EXPECT_EQ(table->cellAt(row, 0)->text(QAccessible::Description), "") << "the report view has a cell per column";

    // The icon views show the text alone: the other columns are in the item's description.
    Host().List().ShowShortDetail();
    qt_test::Settle();
    // The display mode has changed the current view, so its accessible interface is queried anew.
    // The row number found above still names the same item.
    QAccessibleInterface* icons = QAccessible::queryAccessibleInterface(m_list->CurrentView());
    ASSERT_NE(icons, nullptr);
    const QString description = icons->tableInterface()->cellAt(row, 0)->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith("Type: Posting, Workflow state: ")) << description.toStdString();
}

// The captioned tree's caption names the tree; the empty message, while shown, describes the view.
TEST_F(GuiFixture, the_caption_names_the_tree_and_the_empty_message_describes_the_view_while_shown) {
    ShowNews();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(m_tree);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_list->CurrentView());
    ASSERT_TRUE(tree && list);
    EXPECT_EQ(tree->text(QAccessible::Name), "Quorvane Sample Server");
    EXPECT_EQ(list->text(QAccessible::Description), "");
    // Both widgets are told to show their empty message although they hold items, so the test
    // concerns the message alone and not when it appears.
    for (Panelkit::IWidget* widget : {&Host().TreeWidget(), &Host().ListWidget()}) widget->DisplayEmptyMsg(true);
    qt_test::Settle();
    EXPECT_EQ(tree->text(QAccessible::Description), "No items to show");
    EXPECT_EQ(list->text(QAccessible::Description), "No items to show");
    // Only the list's message is taken back, which must remove the description again.
    Host().ListWidget().DisplayEmptyMsg(false);
    qt_test::Settle();
    EXPECT_EQ(list->text(QAccessible::Description), "");
}

// Performs the drag with plain mouse events and expects the same events as a drag made through the
// control models.
TEST_F(GuiFixture, dragging_a_list_row_onto_a_tree_channel_moves_it_as_the_headless_drag_does) {
    ShowNews();
    const std::string archive = kArchive;
    const QPoint from = ListRow(kQuarterlyResults);
    // Qt goes on sending a drag's mouse events to the widget that was pressed. The target row is
    // therefore converted through global coordinates into the list viewport's own, where it may
    // well lie outside the viewport.
    const QPoint to = ListViewport()->mapFromGlobal(m_tree->viewport()->mapToGlobal(TreeRow(archive)));
    QTest::mousePress(ListViewport(), Qt::LeftButton, {}, from);
    // A small move while still on the row comes first, so the drag begins there before the pointer
    // jumps to the tree.
    QTest::mouseMove(ListViewport(), from + QPoint(4, 0));
    QTest::mouseMove(ListViewport(), to);
    QTest::mouseRelease(ListViewport(), Qt::LeftButton, {}, to);
    qt_test::Settle();
    // A move reaches the listener as four events: the link and the node are deleted at the old
    // parent, then the link and the node are added at the new one.
    EXPECT_EQ(Events(), (std::vector{Event("Deleted", LinkPath(kNews, kQuarterlyResults)),
                                     Event("Deleted", NodePath(kQuarterlyResults)),
                                     Event("Added", LinkPath(kArchive, kQuarterlyResults)),
                                     Event("Added", NodePath(kQuarterlyResults))}));
    EXPECT_FALSE(Host().ListModel().Find(kQuarterlyResults));
    EXPECT_FALSE(controls::OleDrag::DragInProgress());
}

// Picks the menu entry with that caption once the context menu is up.
void WhenMenu(const QString& caption) {
    // Must be called before the click that opens the menu, because that click may not return while
    // the menu is up. The timer fires inside the menu's own event loop; if no popup is there yet,
    // the function arms itself again for 10 ms later. The caption is captured by value since it
    // has to outlast this call.
    QTimer::singleShot(10, [caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return WhenMenu(caption);
        for (QAction* action : menu->actions())
            if (action->text() == caption) menu->setActiveAction(action);
        // Return triggers the entry made active in the loop above, as it would for a person at the
        // keyboard.
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Both answers are prepared before the right click: the first chooses the menu entry, the second
// fills in and accepts the name dialog that the entry opens.
TEST_F(GuiFixture, the_context_menu_of_a_listed_channel_asks_a_name_and_creates_the_channel_there) {
    ShowNews();
    WhenMenu("New channel...");
    qt_test::WhenModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText("Sports");
        qobject_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(ListViewport(), Qt::RightButton, {}, ListRow(kLocalNews));
    qt_test::Settle();
    const std::vector<outside::DeliveredEvent> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // Skips the 9 characters of "Database/" and takes the 38 of the key: 32 hex digits, 4 hyphens
    // and 2 braces. The server made up this key, so the event is the only place to learn it.
    const std::string created = events[0].path.substr(9, 38);  // "Database/" + GUID + "/"
    EXPECT_EQ(events, (std::vector{Event("Added", NodePath(created)), Event("Added", LinkPath(kLocalNews, created))}));
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(created, true)->Name(), "Sports");
    EXPECT_FALSE(Host().ListModel().Find(created)) << "the list shows News, not Local News";
}

TEST_F(GuiFixture, refresh_after_deleting_the_clicked_tree_node_refreshes_its_parent_without_an_error) {
    ShowNews();
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, ExpandButton(kNews));
    qt_test::Settle();
    // Clicking the posting makes it the pressed node, which the delete below then removes from the
    // tree.
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, TreeRow(kQuarterlyResults));
    // Delete asks first: No keeps the node, Yes deletes it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        WhenMenu("Delete");
        // The answer is captured by value for each round, while the question's text is written
        // back by reference so that it can be compared after the click.
        qt_test::WhenModal([&asked, answer](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(answer)->click();
        });
        QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, TreeRow(kQuarterlyResults));
        qt_test::Settle();
        // Checked in both rounds. As the text starts out empty each time, this also proves that
        // the question really came up.
        EXPECT_EQ(asked, "Delete \"Quarterly Results\"?");
        if (answer == QMessageBox::No) {
            ASSERT_TRUE(Host().TreeModel().Find(kQuarterlyResults)) << "No keeps it";
        }
    }
    ASSERT_FALSE(Host().TreeModel().Find(kQuarterlyResults)) << "in the recycler, which the tree does not show";
    WhenMenu("Refresh");
    // Clicks 5 pixels above the bottom of the list, below its rows, so the menu opens for the list
    // and not for an item.
    QTest::mouseClick(ListViewport(), Qt::RightButton, {}, QPoint(10, ListViewport()->height() - 5));
    qt_test::Settle();
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
    // The deleted node was the pressed one, so the refresh has to fall back to its parent and
    // select it.
    EXPECT_TRUE(Host().TreeModel().Find(kNews)->Selected());
    EXPECT_EQ(Host().List().CurrentContainerKey(), kNews);
    EXPECT_FALSE(Host().ListModel().Find(kQuarterlyResults));
    EXPECT_EQ(m_list->Model().rowCount({}), Host().ListModel().Count());
}

TEST_F(GuiFixture, rename_in_the_context_menu_offers_the_current_name) {
    ShowNews();
    WhenMenu("Rename...");
    QString offered;
    // Reads the name the dialog offers before overwriting it, so the test covers both the
    // suggestion and the rename that follows.
    qt_test::WhenModal([&offered](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        offered = edit->text();
        edit->setText("Annual Results");
        qobject_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(ListViewport(), Qt::RightButton, {}, ListRow(kQuarterlyResults));
    qt_test::Settle();
    EXPECT_EQ(offered, "Quarterly Results");
    EXPECT_EQ(Host().Content().Server()->GetNodeByGuid(kQuarterlyResults, true)->Name(), "Annual Results");
}

TEST_F(GuiFixture, report_in_the_context_menu_of_a_tree_channel_opens_its_report_in_the_viewer) {
    ShowNews();
    WhenMenu("Report");
    QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, TreeRow(kNews));
    qt_test::Settle();
    // The host must remember the report as shown before its caption can be read.
    ASSERT_TRUE(Host().Reports().LastShown());
    EXPECT_EQ(Host().Reports().LastShown()->caption, "Report: News");
    EXPECT_TRUE(Pageview::frmPageview::OpenWindows().empty()) << "the viewer's window is not the host's";
    // Asks which process owns the viewer's name on the session bus. It must be some process, and
    // not the one running this test.
    const int32_t viewer = ::test::OwnerPid(::test::kViewerBusName);
    EXPECT_NE(viewer, 0);
    EXPECT_NE(viewer, static_cast<int32_t>(getpid())) << "the window belongs to the pageview process";
}

// The File menu's command with that caption, or nullptr.
QAction* FileCommand(QMainWindow& window, const QString& caption) {
    // Goes through every menu in the menu bar and returns the first entry whose text matches
    // exactly. Entries inside submenus are not searched, which is why the Open Recent test walks
    // its submenu itself.
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == caption) return action;
    return nullptr;
}

TEST_F(GuiFixture, open_package_in_the_file_menu_shows_the_picked_package_in_the_dock) {
    QAction* open = FileCommand(*m_window, "Open package...");
    ASSERT_NE(open, nullptr);
    // The driver answers the request for a file with this path, so no file dialog appears and
    // trigger() can return.
    m_driver.QueueFile(std::string(DESKHOST_SAMPLES) + "/landing-pages.qop");
    open->trigger();
    qt_test::Settle();
    auto* dock = m_window->findChild<QDockWidget*>("packageDock");
    ASSERT_NE(dock, nullptr);
    auto* tree = dock->findChild<qtfront::TreeViewWidget*>();
    ASSERT_NE(tree, nullptr);
    // The package file is the single top row, and the parts of the package are its children.
    ASSERT_EQ(tree->Model().rowCount({}), 1);
    const QModelIndex file = tree->Model().index(0, 0, {});
    EXPECT_EQ(tree->Model().data(file, Qt::DisplayRole).toString(), "landing-pages.qop");
    EXPECT_EQ(tree->Model().rowCount(file), 2) << "Pages and Templates";
}

TEST_F(GuiFixture, the_file_menus_editor_commands_choose_the_editor_and_show_the_galleries) {
    QAction* choose = FileCommand(*m_window, "Choose HTML editor...");
    QAction* galleries = FileCommand(*m_window, "Galleries...");
    ASSERT_TRUE(choose && galleries);
    // The editor is set first, so the later check can tell a kept editor from one that was never
    // chosen.
    m_runner->RunLine("editor /bin/sh");  // queues the person's answer as the script does
    m_driver.QueueModal([](controls::Form& form) { form.UserClose(); });
    choose->trigger();
    EXPECT_EQ(Host().Editor().Current(), "/bin/sh") << "closing the dialog keeps the editor";
    // Queued before the command runs, since showing the galleries waits for an answer.
    m_driver.QueueFramedDialog(std::vector<bool>{true, false, false});
    galleries->trigger();
    ASSERT_EQ(m_driver.FramedDialogs().size(), 1u);
    EXPECT_EQ(m_driver.FramedDialogs()[0].title, "Galleries");
}

// The rows of the gallery list the dialog shows on its current page.
int ShownGalleryRows(QWidget& dialog) {
    // The lists on the other pages exist too but are hidden, so visibility relative to the dialog
    // picks out the current page. A result of -1 means no list was visible, which keeps that case
    // apart from an empty list with 0 rows.
    for (qtfront::ListViewWidget* list : dialog.findChildren<qtfront::ListViewWidget*>())
        if (list->isVisibleTo(&dialog)) return list->Model().rowCount({});
    return -1;
}

TEST_F(GuiFixture, galleries_in_the_file_menu_show_the_sites_resources_and_controls_on_their_pages) {
    QAction* galleries = FileCommand(*m_window, "Galleries...");
    ASSERT_NE(galleries, nullptr);
    qtfront::QtUserDriver person;  // the real dialog, as the windowed host shows it
    // Replaces the queued driver until the end of the test, so the command opens a real Qt dialog.
    const controls::ScopedUserDriver shown{person};
    QStringList pages;
    // Both start at -1, so a handler that never ran fails the checks and is not taken for empty
    // galleries.
    int resources = -1, controlRows = -1;
    qt_test::WhenModal([&](QWidget* dialog) {
        auto* bar = dialog->findChild<QTabBar*>();  // the index tab's
        // A dialog without the tab bar is closed at once, because otherwise trigger() would never
        // return. The empty page list then fails the test.
        if (!bar) {
            dialog->close();
            return;
        }
        for (int i = 0; i < bar->count(); ++i) pages << bar->tabText(i);
        resources = ShownGalleryRows(*dialog);
        // The folder is made first, because saving an image does not create missing folders.
        std::filesystem::create_directories(std::filesystem::path(DESKHOST_GALLERIES_SCREENSHOT).parent_path());
        dialog->grab().save(DESKHOST_GALLERIES_SCREENSHOT);
        bar->setCurrentIndex(1);
        // The page switch has to be carried out before the visible list is counted again.
        qt_test::Settle();
        controlRows = ShownGalleryRows(*dialog);
        // Pressing OK ends the modal loop and so lets trigger() return to the checks below.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "OK") button->click();
    });
    galleries->trigger();
    EXPECT_EQ(pages, (QStringList{"Resources", "Controls"}));
    EXPECT_EQ(resources, 10);
    EXPECT_EQ(controlRows, 3);
    EXPECT_TRUE(m_driver.ErrorDialogs().empty());
}

TEST_F(GuiFixture, pick_channel_in_the_file_menu_opens_the_picked_channel_in_the_list) {
    QAction* pick = FileCommand(*m_window, "Pick channel...");
    ASSERT_NE(pick, nullptr);
    // Works on the dialog's own tree model: a click selects News, then Enter accepts. The command
    // must already have its answer queued when it runs.
    m_driver.QueueModal([](controls::Form& form) {
        const com::Ptr<controls::TreeView> gallery = deskhost::TreeViewOf(com::Ptr<com::Unknown>(&form));
        gallery->UserClick(gallery->Find(kNews));
        form.UserPressEnter();
    });
    pick->trigger();
    qt_test::Settle();
    EXPECT_EQ(Host().List().CurrentContainerKey(), kNews);
    EXPECT_EQ(m_list->Model().rowCount({}), Host().ListModel().Count());
    EXPECT_TRUE(Host().ListModel().Find(kQuarterlyResults));
}

// The sizes a widget reports are what is kept for the next run, so they have to agree with the
// pane Qt has laid out.
TEST_F(GuiFixture, each_widget_frame_fills_its_pane_so_its_kept_geometry_is_the_pane) {
    m_window->resize(1000, 600);
    qt_test::Settle();
    QWidget* listPane = m_list->parentWidget()->parentWidget();
    // None of the starting values is a right answer, so a call that filled nothing in would be
    // noticed.
    int32_t top = -1, height = 0, left = -1, width = 0;
    Host().ListWidget().GetWidgetSizeFromWidget(top, height, left, width);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 0);
    // Sizes are kept in twips, 15 to a pixel here, so the tolerance allows one pixel of rounding.
    EXPECT_NEAR(width, qtfront::ToTwips(listPane->width()), 15);
    EXPECT_NEAR(height, qtfront::ToTwips(listPane->height()), 15);
}

TEST_F(GuiFixture, the_window_opens_with_the_widths_and_height_kept_from_the_last_run) {
    // The first window goes before the sizes are written, so it cannot put its own in their place.
    m_window.reset();
    // The arguments are top, height, left and width in twips. At 15 to a pixel, 3000 becomes the
    // tree's 200 pixels, 9000 the list's 600 and the height of 6000 becomes 400.
    Host().TreeWidget().SetWidgetSizeUsingRegistry(0, 6000, 0, 3000);
    Host().ListWidget().SetWidgetSizeUsingRegistry(0, 6000, 0, 9000);
    Reopen();
    deskhost::DeskWindow window(Host());
    qt_test::ShowAndWait(window);
    const QList<int> sizes = window.findChild<QSplitter*>()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[0], 200);
    EXPECT_EQ(sizes[1], 600);
    EXPECT_EQ(window.centralWidget()->height(), 400);
}

TEST_F(GuiFixture, the_status_bar_shows_the_busy_state) {
    Host().MainWindow()->ShowBusy(true);
    EXPECT_EQ(m_window->statusBar()->currentMessage(), "Working...");
    Host().MainWindow()->ShowBusy(false);
    EXPECT_EQ(m_window->statusBar()->currentMessage(), "Ready");
}

// Records each paint of the status bar with its message and how many child lists the server had
// counted by then.
class StatusPaints : public QObject {
public:
    StatusPaints(QStatusBar& bar, outside::ContentServer& content) : m_bar(bar), m_content(content) {
        // Watches the bar from outside without subclassing it. Qt drops the filter by itself when
        // this object is destroyed.
        bar.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Message and count are taken together at the moment of painting, which ties what the
        // person saw to how far the work had got.
        if (watched == &m_bar && event->type() == QEvent::Paint)
            paints.emplace_back(m_bar.currentMessage().toStdString(), m_content.Calls().Count("Children.Count"));
        // Returning false lets the event through, so the bar is still painted.
        return false;
    }
    std::vector<std::pair<std::string, int64_t>> paints;

private:
    QStatusBar& m_bar;
    outside::ContentServer& m_content;
};

// The work runs in the same thread as the painting, so a busy message that was merely set would
// not be seen until the list was full. The test requires a paint before the first child is
// counted.
TEST_F(GuiFixture, opening_a_container_paints_the_busy_state_before_the_list_is_filled) {
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, ExpandButton(kChannels));
    qt_test::Settle();
    // Installed after Channels has been opened and has settled, so the first paint recorded
    // belongs to the click on News.
    const StatusPaints recorded(*m_window->statusBar(), Host().Content());
    const int64_t countsBefore = Host().Content().Calls().Count("Children.Count");
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, TreeRow(kNews));
    // Checked without settling first: the click itself must already have filled the list.
    ASSERT_EQ(Host().List().CurrentContainerKey(), kNews);
    EXPECT_GT(Host().Content().Calls().Count("Children.Count"), countsBefore) << "the fill counted the children";
    ASSERT_FALSE(recorded.paints.empty());
    // The first paint must show the busy text with the count still at its old value, that is,
    // before the fill began.
    EXPECT_EQ(recorded.paints.front(), std::make_pair(std::string("Working..."), countsBefore));
    qt_test::Settle();
    EXPECT_EQ(m_window->statusBar()->currentMessage(), "Ready");
}

TEST_F(GuiFixture, file_open_recent_opens_a_recent_package_in_a_dock_of_usable_size_whose_panes_fill_it) {
    const std::string landing = std::string(DESKHOST_SAMPLES) + "/landing-pages.qop";
    const std::string site = std::string(DESKHOST_SAMPLES) + "/site-export.qop";
    // The landing package is opened first and the site package second, so the recent list must
    // show them in the reverse order.
    m_runner->RunLine("package " + landing);
    m_runner->RunLine("package " + site);
    auto* recent = m_window->menuBar()->findChild<QMenu*>();  // File
    QMenu* sub = nullptr;
    for (QAction* action : recent->actions())
        if (action->menu() && action->text() == "Open &Recent") sub = action->menu();
    ASSERT_NE(sub, nullptr);
    // The submenu gets its entries when it is about to show, so the signal is sent by hand without
    // opening a popup.
    emit sub->aboutToShow();
    QStringList shown;
    for (QAction* action : sub->actions()) shown << action->text();
    EXPECT_EQ(shown, (QStringList{"&1 " + QString::fromStdString(site), "&2 " + QString::fromStdString(landing)}));
    // The second entry is the package not currently shown, so the file shown must really change.
    sub->actions()[1]->trigger();
    qt_test::Settle();
    EXPECT_EQ(Host().Packages().ShownFile(), landing);
    auto* dock = m_window->findChild<QDockWidget*>("packageDock");
    ASSERT_TRUE(dock && dock->isVisible());
    EXPECT_GE(dock->height(), m_window->height() / 3) << "two fifths of the window, less the title";
    for (const com::Ptr<com::Unknown>& control : {Host().Packages().TreeControl(), Host().Packages().UsersControl()}) {
        const QWidget* pane = nullptr;
        // The splitter's first pane holds the package tree and its second the users list.
        for (QSplitter* split : dock->findChildren<QSplitter*>()) pane = split->widget(control == Host().Packages().TreeControl() ? 0 : 1);
        ASSERT_NE(pane, nullptr);
        const com::Ptr<controls::Control> model = com::Query<controls::Control>(control);
        // The control's size in twips must match its pane to within one pixel.
        EXPECT_NEAR(model->Width(), qtfront::ToTwips(pane->width()), 15);
        EXPECT_NEAR(model->Height(), qtfront::ToTwips(pane->height()), 15);
    }
}

// Covers two restarts on the same host: one with the values the window left behind, one with
// values changed by hand.
TEST_F(GuiFixture, the_windows_place_and_dock_come_back_and_a_place_off_every_screen_moves_onto_one) {
    m_runner->RunLine("package " + std::string(DESKHOST_SAMPLES) + "/landing-pages.qop");
    auto* dock = m_window->findChild<QDockWidget*>("packageDock");
    dock->show();
    m_window->resizeDocks({dock}, {150}, Qt::Vertical);
    m_window->move(30, 40);
    qt_test::Settle();
    // The position is read back after settling and not assumed to be the one asked for, since the
    // platform may place the window differently.
    const QPoint place = m_window->pos();
    const int dockHeight = dock->height();
    // The window is gone before the next one opens, so the new one has to take its place and dock
    // height from what was kept.
    m_window.reset();
    deskhost::DeskWindow again(Host());
    qt_test::ShowAndWait(again);
    EXPECT_EQ(again.pos(), place);
    EXPECT_EQ(again.findChild<QDockWidget*>("packageDock")->height(), dockHeight) << "the dock as it was";

    const com::Ptr<ox::Settings> settings = Host().MainWindow()->Settings();
    settings->SetItem("MainWindowLeft", 90000);
    settings->SetItem("MainWindowDocks", "not Qt's state");  // as if damaged: the docks stay as Qt puts them
    deskhost::DeskWindow moved(Host());
    qt_test::ShowAndWait(moved);
    const QRect screen = moved.screen()->availableGeometry();
    // A strip 48 pixels wide and 1 high, starting at the window's top left corner, must lie
    // entirely within the available part of the screen.
    EXPECT_TRUE(screen.contains(QRect(moved.pos(), QSize(48, 1)))) << moved.pos().x();
    // Only the left value was out of range, so the height at which the window stood must survive.
    EXPECT_EQ(moved.pos().y(), place.y());
}

TEST_F(GuiFixture, the_package_file_dialog_is_the_windows_own_with_its_filter_named_once) {
    QAction* open = FileCommand(*m_window, "Open package...");
    ASSERT_NE(open, nullptr);
    qtfront::QtUserDriver person;
    const controls::ScopedUserDriver shown{person};
    m_window->activateWindow();
    // The dialog is expected to belong to this window, so the test makes sure that it is the
    // active one before the command runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QWidget* owner = nullptr;
    QStringList filters;
    QPoint centre;
    qt_test::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Owner, filters and position are copied out while the dialog is alive; rejecting it then
        // lets trigger() return.
        owner = dialog->parentWidget();
        filters = dialog->nameFilters();
        centre = dialog->frameGeometry().center();
        dialog->reject();
    });
    open->trigger();
    EXPECT_EQ(owner, m_window.get());
    // Comparing the whole list requires exactly one filter, with the pattern appearing once in its
    // name.
    EXPECT_EQ(filters, QStringList{"Quorvane Object Package (*.qop)"});
    EXPECT_LE((centre - m_window->frameGeometry().center()).manhattanLength(), 40) << "centred on the window";
}

TEST_F(GuiFixture, the_html_editor_dialog_opens_over_the_window_centred_on_it) {
    qtfront::QtUserDriver person;
    const controls::ScopedUserDriver shown{person};
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QPoint centre;
    const QWindow* transientParent = nullptr;
    qt_test::WhenModal([&](QWidget* dialog) {
        centre = dialog->geometry().center();
        // The transient parent is what the window system uses to keep a dialog above its owner. It
        // is read while the dialog is still open.
        transientParent = dialog->windowHandle()->transientParent();
        dialog->close();
    });
    Host().ChooseEditor();
    EXPECT_EQ(transientParent, m_window->windowHandle());
    // The tolerance of 2 covers halving odd widths and heights, which can lose a pixel in each
    // direction.
    EXPECT_LE((centre - m_window->geometry().center()).manhattanLength(), 2);
}

// Types into the dialog's text box and presses the key there; a dialog the key did not close is
// closed by its close box, so that a failing test does not hang.
void TypeAndPressInNextDialog(const QString& text, Qt::Key key, bool& closedByKey) {
    // Text and key are captured by value because the handler runs after this function has
    // returned. The flag is captured by reference and must therefore outlive the dialog.
    qt_test::WhenModal([text, key, &closedByKey](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // Selects any text already there, so the typed text replaces it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
        // Read straight after the key press, before the fallback below closes the dialog, so it
        // reports the key's effect alone.
        closedByKey = !dialog->isVisible();
        if (!closedByKey) dialog->close();
    });
}

TEST_F(GuiFixture, enter_and_escape_answer_the_find_dialog_from_its_text_box) {
    qtfront::QtUserDriver person;  // the real dialog, as the viewer shows it
    const controls::ScopedUserDriver shown{person};
    bool closed = false;
    // Return is the main key and Enter the one on the keypad. Qt reports them as different keys,
    // so each is tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        const com::Ptr<Pageview::frmFind> find = com::Make<Pageview::frmFind>();
        // Armed before ShowModal, which does not return until the dialog has been closed.
        TypeAndPressInNextDialog("merger", key, closed);
        find->ShowModal();
        EXPECT_TRUE(closed) << key;
        EXPECT_EQ(find->FindPressed(), key != Qt::Key_Escape) << key;
        EXPECT_EQ(find->CancelPressed(), key == Qt::Key_Escape) << key;
        // The text is kept whichever key ended the dialog, Escape included.
        EXPECT_EQ(find->SearchText(), "merger");
    }
}

// A desktop with a dark palette: the tree's and the list's text is the palette's (light) text and
// the tree's caption bar is the palette's window, not the fixed light grey of the classic desktop.
TEST_F(GuiFixture, a_dark_palette_gives_the_views_light_text_and_the_caption_bar_its_window_colour) {
    // The palette belongs to the whole application, so it is saved here and put back at the end
    // for the tests that follow.
    const QPalette saved = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x25));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    ShowNews();
    // Asks the model for the text colour of its first row, which is the colour the view is given
    // to draw with.
    const auto foreground = [](const QAbstractItemModel& model) {
        return model.data(model.index(0, 0), Qt::ForegroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(foreground(m_tree->Model()), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(foreground(*m_list->CurrentView()->model()), QColor(0xF0, 0xF0, 0xF0));
    // The caption bar: the frame right above the tree.
    const QRect tree(m_tree->mapToGlobal(QPoint(0, 0)), m_tree->size());
    qtfront::ElasticFrameWidget* caption = nullptr;
    for (auto* frame : m_window->findChildren<qtfront::ElasticFrameWidget*>()) {
        const QRect at(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        // A frame counts as above when it ends before the tree's top and spans the tree's left
        // edge. Several frames can qualify, so the loop keeps the one whose bottom is lowest, the
        // nearest to the tree.
        const bool above = at.bottom() < tree.top() && at.left() <= tree.left() && at.right() >= tree.left();
        if (above && (!caption || at.bottom() > caption->mapToGlobal(QPoint(0, caption->height())).y())) caption = frame;
    }
    ASSERT_NE(caption, nullptr);
    const QImage bar = caption->grab().toImage();
    // Samples the bar one pixel in from its right and top edges.
    EXPECT_EQ(QColor(bar.pixel(bar.width() - 2, 1)), QColor(0x20, 0x22, 0x25));
    QApplication::setPalette(saved);
}

TEST_F(HostFixture, a_screenshot_of_the_main_window_shows_the_sample_site_with_icons_and_text) {
    Run("expand /Channels\nclick /Channels/News\n");
    const fs::path file = m_folder.Path() / "window.png";
    // Makes the screenshot object and calls it once with the target file.
    deskhost::OffscreenScreenshots(Host())(file);
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 600);
    std::set<QRgb> colours;
    int dark = 0;
    // Looks at every second pixel in both directions, a quarter of the image, which is enough for
    // these rough limits. An image left blank would have few colours and hardly any dark pixels.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (qGray(pixel) < 80) ++dark;
        }
    EXPECT_GT(colours.size(), 50u) << "icons in several colours";
    EXPECT_GT(dark, 500) << "text";
}

// The headless tour takes screenshots of a window it shows offscreen; that window must not make
// the script's commands ask a person who is not there (a delete waited for an answer for ever).
TEST_F(HostFixture, a_script_that_takes_screenshots_is_asked_nothing_by_the_window_it_shows) {
    Run("expand /Channels\nclick /Channels/News\n");
    // Kept in a variable so that the object, and the window it shows, are still there when the
    // delete below runs.
    const auto screenshot = deskhost::OffscreenScreenshots(Host());
    screenshot(m_folder.Path() / "before.png");
    bool asked = false;
    // A modal dialog runs its own event loop, in which this timer would fire. It then notes the
    // question and closes it, so the test fails instead of hanging.
    QTimer::singleShot(0, [&asked] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    Run("delete \"/Channels/News/Old Announcement\"\n");
    // If no dialog came up, the timer may still be waiting; it fires here, while the flag it
    // refers to exists.
    qt_test::Settle();
    EXPECT_FALSE(asked);
    // The delete must also have taken effect, so being asked nothing cannot simply mean that
    // nothing was done.
    EXPECT_EQ(Run("dump list\n").find("Old Announcement"), std::string::npos);
}

}  // namespace
}  // namespace host_test
