#pragma once
// What the host's main window and all its frame windows share: the settings store, the host's
// folder (where ResolvePath finds its files), the event subscribers with the log of every event
// delivered, and the busy state.

#include "interfaces/Settings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace outside {

struct DeliveredEvent {
    std::string path;
    std::string eventName;
    std::string via;  // "DispatchEvent" or "FireEvent"
    friend bool operator==(const DeliveredEvent&, const DeliveredEvent&) = default;
};

class HostFrame {
public:
    using Subscriber = std::function<void(const DeliveredEvent&)>;
    using BusyObserver = std::function<void(bool busy)>;

    HostFrame(com::Ptr<ox::Settings> settings, std::filesystem::path hostFolder)
        : m_settings(std::move(settings)), m_hostFolder(std::move(hostFolder)) {}

    const com::Ptr<ox::Settings>& Settings() const { return m_settings; }
    const std::filesystem::path& HostFolder() const { return m_hostFolder; }

    void Subscribe(Subscriber subscriber) { m_subscribers.push_back(std::move(subscriber)); }
    void Deliver(DeliveredEvent event);  // to every subscriber in order, then into the log
    const std::vector<DeliveredEvent>& EventLog() const { return m_log; }

    // Busy nests: the host is busy while more ShowBusy(True) than ShowBusy(False) came; an extra
    // False does nothing.
    void ShowBusy(bool busy);
    bool IsBusy() const { return m_busyDepth > 0; }
    int32_t BusyDepth() const { return m_busyDepth; }
    void ObserveBusy(BusyObserver observer) { m_busyObservers.push_back(std::move(observer)); }

private:
    com::Ptr<ox::Settings> m_settings;
    std::filesystem::path m_hostFolder;
    std::vector<Subscriber> m_subscribers;
    std::vector<DeliveredEvent> m_log;
    int32_t m_busyDepth = 0;
    std::vector<BusyObserver> m_busyObservers;
};

}  // namespace outside
