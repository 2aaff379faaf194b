#include "controls/UserDriver.h"

#include <atomic>

namespace controls {

namespace {
// One per process: the library is shared, so the host and every component it loads see one.
std::atomic<UserDriver*> g_driver{nullptr};
}  // namespace

UserDriver* InstallUserDriver(UserDriver* driver) { return g_driver.exchange(driver); }

void UninstallUserDriver() { g_driver.store(nullptr); }

UserDriver* InstalledUserDriver() { return g_driver.load(); }

UserDriver& RequireUserDriver(std::string_view what) {
    if (UserDriver* driver = g_driver.load()) return *driver;
    throw com::Error(NoUserDriver, "controls.UserDriver",
                     "No user driver is installed, so " + std::string(what) + " cannot be shown");
}

}  // namespace controls
