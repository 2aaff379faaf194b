#pragma once
// A list of nodes of one server.

#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include <cstdint>

namespace ox {

class NodeList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{F7DB452D-4E81-11D3-92A3-00C04F57E0C7}");

    virtual void Init(const com::Ptr<Server>& server, const com::Ptr<Session>& session, int32_t flags) = 0;
    virtual void Add(const com::Ptr<Node>& node) = 0;
    virtual int32_t Count() = 0;
    virtual com::Ptr<Node> Item(int32_t index) = 0;  // 0-based; out of range fails with 9

protected:
    ~NodeList() override = default;
};

}  // namespace ox
