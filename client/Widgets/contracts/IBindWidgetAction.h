#pragma once
// IBindWidgetAction: the host's action binder.

#include "ContractTypes.h"

namespace Panelkit {

class IBindWidgetAction : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EA7-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IBindWidgetAction>& FaceMembers();  // its members, late-bound

    virtual void Click(const std::string& strKey) = 0;     // the item became the current one
    virtual bool DblClick(const std::string& strKey) = 0;  // True lets the list open a container
    virtual void BeforeLabelEdit(const std::string& strKey, int16_t& cancel) = 0;  // non-zero refuses
    virtual void AfterLabelEdit(int16_t& cancel, const std::string& NewString) = 0;  // non-zero keeps the old text
    virtual std::string GetToolTipText(const std::string& strKey) = 0;

protected:
    ~IBindWidgetAction() override = default;
};

}  // namespace Panelkit
