#pragma once
// IQVTextDisplay: published for hosts; nothing in the component set implements or calls it.

#include "ContractTypes.h"

namespace Panelkit {

class IQVTextDisplay : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB8-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IQVTextDisplay>& FaceMembers();  // its members, late-bound

    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() = 0;
    virtual void GetDataValue(const std::string& strDataField, std::string& strDataValue) = 0;
    virtual void SetDataValue() = 0;

protected:
    ~IQVTextDisplay() override = default;
};

}  // namespace Panelkit
