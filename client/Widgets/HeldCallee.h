#pragma once
// HeldCallee: the object a loop of call-outs calls, read from its member before each call and held
// through it, as com::Hold would, but taken again only when the member changed. A host may let go
// of the object, or set another, from inside any call; the held reference keeps the old one alive
// until the next read, and the next read answers the member's current object (or null). A branch
// fill of many children so counts no references per child for the provider and display object.

#include "com/Ptr.h"

namespace Panelkit {

template <class T>
class HeldCallee {
public:
    explicit HeldCallee(const com::Ptr<T>& member) : m_member(member), m_held(member) {}
    HeldCallee(const HeldCallee&) = delete;
    HeldCallee& operator=(const HeldCallee&) = delete;

    // While held, an object cannot be freed, so no new one can appear at its address: comparing
    // addresses tells a change.
    const com::Ptr<T>& Current() {
        if (m_held.Get() != m_member.Get()) m_held = m_member;
        return m_held;
    }

private:
    const com::Ptr<T>& m_member;
    com::Ptr<T> m_held;
};

}  // namespace Panelkit
