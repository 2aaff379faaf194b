#pragma once
// IPopulate: the provider of keys. A fill drives it in one order (SetContainerKey, Count once,
// then Item and IsValidToUseNode position by position), and a provider answers consistently until
// the next SetContainerKey.

#include "ContractTypes.h"

namespace Panelkit {

class IPopulate : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{63F41D92-3B2F-11D4-9F2B-00B0D0285288}");
    static const com::DispatchTable<IPopulate>& FaceMembers();  // its members, late-bound

    virtual std::string Item(const com::Variant& vntIndexKey) = 0;  // key at a 0-based position
    virtual int32_t Count() = 0;                                     // children after the filter
    virtual com::Ptr<com::Unknown> NewEnum() = 0;                    // no object from our providers
    // With bRefresh True the provider first discards what it holds for that container.
    virtual void SetContainerKey(const std::string& strKey, bool& bRefresh) = 0;
    virtual std::string ContainerKey() = 0;
    virtual void SetNodeSelectedKey(const std::string& strKey) = 0;  // the key last clicked in the tree
    virtual std::string NodeSelectedKey() = 0;
    virtual void SetFilter(int32_t& lFilter) = 0;                    // node-type mask; 0: no restriction
    virtual bool IsContainer(const std::string& strKey) = 0;         // can be opened to list children
    virtual bool IsLeafNode(const std::string& strKey) = 0;          // can have no children
    virtual bool IsParentNode(const std::string& strKey) = 0;        // has children now
    virtual bool ClearTreeCollection() = 0;
    virtual bool IsValidToUseNode(const std::string& strGuid) = 0;   // False: the widgets skip the key

protected:
    ~IPopulate() override = default;
};

}  // namespace Panelkit
