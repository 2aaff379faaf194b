#pragma once
// CEventHandler as Panelkit publishes it: the change-event batcher with Panelkit's identities.
// Listed in the registry but not creatable; the host makes its own with com::Make.

#include "contracts/ContractTypes.h"

#include "EventBatch/CEventHandler.h"

namespace Panelkit {

class _CEventHandler : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB7-0765-11D4-92C7-00C04F8F3914}");
};

inline constexpr com::Guid CLSID_CEventHandler = com::Guid::Literal("{9548CCFC-D525-11D3-9354-00C04F57E0C7}");

using CEventHandler = EventBatch::CEventHandler<_CEventHandler>;

}  // namespace Panelkit

extern template class EventBatch::CEventHandler<Panelkit::_CEventHandler>;
