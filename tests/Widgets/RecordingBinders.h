/*
 * Turns the calls a widget makes on its binders into lines of text in the CallLog passed to the
 * constructor, so binders sharing one log leave a single sequence in which order across contracts
 * can be checked. A recorded call is logged before its callback, error or out-parameter write, so
 * a failing call still shows. Answers that vary come from public fields read at the moment of the
 * call, which lets a test change them between two calls. The tooltip query leaves no line.
 */
#pragma once
// Recording binders, one per contract. The context-menu binder fails the test when
// ShowContextMenu does not follow SetContextMenuItemsState with the same arguments.

#include "CallLog.h"

#include "contracts/IBindContextMenu.h"
#include "contracts/IBindKeyPress.h"
#include "contracts/IBindOLEDragDrop.h"
#include "contracts/IBindWidgetAction.h"

#include "controls/DataObject.h"

#include "com/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace widgets_test {

class RecordingAction final : public com::Object<RecordingAction, Panelkit::IBindWidgetAction> {
public:
    explicit RecordingAction(Log log) : m_log(std::move(log)) {}

    bool dblClickAnswer = true;
    std::function<void()> onClick;  // runs inside Click, after it is recorded
    bool failClick = false;          // Click raises after it is recorded
    int16_t cancelLabelEdit = 0;  // written to BeforeLabelEdit's cancel

    void Click(const std::string& strKey) override {
        m_log->Add("Click(" + strKey + ")");
        // The callback comes before the failClick test, so it can still switch the failure on for
        // the call that is running.
        if (onClick) onClick();
        if (failClick) throw com::Error(5005, "RecordingAction", "the action binder failed");
    }
    bool DblClick(const std::string& strKey) override {
        m_log->Add("DblClick(" + strKey + ")");
        return dblClickAnswer;
    }
    void BeforeLabelEdit(const std::string& strKey, int16_t& cancel) override {
        // The incoming cancel is logged before it is overwritten. With cancelLabelEdit at -1 and
        // an incoming 0, the line reads "BeforeLabelEdit(A, 0)" and the caller gets -1 back.
        m_log->Add("BeforeLabelEdit(" + strKey + ", " + std::to_string(cancel) + ")");
        cancel = cancelLabelEdit;
    }
    void AfterLabelEdit(int16_t& cancel, const std::string& NewString) override {
        m_log->Add("AfterLabelEdit(" + std::to_string(cancel) + ", " + NewString + ")");
    }
    // Not recorded, so a tooltip query cannot disturb a test that compares the whole log.
    std::string GetToolTipText(const std::string&) override { return {}; }

private:
    Log m_log;
};

class RecordingContextMenu final : public com::Object<RecordingContextMenu, Panelkit::IBindContextMenu> {
public:
    explicit RecordingContextMenu(Log log) : m_log(std::move(log)) {}

    void SetContextMenuItemsState(bool bForItem, int32_t lCookie) override {
        m_log->Add("SetContextMenuItemsState(" + Bool(bForItem) + ", " + std::to_string(lCookie) + ")");
        m_pending = std::make_pair(bForItem, lCookie);
    }
    void ShowContextMenu(bool bForItem, int32_t lCookie) override {
        m_log->Add("ShowContextMenu(" + Bool(bForItem) + ", " + std::to_string(lCookie) + ")");
        // An empty m_pending differs from a filled one, so a show without preparation fails here
        // just as one with other arguments does. The expectation does not throw, and the reset
        // below still runs.
        EXPECT_EQ(m_pending, std::make_optional(std::make_pair(bForItem, lCookie)))
            << "ShowContextMenu without SetContextMenuItemsState of the same arguments just before";
        // One preparation serves one show; a second ShowContextMenu with the same arguments fails
        // until the state is set again.
        m_pending.reset();
    }

private:
    Log m_log;
    // Arguments of the latest SetContextMenuItemsState that no ShowContextMenu has used up yet.
    std::optional<std::pair<bool, int32_t>> m_pending;
};

class RecordingDragDrop final : public com::Object<RecordingDragDrop, Panelkit::IBindOLEDragDrop> {
public:
    explicit RecordingDragDrop(Log log) : m_log(std::move(log)) {}

    int32_t allowedEffects = 1;  // what OLEStartDrag allows (copy)
    int32_t dragOverEffect = 1;  // what OLEDragOver sets

    void OLECompleteDrag(int32_t& Effect) override { m_log->Add("OLECompleteDrag(" + std::to_string(Effect) + ")"); }
    void OLEDragDrop(com::Ptr<controls::DataObject>&, int32_t&, int16_t&, int16_t&,
                     const std::string& strItemDroppedOnKey) override {
        m_log->Add("OLEDragDrop(" + strItemDroppedOnKey + ")");
    }
    void OLEDragOver(com::Ptr<controls::DataObject>&, int32_t& Effect, int16_t&, int16_t&,
                     const std::string& strItemOverKey, int16_t&, bool bControlIsDragging) override {
        m_log->Add("OLEDragOver(" + strItemOverKey + ", " + Bool(bControlIsDragging) + ")");
        // The effect that came in is replaced without being logged; the line holds just the key
        // and the dragging flag.
        Effect = dragOverEffect;
    }
    void OLEGiveFeedback(int32_t&, bool&) override { m_log->Add("OLEGiveFeedback"); }
    void OLESetData(com::Ptr<controls::DataObject>&, int16_t& DataFormat) override {
        m_log->Add("OLESetData(" + std::to_string(DataFormat) + ")");
    }
    void OLEStartDrag(com::Ptr<controls::DataObject>& Data, int32_t& AllowedEffects) override {
        m_log->Add("OLEStartDrag");
        // Gives the drag a text payload, so the data object is not left empty by the binder.
        Data->SetData(com::Variant("dragged"), controls::cf::Text);
        AllowedEffects = allowedEffects;
    }

private:
    Log m_log;
};

class RecordingKeyPress final : public com::Object<RecordingKeyPress, Panelkit::IBindKeyPress> {
public:
    explicit RecordingKeyPress(Log log) : m_log(std::move(log)) {}

    bool HandleKeyPress(int16_t KeyAscii, int32_t lCookie) override {
        m_log->Add("HandleKeyPress(" + std::to_string(KeyAscii) + ", " + std::to_string(lCookie) + ")");
        // Reports the key as handled whatever it is; the log is the sole place where keys differ.
        return true;
    }

private:
    Log m_log;
};

}  // namespace widgets_test
