#pragma once
// IBindKeyPress: the host's key binder; the list calls it for character keys, the tree never.

#include "ContractTypes.h"

namespace Panelkit {

class IBindKeyPress : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EA5-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IBindKeyPress>& FaceMembers();  // its members, late-bound

    virtual bool HandleKeyPress(int16_t KeyAscii, int32_t lCookie) = 0;  // the result is not used

protected:
    ~IBindKeyPress() override = default;
};

}  // namespace Panelkit
