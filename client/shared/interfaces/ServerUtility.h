#pragma once
// Helpers over the server: well-known root containers, workflow states, the recycler test.

#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include <cstdint>
#include <string>

namespace ox {

class ServerUtility : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{28800360-1CE2-11D2-88F6-006097B58A00}");

    // Kinds of WellKnownGuid.
    static constexpr int32_t RootFolder = 1, SecondFolder = 2, RootChannel = 3, SecondChannel = 4;
    static constexpr int32_t RootResourceGallery = 5, SecondResourceGallery = 6;
    static constexpr int32_t RootTemplateGallery = 7, SecondTemplateGallery = 8;
    static constexpr int32_t RootControlGallery = 10, SecondControlGallery = 11;

    // The GUID of the root container of that kind; an unknown kind fails with error 5.
    virtual std::string WellKnownGuid(const com::Ptr<Session>& session, const com::Ptr<Server>& server,
                                      int32_t kind) = 0;
    virtual int32_t PageState(const com::Ptr<Session>& session, const com::Ptr<Server>& server,
                              const com::Ptr<Node>& node) = 0;
    virtual int32_t PostingState(const com::Ptr<Session>& session, const com::Ptr<Server>& server,
                                 const com::Ptr<Node>& node) = 0;
    virtual int32_t TemplateState(const com::Ptr<Session>& session, const com::Ptr<Server>& server,
                                  const com::Ptr<Node>& node) = 0;
    virtual bool IsInRecycler(const com::Ptr<Session>& session, const com::Ptr<Server>& server,
                              const com::Ptr<Node>& node) = 0;

protected:
    ~ServerUtility() override = default;
};

}  // namespace ox
