#pragma once
// The Settings face of a host's settings store living in another process.

#include "interfaces/Settings.h"
#include "remote/RemoteFace.h"

#include "com/Dispatch.h"

namespace RemoteFaces {

class SettingsFace final : public remote::FaceProxy<ox::Settings> {
public:
    using FaceProxy::FaceProxy;
    bool Exists(const std::string& name) override { return Call("Exists", {com::Variant(name)}).ToBool(); }
    com::Variant Item(const std::string& name) override {
        return com::GetProperty(Remote(), "Item", {com::Variant(name)});
    }
    void SetItem(const std::string& name, const com::Variant& value) override { Write(com::CallKind::Let, name, value); }
    void SetItemRef(const std::string& name, const com::Variant& value) override { Write(com::CallKind::Set, name, value); }

private:
    void Write(com::CallKind kind, const std::string& name, const com::Variant& value) {
        com::Variant args[] = {com::Variant(name), value};
        com::Invoke(Remote(), "Item", kind, args);
    }
};

}  // namespace RemoteFaces
