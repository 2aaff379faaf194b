#pragma once
// IQVTreeview: the tree widgets' own contract. AddChild may be called by a provider while the
// tree asks it for Count.

#include "ContractTypes.h"

namespace Panelkit {

class IWidget;
class ITreeviewDisplay;

class IQVTreeview : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{7C2F1751-0BF7-11D4-92CE-00C04F8F3914}");
    static const com::DispatchTable<IQVTreeview>& FaceMembers();  // its members, late-bound

    virtual void Expand(const std::string& strNodeGUID) = 0;  // fills the branch and opens it
    virtual void SetTreeviewDisplay(com::Ptr<ITreeviewDisplay> display) = 0;  // before Init
    virtual com::Ptr<IWidget> Widget() = 0;
    virtual void AddChild(const std::string& strParentKey, const std::string& strkeyChildKey) = 0;
    // At position i, or at the end when i is 0; a failure is ignored.
    virtual void AddNewIconToImagList(int32_t i, const std::string& strKey,
                                      com::Ptr<controls::IPictureDisp> pPicture) = 0;

protected:
    ~IQVTreeview() override = default;
};

}  // namespace Panelkit
