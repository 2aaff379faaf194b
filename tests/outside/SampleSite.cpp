/*
 * Finds nodes by name for the tests: GuidAt starts at the server root and calls ChildNamed once
 * for each part of the path, feeding the GUID found into the next step.
 */
#include "SampleSite.h"

#include "interfaces/Server.h"

#include "com/Ptr.h"

#include <sstream>
#include <stdexcept>

namespace outside::test {

std::string ChildNamed(ox::Server& server, const std::string& parent, const std::string& name) {
    auto children = server.GetNodeByGuid(parent, true)->Children();
    // Whoever fetches this node shares its children collection, so the filter is saved here and
    // put back before the throw below.
    const int32_t saved = children->TypeFilter();
    children->SetTypeFilter(0);
    std::string found;
    for (int32_t i = 0; i < children->Count() && found.empty(); ++i) {
        const std::string guid = children->ItemGuid(i);
        if (server.GetNodeByGuid(guid, true)->Name() == name) found = guid;
    }
    children->SetTypeFilter(saved);
    if (found.empty()) throw std::runtime_error("no child named " + name);
    return found;
}

std::string GuidAt(ox::Server& server, const std::string& path) {
    std::string guid = com::Query<ox::Node>(com::Ptr<ox::Server>(&server))->Guid();
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) guid = ChildNamed(server, guid, name);
    return guid;
}

}  // namespace outside::test
