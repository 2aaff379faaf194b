#pragma once
// The Settings face of a host's store of named values living in another process.

#include "interfaces/Settings.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class SettingsFace final : public remote::FaceProxy<ox::Settings> {
public:
    using FaceProxy::FaceProxy;
    bool Exists(const std::string& name) override { return Call("Exists", {com::Variant(name)}).ToBool(); }
    com::Variant Item(const std::string& name) override { return Get("Item", {com::Variant(name)}); }
    void SetItem(const std::string& name, const com::Variant& value) override {
        Put("Item", com::CallKind::Let, {com::Variant(name), value});
    }
    void SetItemRef(const std::string& name, const com::Variant& value) override {
        Put("Item", com::CallKind::Set, {com::Variant(name), value});
    }
};

}  // namespace RemoteFaces
