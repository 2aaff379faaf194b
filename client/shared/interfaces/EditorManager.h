/*
 * Declares the abstract interface through which a client hands a template to the external editor,
 * together with the session, server and window it works with.
 */
#pragma once
// The outside HTML editor manager.

#include "interfaces/MainWindow.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"
#include "interfaces/TemplateNode.h"

namespace ox {

class EditorManager : public virtual com::Dispatch {
public:
    // Identifies the interface; the class itself has a separate id, CLSID_EditorManager.
    static constexpr com::Guid IID = com::Guid::Literal("{79417BEB-6B4F-11D1-8679-0060979CEDAD}");

    // Starts editing the template.
    virtual void Start(const com::Ptr<Session>& session, const com::Ptr<Server>& server,
                       const com::Ptr<TemplateNode>& templateNode, const com::Ptr<MainWindow>& mainWindow) = 0;

protected:
    ~EditorManager() override = default;
};

}  // namespace ox
