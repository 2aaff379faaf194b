#pragma once
// TestControl: a bench for the outside HTML editor manager. Its Init creates the manager (once per
// control) and starts it on the given template node. As a control on a host's form it is
// 4800x2835 twips and shows one label.

#include "interfaces/EditorManager.h"
#include "interfaces/MainWindow.h"
#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "com/Object.h"
#include "controls/Label.h"

#include <vector>

namespace Markupdesk {

// The default interface _TestControl.
class ITestControl : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BB12478C-9812-11D1-868A-0060979CEDAD}");
};

class TestControl final : public com::Object<TestControl, ITestControl, controls::Control> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{BB12478D-9812-11D1-868A-0060979CEDAD}");
    static constexpr com::Guid EventsIID = com::Guid::Literal("{BB12478E-9812-11D1-868A-0060979CEDAD}");  // none

    TestControl();

    // Keeps the objects and starts the editor manager on the node's template face; failures are
    // reported, never raised. breadonly is ignored.
    void Init(const com::Ptr<ox::Session>& pOXSession, const com::Ptr<ox::Server>& pOXServer,
              const com::Ptr<ox::Node>& pOXNode, const com::Ptr<com::Unknown>& pOXSubObject,
              const com::Ptr<ox::MainWindow>& pOXMainWindow, bool& breadonly);
    // Releases what Init kept; the editor manager stays with the control.
    void UnInit();

    const com::Ptr<controls::Label>& InfoLabel() const { return m_infoLabel; }  // the control's face
    std::vector<com::Ptr<controls::Control>> Children() const override { return {m_infoLabel}; }

    static const com::DispatchTable<TestControl>& Members();

private:
    void StartEditorManager();

    com::Ptr<controls::Label> m_infoLabel;
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Node> m_node;
    com::Ptr<com::Unknown> m_subObject;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<ox::EditorManager> m_editorManager;  // made on first Init, kept until destroyed
    bool m_initialised = false;
};

}  // namespace Markupdesk
