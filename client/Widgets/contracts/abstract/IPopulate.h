#pragma once
// The do-nothing class published beside the IPopulate contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IPopulate.h"

namespace Panelkit::abstract {

class IPopulate final : public com::Object<IPopulate, Panelkit::IPopulate> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED21-A438-11D3-B861-00C04F59224B}");

    std::string Item(const com::Variant& /*vntIndexKey*/) override { return {}; }
    int32_t Count() override { return {}; }
    com::Ptr<com::Unknown> NewEnum() override { return {}; }
    void SetContainerKey(const std::string& /*strKey*/, bool& /*bRefresh*/) override {}
    std::string ContainerKey() override { return {}; }
    void SetNodeSelectedKey(const std::string& /*strKey*/) override {}
    std::string NodeSelectedKey() override { return {}; }
    void SetFilter(int32_t& /*lFilter*/) override {}
    bool IsContainer(const std::string& /*strKey*/) override { return {}; }
    bool IsLeafNode(const std::string& /*strKey*/) override { return {}; }
    bool IsParentNode(const std::string& /*strKey*/) override { return {}; }
    bool ClearTreeCollection() override { return {}; }
    bool IsValidToUseNode(const std::string& /*strGuid*/) override { return {}; }

    static const com::DispatchTable<Panelkit::IPopulate>& Members() { return Panelkit::IPopulate::FaceMembers(); }
};

}  // namespace Panelkit::abstract
