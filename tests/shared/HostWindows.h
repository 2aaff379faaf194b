#pragma once
// Main windows for the notification tests: the host frame substitute (events reach its log, a
// subscriber can make a delivery fail), and a recorder that keeps each dispatched event object so
// a test can tell one reused event from several.

#include "hostframe/HostWindow.h"

#include "com/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_shared {

inline com::Ptr<outside::HostWindow> NewHostWindow() {
    return com::Make<outside::HostWindow>(std::make_shared<outside::HostFrame>(nullptr, std::filesystem::path()));
}

// Makes every delivery whose path is failingPath fail, as a host subscriber failing would.
inline void FailDeliveriesOf(outside::HostWindow& window, std::string failingPath) {
    window.Frame().Subscribe([failingPath](const outside::DeliveredEvent& event) {
        if (event.path == failingPath) throw com::Error(-2147221504 + 77, "Host", "host refused " + event.path);
    });
}

class EventRecorder final : public com::Object<EventRecorder, ox::MainWindow> {
public:
    struct Dispatched {
        const ox::DbEvent* event;
        std::string path;
        std::string eventName;
    };
    const std::vector<Dispatched>& Log() const { return m_log; }

    void DispatchEvent(const com::Ptr<ox::DbEvent>& event, int32_t) override {
        m_log.push_back({event.Get(), event->Path(), event->EventName()});
    }
    void ShowBusy(bool) override { Unused(); }
    com::Ptr<ox::Settings> Settings() override { Unused(); }
    com::Ptr<ox::MainWindow> NewWindow() override { Unused(); }
    com::Ptr<ox::MainWindow> ParentWindow() override { Unused(); }
    void SetParentWindow(const com::Ptr<ox::MainWindow>&) override { Unused(); }
    com::Ptr<ox::Settings> Properties() override { Unused(); }
    std::string ResolvePath(const std::string&) override { Unused(); }
    void Load(const std::string&) override { Unused(); }
    void ShowModal() override { Unused(); }
    void Show() override { Unused(); }

private:
    [[noreturn]] static void Unused() { throw com::Error::Runtime(com::err::NotSupported, "EventRecorder"); }

    std::vector<Dispatched> m_log;
};

}  // namespace testing_shared
