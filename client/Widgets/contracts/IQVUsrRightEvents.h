#pragma once
// IQVUsrRightEvents: published for hosts; nothing in the component set implements or calls it.

#include "ContractTypes.h"

namespace Panelkit {

class IQVUsrRightEvents : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EBA-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IQVUsrRightEvents>& FaceMembers();  // its members, late-bound

    virtual void ClickEvent(int32_t lIndex) = 0;

protected:
    ~IQVUsrRightEvents() override = default;
};

}  // namespace Panelkit
