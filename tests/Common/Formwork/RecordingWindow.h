#pragma once
// A recording layer over the host frame: RecordingWindow stands for a real main or frame window
// and RecordingStore for a real value store, forwarding every call and writing it to one shared
// log, so a test can assert the order of window operations and value writes the dialog hosts make,
// and when each frame window was released.

#include "com/Object.h"
#include "interfaces/MainWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace formwork_test {

struct Recording {
    std::vector<std::string> calls;
    std::function<void()> onCall;  // runs inside each call as it is recorded
    void Add(std::string call) {
        calls.push_back(std::move(call));
        if (onCall) onCall();
    }
    std::map<std::string, com::Ptr<ox::Settings>> frameStores;  // the real store of each frame window
};
using CallLog = std::shared_ptr<Recording>;

class RecordingStore final : public com::Object<RecordingStore, ox::Settings> {
public:
    RecordingStore(com::Ptr<ox::Settings> inner, std::string name, CallLog log)
        : m_inner(std::move(inner)), m_name(std::move(name)), m_log(std::move(log)) {}

    bool Exists(const std::string& name) override { return m_inner->Exists(name); }
    com::Variant Item(const std::string& name) override { return m_inner->Item(name); }
    void SetItem(const std::string& name, const com::Variant& value) override {
        m_log->Add(m_name + ".SetItem " + name);
        m_inner->SetItem(name, value);
    }
    void SetItemRef(const std::string& name, const com::Variant& value) override {
        m_log->Add(m_name + ".SetItemRef " + name);
        m_inner->SetItemRef(name, value);
    }

private:
    com::Ptr<ox::Settings> m_inner;
    std::string m_name;
    CallLog m_log;
};

class RecordingWindow final : public com::Object<RecordingWindow, ox::MainWindow> {
public:
    RecordingWindow(com::Ptr<ox::MainWindow> inner, std::string name, CallLog log)
        : m_inner(std::move(inner)), m_name(std::move(name)), m_log(std::move(log)) {}
    ~RecordingWindow() override { m_log->calls.push_back(m_name + " released"); }

    const com::Ptr<ox::MainWindow>& Inner() const { return m_inner; }
    const std::string& Name() const { return m_name; }
    bool withoutStore = false;  // its frames (or, for a frame, itself) have no value store

    void DispatchEvent(const com::Ptr<ox::DbEvent>& event, int32_t flags) override {
        m_inner->DispatchEvent(event, flags);
    }
    void ShowBusy(bool busy) override { m_inner->ShowBusy(busy); }
    com::Ptr<ox::Settings> Settings() override {
        return com::Make<RecordingStore>(m_inner->Settings(), m_name + ".Settings", m_log);
    }
    com::Ptr<ox::MainWindow> NewWindow() override {
        m_log->Add(m_name + ".NewWindow");
        const std::string name = "frame" + std::to_string(++m_made);
        const auto frame = com::Make<RecordingWindow>(m_inner->NewWindow(), name, m_log);
        frame->withoutStore = withoutStore;
        return frame;
    }
    com::Ptr<ox::MainWindow> ParentWindow() override { return m_parent; }
    void SetParentWindow(const com::Ptr<ox::MainWindow>& parent) override {
        const auto* recorded = dynamic_cast<RecordingWindow*>(parent.Get());
        m_log->Add(m_name + ".SetParentWindow " + (recorded ? recorded->m_name : std::string("none")));
        m_inner->SetParentWindow(recorded ? recorded->m_inner : parent);
        m_parent = parent;
    }
    com::Ptr<ox::Settings> Properties() override {
        m_log->Add(m_name + ".Properties");
        if (withoutStore) return {};
        com::Ptr<ox::Settings> store = m_inner->Properties();
        m_log->frameStores.emplace(m_name, store);
        return com::Make<RecordingStore>(store, m_name + ".Properties", m_log);
    }
    std::string ResolvePath(const std::string& fileName) override {
        m_log->Add(m_name + ".ResolvePath " + fileName);
        return m_inner->ResolvePath(fileName);
    }
    void Load(const std::string& path) override {
        m_log->Add(m_name + ".Load");
        m_inner->Load(path);
    }
    void ShowModal() override {
        m_log->Add(m_name + ".ShowModal");
        m_inner->ShowModal();
    }
    void Show() override {
        m_log->Add(m_name + ".Show");
        m_inner->Show();
    }

private:
    com::Ptr<ox::MainWindow> m_inner;
    std::string m_name;
    CallLog m_log;
    com::Ptr<ox::MainWindow> m_parent;
    int m_made = 0;
};

}  // namespace formwork_test
