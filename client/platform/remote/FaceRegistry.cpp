/*
 * Maps interface ids to the factories that wrap a remote object in a face; an id without a factory
 * gives a null pointer.
 */
#include "RemoteFace.h"

#include <unordered_map>

namespace remote {

namespace {
std::unordered_map<com::Guid, FaceFactory>& Factories() {
    // Built on first use, so registration works during static initialisation too.
    static std::unordered_map<com::Guid, FaceFactory> factories;
    return factories;
}
}  // namespace

void RegisterFace(const com::Guid& iid, FaceFactory factory) { Factories().insert_or_assign(iid, std::move(factory)); }

com::Ptr<com::Unknown> MakeFace(const com::Guid& iid, const com::Ptr<RemoteObject>& remote) {
    const auto found = Factories().find(iid);
    return found == Factories().end() ? com::Ptr<com::Unknown>() : found->second(remote);
}

}  // namespace remote
