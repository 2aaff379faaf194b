#pragma once
// The Session face of a session living in another process (the host's).

#include "interfaces/Session.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class SessionFace final : public remote::FaceProxy<ox::Session> {
public:
    using FaceProxy::FaceProxy;
    void SetProperty(const std::string& name, const std::string& value) override {
        Call("SetProperty", {com::Variant(name), com::Variant(value)});
    }
    void ClearProperties() override { Call("ClearProperties"); }
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string& description) override {
        return Call("GetErrorInfo", {com::Variant(description)}).ToObject<ox::ServerError>();
    }
};

}  // namespace RemoteFaces
