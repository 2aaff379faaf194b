#pragma once
// The do-nothing class published beside the IBindKeyPress contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IBindKeyPress.h"

namespace Panelkit::abstract {

class IBindKeyPress final : public com::Object<IBindKeyPress, Panelkit::IBindKeyPress> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED1B-A438-11D3-B861-00C04F59224B}");

    bool HandleKeyPress(int16_t /*KeyAscii*/, int32_t /*lCookie*/) override { return {}; }

    static const com::DispatchTable<Panelkit::IBindKeyPress>& Members() { return Panelkit::IBindKeyPress::FaceMembers(); }
};

}  // namespace Panelkit::abstract
