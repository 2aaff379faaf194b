#pragma once
// The node operations of the host's menus, drags and label edits. Each one writes through the
// content server, queues what changed in a CEventHandler and fires it, so every view learns of
// the change through the main window's database-change events. The main window is busy while an
// operation runs; a failure is shown through ReportError, queues nothing and returns false.

#include "server/ContentServer.h"

#include "CEventHandler.h"

#include "interfaces/MainWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace deskhost {

class NodeOperations {
public:
    NodeOperations(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow);
    ~NodeOperations();

    bool Rename(const std::string& guid, const std::string& name);
    bool Move(const std::string& guid, const std::string& newParentGuid);
    // Into the node's recycler, which the views see as a move; from a recycler, for good.
    bool Delete(const std::string& guid);
    bool Approve(const std::string& guid);
    std::optional<std::string> Create(const std::string& parentGuid, const std::string& name, int32_t type);

private:
    using Handler = Panelkit::CEventHandler;
    bool Run(std::string_view procedure, const std::function<void(Handler&)>& body);
    com::Ptr<ox::Node> Fetch(const std::string& guid);  // afresh from the database

    outside::ContentServer& m_content;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<Handler> m_events;
};

}  // namespace deskhost
