#pragma once
// The do-nothing class published beside the IQVUIPersist contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IQVUIPersist.h"

namespace Panelkit::abstract {

class IQVUIPersist final : public com::Object<IQVUIPersist, Panelkit::IQVUIPersist> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{FF793B00-D44D-11D3-925C-00C04F8F3914}");

    bool ReadRegistryData() override { return {}; }
    void SaveRegistryData() override {}

    static const com::DispatchTable<Panelkit::IQVUIPersist>& Members() { return Panelkit::IQVUIPersist::FaceMembers(); }
};

}  // namespace Panelkit::abstract
