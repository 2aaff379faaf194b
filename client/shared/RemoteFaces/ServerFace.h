#pragma once
// The Server face of a content server living in another process. The objects it gives answer
// their faces where a face proxy is registered for them.

#include "interfaces/Server.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class ServerFace final : public remote::FaceProxy<ox::Server> {
public:
    using FaceProxy::FaceProxy;
    com::Ptr<ox::Node> GetNodeByGuid(const std::string& guid, bool flag) override {
        return Call("GetNodeByGuid", {com::Variant(guid), com::Variant(flag)}).ToObject<ox::Node>();
    }
    com::Ptr<ox::UserNode> GetUserNodeByGuid(const std::string& guid) override {
        return Call("GetUserNodeByGuid", {com::Variant(guid)}).ToObject<ox::UserNode>();
    }
    void SetQuery(const std::string& name) override { Call("SetQuery", {com::Variant(name)}); }
    void SetQueryParameter(const std::string& name, const com::Variant& value, bool flag) override {
        Call("SetQueryParameter", {com::Variant(name), value, com::Variant(flag)});
    }
    com::Ptr<ox::GuidList> RunQuery() override { return Call("RunQuery").ToObject<ox::GuidList>(); }
};

}  // namespace RemoteFaces
