#pragma once
// The outside HTML editor manager: Start records the template it was asked to edit.

#include "interfaces/EditorManager.h"

#include "com/Object.h"

namespace outside {

class EditorManagerObject final : public com::Object<EditorManagerObject, ox::EditorManager> {
public:
    void Start(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
               const com::Ptr<ox::TemplateNode>& templateNode, const com::Ptr<ox::MainWindow>& mainWindow) override;

    static const com::DispatchTable<EditorManagerObject>& Members();
};

}  // namespace outside
