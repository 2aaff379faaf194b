#pragma once
// CEventHandler as the viewer publishes it: the same change-event batcher as Panelkit's, under
// the viewer's identities. Listed in the registry but not creatable; the viewer's own code makes
// one with com::Make.

#include "EventBatch/CEventHandler.h"

namespace Pageview {

class _CEventHandler : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{A7FB7FBA-7A20-11D4-9F82-00B0D0285288}");
};

inline constexpr com::Guid CLSID_CEventHandler = com::Guid::Literal("{73C03422-FA94-11D3-92AD-00C04F8F3914}");

using CEventHandler = EventBatch::CEventHandler<_CEventHandler>;

}  // namespace Pageview

extern template class EventBatch::CEventHandler<Pageview::_CEventHandler>;
