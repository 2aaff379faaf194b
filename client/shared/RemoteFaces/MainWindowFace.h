/*
 * Forwards calls on a MainWindow pointer by member name to the object behind the proxy, packing
 * arguments into Variants in the interface's order and converting the answer back. The class keeps
 * no window state of its own, so a getter asks the remote side again on each call.
 */
#pragma once
// The MainWindow face of a host window living in another process.

#include "interfaces/MainWindow.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class MainWindowFace final : public remote::FaceProxy<ox::MainWindow> {
public:
    using FaceProxy::FaceProxy;
    void DispatchEvent(const com::Ptr<ox::DbEvent>& event, int32_t flags) override {
        Call("DispatchEvent", {com::Variant(event), com::Variant(flags)});
    }
    void ShowBusy(bool busy) override { Call("ShowBusy", {com::Variant(busy)}); }
    // The return type is spelled ox::Settings because inside this class the plain name Settings
    // finds the method, not the type.
    com::Ptr<ox::Settings> Settings() override { return Get("Settings").ToObject<ox::Settings>(); }
    com::Ptr<ox::MainWindow> NewWindow() override { return Call("NewWindow").ToObject<ox::MainWindow>(); }
    com::Ptr<ox::MainWindow> ParentWindow() override { return Get("ParentWindow").ToObject<ox::MainWindow>(); }
    // The parent is an object, so it goes through com::SetProperty on the remote object, not
    // through a Let put as plain text values do. A null parent is passed on too, since that is how
    // a window is detached.
    void SetParentWindow(const com::Ptr<ox::MainWindow>& parent) override {
        com::SetProperty(Remote(), "ParentWindow", parent);
    }
    com::Ptr<ox::Settings> Properties() override { return Get("Properties").ToObject<ox::Settings>(); }
    std::string ResolvePath(const std::string& fileName) override {
        return Call("ResolvePath", {com::Variant(fileName)}).ToString();
    }
    void Load(const std::string& path) override { Call("Load", {com::Variant(path)}); }
    void ShowModal() override { Call("ShowModal"); }
    void Show() override { Call("Show"); }
};

}  // namespace RemoteFaces
