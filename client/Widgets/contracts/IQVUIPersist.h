#pragma once
// IQVUIPersist: the geometry store of a widget.

#include "ContractTypes.h"

namespace Panelkit {

class IQVUIPersist : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB6-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IQVUIPersist>& FaceMembers();  // its members, late-bound

    virtual bool ReadRegistryData() = 0;  // True when a stored value was found
    virtual void SaveRegistryData() = 0;

protected:
    ~IQVUIPersist() override = default;
};

}  // namespace Panelkit
