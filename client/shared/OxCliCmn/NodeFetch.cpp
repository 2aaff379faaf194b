/*
 * Fetches server nodes by GUID and builds name paths by climbing from parent to parent. FetchNode
 * and NodeNamePath do their server calls inside WithCompactRepresentation; TryGetNodeByGuid does
 * not, and serves FetchNode as the variant that turns a com::Error into an empty pointer.
 */
#include "OxCliCmn/NodeFetch.h"

#include "OxCliCmn/CompactRepresentation.h"
#include "OxCliCmn/Required.h"

#include "interfaces/NodeTypeMask.h"

namespace OxCliCmn {

com::Ptr<ox::Node> FetchNode(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                             const std::string& guid, bool flag, bool raiseErrors) {
    return WithCompactRepresentation(Required(session), [&] {
        if (raiseErrors) return Required(server).GetNodeByGuid(guid, flag);
        std::string ignored;
        return TryGetNodeByGuid(server, guid, flag, ignored);
    });
}

com::Ptr<ox::Node> TryGetNodeByGuid(const com::Ptr<ox::Server>& server, const std::string& guid, bool flag,
                                    std::string& errorText) {
    try {
        com::Ptr<ox::Node> node = Required(server).GetNodeByGuid(guid, flag);
        // Clears text left by an earlier failed call that used the same string.
        errorText.clear();
        return node;
    } catch (const com::Error& error) {
        errorText = error.Description();
        return {};
    }
}

std::string NodeNamePath(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                         const std::string& guid, bool includeSelf) {
    return WithCompactRepresentation(Required(session), [&] {
        ox::Server& source = Required(server);
        com::Ptr<ox::Node> node = source.GetNodeByGuid(guid, true);
        std::string path = includeSelf ? Required(node).Name() : std::string();
        // Each round puts the parent's name in front. For C in B in A the path grows from "C" to
        // "B/C" to "A/B/C"; without includeSelf it goes from empty to "B/" to "A/B/".
        for (;;) {
            node = source.GetNodeByGuid(Required(node).ParentGuid(), true);
            if (Required(node).Type() == ox::ntServerRoot) return path;
            path = node->Name() + "/" + path;
        }
    });
}

}  // namespace OxCliCmn
