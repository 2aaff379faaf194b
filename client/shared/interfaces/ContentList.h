#pragma once
// The content entries of a resource.

#include "interfaces/Content.h"

#include <cstdint>
#include <string>

namespace ox {

class ContentList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB863-4A50-11D1-9945-00A024E64816}");

    virtual int32_t Count() = 0;
    virtual com::Ptr<Content> Item(int32_t index) = 0;                  // 0-based; out of range fails with 9
    virtual com::Ptr<Content> ItemByName(const std::string& name) = 0;  // nothing when absent

protected:
    ~ContentList() override = default;
};

}  // namespace ox
