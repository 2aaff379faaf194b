#pragma once
// The current user's rights on a node, as read with the node.

#include "interfaces/NodeRights.h"

#include "com/Object.h"

namespace outside {

class RightsObject final : public com::Object<RightsObject, ox::NodeRights> {
public:
    explicit RightsObject(int32_t mask) : m_mask(mask) {}

    int32_t Mask() override { return m_mask; }

    static const com::DispatchTable<RightsObject>& Members() {
        static const com::DispatchTable<RightsObject> table{com::Get(1, "Mask", &RightsObject::Mask)};
        return table;
    }

private:
    int32_t m_mask;
};

}  // namespace outside
