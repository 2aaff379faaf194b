#pragma once
// Fetching server nodes for display (with the session's compact representation switched on) and
// the name path of a node.

#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include <string>

namespace OxCliCmn {

// The node, fetched in compact representation. With raiseErrors a failing fetch passes on;
// without, it gives nothing.
com::Ptr<ox::Node> FetchNode(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                             const std::string& guid, bool flag, bool raiseErrors);
// The node, or nothing when the fetch fails; errorText gets the failure's description (empty when
// there was none). The session's options are left alone.
com::Ptr<ox::Node> TryGetNodeByGuid(const com::Ptr<ox::Server>& server, const std::string& guid, bool flag,
                                    std::string& errorText);
// The names from below the server root down to the node ("A/B/C"), joined by "/". Without
// includeSelf the node's own name is left out and the path ends in "/" ("A/B/"), or is empty for
// a node right under the root. Failures pass on.
std::string NodeNamePath(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                         const std::string& guid, bool includeSelf);

}  // namespace OxCliCmn
