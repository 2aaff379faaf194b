#pragma once
// The content server. The server object also answers Node: it is the root node.

#include "interfaces/GuidList.h"
#include "interfaces/Node.h"
#include "interfaces/UserNode.h"
#include "com/Error.h"
#include "com/Variant.h"

#include <string>

namespace ox {

class Server : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB861-4A50-11D1-9945-00A024E64816}");

    // The error number of GetNodeByGuid for a GUID that names no object on the server.
    static constexpr int32_t NodeNotFound = com::err::ObjectErrorBase + 0x200;

    // The node with that GUID; an unknown GUID fails with NodeNotFound.
    virtual com::Ptr<Node> GetNodeByGuid(const std::string& guid, bool flag) = 0;
    virtual com::Ptr<UserNode> GetUserNodeByGuid(const std::string& guid) = 0;
    // A query: choose it by name ("ShortcutsToNode"), set its parameters ("GuidOfNode"), run it.
    virtual void SetQuery(const std::string& name) = 0;
    virtual void SetQueryParameter(const std::string& name, const com::Variant& value, bool flag) = 0;
    virtual com::Ptr<GuidList> RunQuery() = 0;

protected:
    ~Server() override = default;
};

}  // namespace ox
