/*
 * Hands a test a tree widget that is already initialised, with its display object, provider,
 * binders, session, server and window in place. The helpers find nodes by key in the widget's own
 * control, so tests check what the control really holds. A test usually fills a branch, clears the
 * log, acts through the widget or the control's User methods, and compares the log.
 */
#pragma once
// A tree widget wired as a host wires it, with recording doubles all writing to one log.

#include "CallLog.h"
#include "FakeHost.h"
#include "HostDoubles.h"
#include "RecordingBinders.h"
#include "RecordingDisplays.h"
#include "RecordingErrorDialog.h"
#include "RecordingProvider.h"

#include "QVTreeview.h"

#include "com/Collection.h"

#include "OxCliCmn/TreePlaceholders.h"

#include <gtest/gtest.h>

namespace widgets_test {

class TreeFixture : public ::testing::Test, protected HostDoubles {
protected:
    void SetUp() override {
        tree->SetTreeviewDisplay(display);
        tree->SetPopulate(provider);
        tree->SetBindWidgetAction(action);
        tree->SetContextMenu(menu);
        tree->SetOLEDragDrop(drag);
        tree->Init(session, server, window, false);
        // Init makes calls of its own on the doubles; clearing after it leaves a test with just
        // the calls it causes.
        log->Clear();
        ShownErrors().clear();
    }

    controls::TreeView& Control() const { return *tree->tvContainerNodes(); }
    com::Ptr<controls::Node> NodeOf(const std::string& key) const { return Control().Item(com::Variant(key)); }
    std::vector<std::string> ChildKeys(const std::string& key) const {
        std::vector<std::string> keys;
        for (const auto& child : NodeOf(key)->ChildNodes()) keys.push_back(child->Key());
        return keys;
    }
    bool HasPlaceholder(const std::string& key) const { return !OxCliCmn::IsBranchFilled(NodeOf(key)); }
    // Adds a top-level node and fills it with the given children.
    void FillTop(const std::string& key, std::vector<std::string> children) {
        // The table entry has to exist before Expand, which reads it. Expand reports a failure to
        // the error dialog instead of throwing, so a failed fill shows up in ShownErrors.
        provider->children[key] = std::move(children);
        tree->Add(key);
        tree->Expand(key);
    }
    std::pair<float, float> PointOf(const std::string& key) const { return Control().PointOf(NodeOf(key)); }
    static constexpr float kEmptyX = 100;
    static constexpr float kEmptyY = 3500;  // below every row

    // Can use log in its initialiser because base classes are constructed before members.
    com::Ptr<RecordingTreeDisplay> display = com::Make<RecordingTreeDisplay>(log);
    com::Ptr<Panelkit::QVTreeview> tree = com::Make<Panelkit::QVTreeview>();
};

}  // namespace widgets_test
