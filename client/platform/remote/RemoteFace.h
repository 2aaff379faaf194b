#pragma once
// Faces of remote objects: a component that takes an early-bound face (ox::Session) of an object
// living in another process gets a face proxy, made by the factory registered for the face's id,
// whose members call the object late-bound. The proxy passes back home as the object itself.

#include "RemoteObject.h"

#include "com/Ptr.h"

#include <functional>

namespace remote {

class RemoteFace {
public:
    virtual const com::Ptr<RemoteObject>& Remote() const = 0;

protected:
    ~RemoteFace() = default;
};

using FaceFactory = std::function<com::Ptr<com::Unknown>(const com::Ptr<RemoteObject>&)>;
void RegisterFace(const com::Guid& iid, FaceFactory factory);
com::Ptr<com::Unknown> MakeFace(const com::Guid& iid, const com::Ptr<RemoteObject>& remote);  // or nothing

// FaceProxy<Face>: the base of a face proxy; the derived class implements Face's members with
// Call, Get and Put.
template <class Face>
class FaceProxy : public Face, public RemoteFace {
public:
    explicit FaceProxy(com::Ptr<RemoteObject> remote) : m_remote(std::move(remote)) {}

    const com::Ptr<RemoteObject>& Remote() const override { return m_remote; }
    bool Supports(const com::Guid& iid) const override {
        return iid == Face::IID || iid == com::IID_IUnknown || iid == com::IID_IDispatch || m_remote->Supports(iid);
    }
    com::Unknown* TearOff(const com::Guid& iid) override { return m_remote->TearOff(iid); }
    com::DispId IdOfName(std::string_view name) const override { return m_remote->IdOfName(name); }
    com::Variant Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) override {
        return m_remote->Invoke(id, kind, args);
    }
    com::Variant InvokeByName(std::string_view name, com::CallKind kind, std::span<com::Variant> args) override {
        return m_remote->InvokeByName(name, kind, args);
    }

protected:
    com::Variant Call(std::string_view member, std::vector<com::Variant> args = {}) {
        return com::CallMethod(m_remote, member, std::move(args));
    }
    com::Variant Get(std::string_view member, std::vector<com::Variant> args = {}) {
        return com::GetProperty(m_remote, member, std::move(args));
    }
    // Writes a property (the value last): Let for a value, Set for an object by reference.
    void Put(std::string_view member, com::CallKind kind, std::vector<com::Variant> args) {
        com::Invoke(m_remote, member, kind, args);
    }

private:
    com::Ptr<RemoteObject> m_remote;
};

}  // namespace remote
