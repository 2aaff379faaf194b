#pragma once
// The DbEvent face of a database-change notification made in another process.

#include "interfaces/DbEvent.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class DbEventFace final : public remote::FaceProxy<ox::DbEvent> {
public:
    using FaceProxy::FaceProxy;
    std::string Path() override { return Get("Path").ToString(); }
    void SetPath(const std::string& path) override { Put("Path", com::CallKind::Let, {com::Variant(path)}); }
    std::string EventName() override { return Get("EventName").ToString(); }
    void SetEventName(const std::string& name) override { Put("EventName", com::CallKind::Let, {com::Variant(name)}); }
};

}  // namespace RemoteFaces
