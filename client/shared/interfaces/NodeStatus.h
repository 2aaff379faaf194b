#pragma once
// The status of a node: flag bits, and a way to make the next read come fresh from the server.

#include "com/Dispatch.h"

#include <cstdint>

namespace ox {

class NodeStatus : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB85C-4A50-11D1-9945-00A024E64816}");

    static constexpr int32_t FlagVisible = 4;   // usable by clients
    static constexpr int32_t FlagHidden = 128;  // hidden from clients even when visible

    virtual int32_t Flags() = 0;
    // With True: the next reads of the node (its fields and children) come from the server.
    virtual void Refresh(bool fromServer) = 0;

protected:
    ~NodeStatus() override = default;
};

}  // namespace ox
