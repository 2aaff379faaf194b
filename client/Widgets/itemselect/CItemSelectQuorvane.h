#pragma once
// CItemSelectQuorvane: the server options of an item-selection control's dialog: the kind of
// container to pick, as a node-type value (0 at start). Any value is kept; Browse accepts only a
// channel, a resource gallery, a template gallery or a folder.

#include "contracts/ContractTypes.h"
#include "interfaces/NodeTypeMask.h"

namespace Panelkit {

class _CItemSelectQuorvane : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EAC-0765-11D4-92C7-00C04F8F3914}");
};

class CItemSelectQuorvane final : public com::Object<CItemSelectQuorvane, _CItemSelectQuorvane> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED3A-A438-11D3-B861-00C04F59224B}");

    ox::NodeTypeMask WantedQuorvaneTypes() const { return m_wanted; }
    void SetWantedQuorvaneTypes(int32_t value) { m_wanted = static_cast<ox::NodeTypeMask>(value); }

    static const com::DispatchTable<CItemSelectQuorvane>& Members();

private:
    ~CItemSelectQuorvane() override = default;

    ox::NodeTypeMask m_wanted = static_cast<ox::NodeTypeMask>(0);
};

}  // namespace Panelkit
