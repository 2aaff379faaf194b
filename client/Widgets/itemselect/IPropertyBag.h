#pragma once
// IPropertyBag: the container's store of the properties a control saves with its form. A control
// reads each value by name with the default to use when the bag has none, and writes each value by
// name. Names compare without regard to case.

#include "com/Object.h"

#include <string>

namespace Panelkit {

class IPropertyBag : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{55272A00-42CB-11CE-8135-00AA004BB851}");

    virtual com::Variant ReadProperty(const std::string& name, const com::Variant& defaultValue) = 0;
    virtual void WriteProperty(const std::string& name, const com::Variant& value) = 0;

protected:
    ~IPropertyBag() override = default;
};

}  // namespace Panelkit
