#pragma once
// RemoteObject: the proxy of an object that lives in another process. Every late-bound call
// (member by name or dispatch id, any kind, Variant arguments) goes to the object and back,
// by-reference arguments written back, an Error raised there raised here with its number, source
// and description. Its last release gives the owner back every reference it was lent.

#include "Marshal.h"

#include "com/Dispatch.h"
#include "com/TextFold.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace remote {

class RemoteObject final : public virtual com::Dispatch {
public:
    RemoteObject(std::string owner, uint64_t id) : m_owner(std::move(owner)), m_id(id) {}

    bool Supports(const com::Guid& iid) const override;  // asked of the object once per face
    com::Unknown* TearOff(const com::Guid& iid) override;  // a face proxy, where one is registered
    com::DispId IdOfName(std::string_view name) const override;  // asked once per name
    com::Variant Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) override;
    // A name not asked before goes with the call, and its dispatch id comes back with the answer.
    com::Variant InvokeByName(std::string_view name, com::CallKind kind, std::span<com::Variant> args) override;

    const std::string& Owner() const { return m_owner; }
    uint64_t Id() const { return m_id; }
    void AddReference() { ++m_references; }

protected:
    ~RemoteObject() override;

private:
    using Writer = std::function<void(sdbus::MethodCall&, const std::vector<WireValue>&)>;
    // Sends the call with the arguments, writes back the ones changed there, returns the result
    // (and the member's dispatch id, when the answer has one).
    com::Variant Call(const char* method, const Writer& write, std::span<com::Variant> args, com::DispId* dispId);

    std::string m_owner;  // the owner's unique bus name
    uint64_t m_id;
    uint32_t m_references = 1;  // the owner's count for this process
    mutable std::unordered_map<std::string, com::DispId, com::NoCaseHash, com::NoCaseEqual> m_ids;  // case-blind; a lookup allocates nothing
    mutable std::map<com::Guid, bool> m_faces;
};

}  // namespace remote
