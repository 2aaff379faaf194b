/*
 * Declares an object with no data of its own: a call finds the ServerStore behind the server
 * passed in and answers from there, so one object can serve several servers. The session argument
 * plays no part in the answers.
 */
#pragma once
// ServerUtility over the server substitute: well-known root containers, workflow states and the
// recycler test. It works on servers and nodes of this substitute only.

#include "interfaces/ServerUtility.h"

#include "com/Object.h"

namespace outside {

class ServerStore;

class ServerUtilityObject final : public com::Object<ServerUtilityObject, ox::ServerUtility> {
public:
    std::string WellKnownGuid(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                              int32_t kind) override;
    int32_t PageState(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                      const com::Ptr<ox::Node>& node) override;
    int32_t PostingState(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                         const com::Ptr<ox::Node>& node) override;
    int32_t TemplateState(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                          const com::Ptr<ox::Node>& node) override;
    bool IsInRecycler(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                      const com::Ptr<ox::Node>& node) override;

    static const com::DispatchTable<ServerUtilityObject>& Members();

private:
    // Throws InvalidArgument when the server is not a ServerObject. The reference does not keep
    // the store alive.
    static ServerStore& StoreOf(const com::Ptr<ox::Server>& server);
    // type is what the node must match; kind is only the word for it in the refusal.
    static int32_t StateOf(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& node, int32_t type,
                           const char* kind);
};

}  // namespace outside
