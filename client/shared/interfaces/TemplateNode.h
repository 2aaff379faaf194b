#pragma once
// The face of a template node that gives its MIME type.

#include "interfaces/Node.h"

#include <string>

namespace ox {

class TemplateNode : public virtual Node {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB87A-4A50-11D1-9945-00A024E64816}");

    using BaseFace = Node;

    virtual std::string MimeType() = 0;

protected:
    ~TemplateNode() override = default;
};

}  // namespace ox
