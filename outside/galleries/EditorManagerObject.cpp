/*
 * Registers the editor manager class and carries out Start, which opens no editor: it checks the
 * template and appends the call to the log shared with the galleries.
 */
#include "galleries/EditorManagerObject.h"

#include "galleries/GalleryCallLog.h"

#include "interfaces/ClassIds.h"

#include "com/Registry.h"

namespace outside {

namespace {
const com::ClassRegistration registration({"OXControls.EditorManager", ox::CLSID_EditorManager, ox::EditorManager::IID,
                                           ox::LIBID_OXControls, true, com::FactoryOf<EditorManagerObject>()});
}

void EditorManagerObject::Start(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                                const com::Ptr<ox::TemplateNode>& templateNode,
                                const com::Ptr<ox::MainWindow>& mainWindow) {
    // Checked before logging, so a refused call leaves no entry. The other three arguments are not
    // checked here.
    if (!templateNode) throw com::Error::Runtime(com::err::ObjectRequired, "EditorManager", "Start needs a template");
    // The id and name repeat those in Members and must change with them.
    GalleryCalls().push_back({"EditorManager", 1, "Start", {session, server, templateNode, mainWindow}});
}

const com::DispatchTable<EditorManagerObject>& EditorManagerObject::Members() {
    static const com::DispatchTable<EditorManagerObject> table{com::Method(1, "Start", &EditorManagerObject::Start)};
    return table;
}

}  // namespace outside
