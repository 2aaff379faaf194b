#pragma once
// EchoObject: the object the transport tests reach in a server process of their own: it gives
// back what it is given, swaps by-reference arguments, raises the error it is told, keeps an
// object and calls back into one.

#include "com/Object.h"

namespace remote_test {

inline constexpr com::Guid IID_IEcho = com::Guid::Literal("{44444444-0000-0000-0000-000000000001}");
inline constexpr com::Guid CLSID_Echo = com::Guid::Literal("{44444444-0000-0000-0000-000000000010}");

class IEcho : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = IID_IEcho;
};

class EchoObject final : public com::Object<EchoObject, IEcho> {
public:
    com::Variant Echo(com::Variant value) { return value; }
    void Swap(com::Variant& a, com::Variant& b) { std::swap(a, b); }
    void Raise(int32_t number, std::string source, std::string description);
    void Keep(com::Variant object) { m_kept = std::move(object); }
    com::Variant Kept() { return m_kept; }
    // Calls member of object late-bound with the argument and returns its result.
    com::Variant CallBack(com::Ptr<com::Unknown> object, std::string member, com::Variant argument);
    int32_t ProcessId();
    int32_t LiveObjects();  // objects alive in the server
    int32_t ServedCalls();  // calls the server has answered, this one included

    static const com::DispatchTable<EchoObject>& Members();

private:
    com::Variant m_kept;
};

}  // namespace remote_test
