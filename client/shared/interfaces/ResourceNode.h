#pragma once
// The face of a resource node that gives its contents.

#include "interfaces/ContentList.h"
#include "interfaces/Node.h"

namespace ox {

class ResourceNode : public virtual Node {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB867-4A50-11D1-9945-00A024E64816}");

    using BaseFace = Node;

    virtual com::Ptr<ContentList> Contents() = 0;

protected:
    ~ResourceNode() override = default;
};

}  // namespace ox
