#pragma once
// What a test under its own session bus asks of it: which process owns a bus name, and whether a
// process the bus started (not the test's child) has ended.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace test {

// The process id of the bus name's owner, or 0 when no one owns it.
inline int32_t OwnerPid(const std::string& busName) {
    const std::string command = "dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus "
                                "/org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:" +
                                busName + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return 0;
    char buffer[128] = {};
    const std::string out = fgets(buffer, sizeof buffer, pipe) ? buffer : "";
    pclose(pipe);
    if (out.find("uint32") == std::string::npos) return 0;
    return std::stoi(out.substr(out.find_last_of(' ') + 1));  // "uint32 1234"
}

// Whether the process has ended (a zombie its parent has not reaped yet has ended too).
inline bool Ended(int32_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 0; i < 3 && stat >> field; ++i) {
    }
    return !stat || field == "Z";
}

// Waits up to ten seconds for the process to end.
inline bool Ends(int32_t pid) {
    for (int i = 0; i < 400 && !Ended(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return Ended(pid);
}

inline const std::string kViewerBusName = "com.quorvane.DeskClient.Pageview";

}  // namespace test
