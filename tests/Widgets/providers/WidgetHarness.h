/*
 * Builds tree and list widgets around recording fakes, and reads a finished tree back as plain
 * strings for assertions. Both builders take the action, menu, drag and main window from one
 * Wiring, so a tree and a list built from the same Wiring share those objects and their log. The
 * caller supplies the display, provider, session and server. The readers look a node up by key and
 * report what the tree model holds at that moment, so they need a key that is in the tree.
 */
#pragma once
// Real tree and list widgets wired as a host wires them: display object first, then provider and
// binders, then Init with the server's session and server and a main window that logs ShowBusy.

#include "NamingDisplay.h"

#include "CallLog.h"
#include "FakeHost.h"
#include "RecordingBinders.h"

#include "QVListview.h"
#include "QVTreeview.h"

#include "controls/Node.h"
#include "controls/TreeView.h"

#include <vector>

namespace providers_test {

// The log has to stay the first member: members are initialised in declaration order, and the four
// fakes below are each made with it.
struct Wiring {
    widgets_test::Log log = std::make_shared<widgets_test::CallLog>();
    com::Ptr<widgets_test::FakeMainWindow> mainWindow = com::Make<widgets_test::FakeMainWindow>(log);
    com::Ptr<widgets_test::RecordingAction> action = com::Make<widgets_test::RecordingAction>(log);
    com::Ptr<widgets_test::RecordingContextMenu> menu = com::Make<widgets_test::RecordingContextMenu>(log);
    com::Ptr<widgets_test::RecordingDragDrop> drag = com::Make<widgets_test::RecordingDragDrop>(log);
};

inline com::Ptr<Panelkit::QVTreeview> MakeTree(Wiring& wiring, com::Ptr<Panelkit::ITreeviewDisplay> display,
                                               com::Ptr<Panelkit::IPopulate> provider,
                                               com::Ptr<ox::Session> session, com::Ptr<ox::Server> server) {
    auto tree = com::Make<Panelkit::QVTreeview>();
    tree->SetTreeviewDisplay(std::move(display));
    tree->SetPopulate(std::move(provider));
    tree->SetBindWidgetAction(wiring.action);
    tree->SetContextMenu(wiring.menu);
    tree->SetOLEDragDrop(wiring.drag);
    // Init comes last because the widget's collaborators have to be in place by then. The session
    // and server are moved in here, so neither parameter may be used afterwards.
    tree->Init(std::move(session), std::move(server), wiring.mainWindow, false);
    return tree;
}

// One NamingDisplay serves as both the display and the sort of the list, which is why it is taken
// by reference and not moved as in MakeTree.
inline com::Ptr<Panelkit::QVListview> MakeList(Wiring& wiring, const com::Ptr<NamingDisplay>& display,
                                               com::Ptr<Panelkit::IPopulate> provider,
                                               com::Ptr<ox::Session> session, com::Ptr<ox::Server> server) {
    auto list = com::Make<Panelkit::QVListview>();
    list->SetListviewDisplay(display);
    list->SetListViewSort(display);
    list->SetPopulate(std::move(provider));
    list->SetBindWidgetAction(wiring.action);
    list->SetContextMenu(wiring.menu);
    list->SetOLEDragDrop(wiring.drag);
    list->Init(std::move(session), std::move(server), wiring.mainWindow, false);
    return list;
}

// The node's children in the order shown.
inline std::vector<std::string> ChildKeys(const com::Ptr<Panelkit::QVTreeview>& tree, const std::string& key) {
    std::vector<std::string> keys;
    for (const auto& child : tree->tvContainerNodes()->Item(com::Variant(key))->ChildNodes()) keys.push_back(child->Key());
    return keys;
}

// Walks the children in the same order as ChildKeys, so index i of both results is the same child
// as long as the tree has not changed in between.
inline std::vector<std::string> ChildTexts(const com::Ptr<Panelkit::QVTreeview>& tree, const std::string& key) {
    std::vector<std::string> texts;
    for (const auto& child : tree->tvContainerNodes()->Item(com::Variant(key))->ChildNodes())
        texts.push_back(child->Text());
    return texts;
}

// True when the node shows an expand button that reads nothing yet: one child tagged "DUMMY".
inline bool HasPlaceholder(const com::Ptr<Panelkit::QVTreeview>& tree, const std::string& key) {
    const auto node = tree->tvContainerNodes()->Item(com::Variant(key));
    // The count is tested first, so a node without children gives false before Child() is
    // dereferenced.
    return node->Children() == 1 && node->Child()->Tag().ToString() == "DUMMY";
}

}  // namespace providers_test
