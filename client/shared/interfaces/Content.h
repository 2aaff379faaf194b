#pragma once
// One content entry of a resource ("_Content" is the resource's own data).

#include "com/Dispatch.h"

#include <string>

namespace ox {

class Content : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB862-4A50-11D1-9945-00A024E64816}");

    virtual std::string Name() = 0;
    virtual std::string MimeType() = 0;

protected:
    ~Content() override = default;
};

}  // namespace ox
