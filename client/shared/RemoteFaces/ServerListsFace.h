#pragma once
// The faces of what a content server in another process answers besides nodes: user accounts and
// the GUID lists of its queries.

#include "interfaces/GuidList.h"
#include "interfaces/UserNode.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class UserNodeFace final : public remote::FaceProxy<ox::UserNode> {
public:
    using FaceProxy::FaceProxy;
    std::string Guid() override { return Get("Guid").ToString(); }
    std::string AccountPath() override { return Get("AccountPath").ToString(); }
    bool IsGroup() override { return Get("IsGroup").ToBool(); }
};

class GuidListFace final : public remote::FaceProxy<ox::GuidList> {
public:
    using FaceProxy::FaceProxy;
    int32_t Count() override { return Get("Count").ToLong(); }
    std::string Item(int32_t index) override { return Get("Item", {com::Variant(index)}).ToString(); }
};

}  // namespace RemoteFaces
