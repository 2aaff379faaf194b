/*
 * Turns the text by which a script names a node into the node's key. A GUID passes straight
 * through; a path is walked from the server root, one child lookup per name, and the first name
 * that cannot be found ends the walk with an error.
 */
#include "host/NodePaths.h"

#include "interfaces/NodeCollection.h"

#include "com/Error.h"

#include <ranges>

namespace deskhost {

namespace {

[[noreturn]] void Refuse(std::string_view path, const std::string& why) {
    throw com::Error(com::err::InvalidArgument, "deskhost", "no node '" + std::string(path) + "': " + why);
}

// The child of that name, or empty; the collection's type filter is left as it was.
std::string ChildNamed(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& parent, std::string_view name) {
    const com::Ptr<ox::NodeCollection> children = parent->Children();
    const int32_t filter = children->TypeFilter();
    children->SetTypeFilter(0);
    std::string found;
    // The search stops at the first match, so among children of the same name the earliest one
    // wins.
    for (int32_t i = 0; i < children->Count() && found.empty(); ++i) {
        const std::string guid = children->ItemGuid(i);
        if (server->GetNodeByGuid(guid, true)->Name() == name) found = guid;
    }
    children->SetTypeFilter(filter);
    return found;
}

}  // namespace

std::string KeyOfPath(const com::Ptr<ox::Server>& server, std::string_view path) {
    // The GUID is not looked up here, so an unknown one is left for the caller to meet.
    if (path.starts_with('{')) return std::string(path);
    if (!path.starts_with('/')) Refuse(path, "a path starts with '/' and a GUID with '{'");
    // The server object is itself the root node, so "/" alone gives the root's key.
    com::Ptr<ox::Node> node = com::Query<ox::Node>(server);
    std::string key = node->Guid();
    for (const auto part : std::views::split(path.substr(1), '/')) {
        const std::string_view name(part.begin(), part.end());
        // Empty parts are skipped, so "/Channels//News/" leads to the same node as
        // "/Channels/News".
        if (name.empty()) continue;
        key = ChildNamed(server, node, name);
        // At this point node is still the parent, which is why the message can name it.
        if (key.empty()) Refuse(path, "'" + node->Name() + "' has no child '" + std::string(name) + "'");
        node = server->GetNodeByGuid(key, true);
    }
    return key;
}

}  // namespace deskhost
