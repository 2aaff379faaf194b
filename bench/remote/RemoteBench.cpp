// The cost of the object model across processes: one late-bound call through a proxy
// ("Echo" of a 64-byte text, answered by an object in another process) against the same call
// made with sdbus-c++ directly (a method taking and giving back the text). The benchmark starts
// its server itself: this program again, with --serve; without a session bus it starts one of
// its own. Both are repeated in turns and compared by their medians, so a load that comes and
// goes on the machine weighs on both alike.

#include "Ratios.h"
#include "ScratchFolder.h"

#include "remote/Bus.h"
#include "remote/Protocol.h"

#include "com/Dispatch.h"
#include "com/Object.h"
#include "com/Registry.h"

#include <benchmark/benchmark.h>
#include <sdbus-c++/sdbus-c++.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kRawName = "com.quorvane.DeskClient.RawBench";
constexpr const char* kRawPath = "/raw";
constexpr const char* kRawInterface = "com.quorvane.DeskClient.RawBench";
constexpr const char* kOwnBus = "REMOTE_BENCH_OWN_BUS";  // set once it runs under a bus of its own
const std::string kPayload(64, 'x');

class Echo final : public com::Object<Echo> {
public:
    std::string Echo_(std::string text) { return text; }
    static const com::DispatchTable<Echo>& Members() {
        static const com::DispatchTable<Echo> table{com::Method(1, "Echo", &Echo::Echo_)};
        return table;
    }
};

const com::ClassRegistration echo({"RemoteBench.Echo", com::Guid::Literal("{55555555-0000-0000-0000-000000000010}"),
                                   com::Guid(), com::Guid(), true, com::FactoryOf<Echo>()});

// The server: the proxied object on the object model's bus connection, the raw method on a
// connection of its own served by its own thread.
int Serve() {
    com::Registry::Instance().ServeInThisProcess("RemoteBench");
    auto raw = sdbus::createSessionBusConnection(kRawName);
    auto object = sdbus::createObject(*raw, kRawPath);
    object->registerMethod("Echo").onInterface(kRawInterface).implementedAs([](const std::string& text) { return text; });
    object->finishRegistration();
    raw->enterEventLoopAsync();
    remote::Bus& bus = remote::Bus::Instance();
    bus.Serve(remote::BusNameOf("RemoteBench"));
    while (bus.Connected()) bus.WaitAndProcess(-1);
    return 0;
}

bool NameOwned(sdbus::IConnection& connection, const std::string& name) {
    auto daemon = sdbus::createProxy(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    bool owned = false;
    daemon->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(name).storeResultsTo(owned);
    return owned;
}

struct Server {
    pid_t pid = 0;
    std::unique_ptr<sdbus::IConnection> raw;
    std::unique_ptr<sdbus::IProxy> rawProxy;
    com::Ptr<com::Unknown> echo;
};

// Waits for the server to own both names; a server that ends first fails with its status.
void AwaitServer(Server& s) {
    for (int i = 0; !(NameOwned(*s.raw, kRawName) && NameOwned(*s.raw, remote::BusNameOf("RemoteBench"))); ++i) {
        int status = 0;
        if (waitpid(s.pid, &status, WNOHANG) == s.pid) {
            s.pid = 0;
            throw std::runtime_error("its server process ended with status " + std::to_string(status));
        }
        if (i == 400) {
            kill(s.pid, SIGTERM);
            throw std::runtime_error("its server process took no bus name within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

Server& TheServer() {
    static Server server = [] {
        Server s;
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        s.pid = fork();
        if (s.pid == 0) {
            execl(self.c_str(), "remote_bench", "--serve", nullptr);
            _exit(127);
        }
        s.raw = sdbus::createSessionBusConnection();
        AwaitServer(s);
        const std::filesystem::path registry = bench::ScratchFolder() / "remote_bench.tsv";
        std::ofstream(registry) << "RemoteBench\t" << self << "\t" << self << "\n";
        com::Registry::Instance().UseRegistryFile(registry);
        s.echo = com::Registry::Instance().CreateObject("RemoteBench.Echo");
        s.rawProxy = sdbus::createProxy(*s.raw, kRawName, kRawPath);
        std::filesystem::remove(registry);
        return s;
    }();
    return server;
}

void RawSdbusCall(benchmark::State& state) {
    Server& server = TheServer();
    for (auto _ : state) {
        std::string back;
        server.rawProxy->callMethod("Echo").onInterface(kRawInterface).withArguments(kPayload).storeResultsTo(back);
        benchmark::DoNotOptimize(back);
    }
}

void ProxyLateBoundCall(benchmark::State& state) {
    Server& server = TheServer();
    for (auto _ : state) {
        com::Variant back = com::CallMethod(server.echo, "Echo", {com::Variant(kPayload)});
        benchmark::DoNotOptimize(back);
    }
}

bool SessionBusReachable() {
    try {
        return sdbus::createSessionBusConnection() != nullptr;
    } catch (const sdbus::Error&) {
        return false;
    }
}

// This program again under a session bus of its own (dbus-run-session ends the bus after it).
int RunUnderOwnBus(int argc, char** argv) {
    if (std::getenv(kOwnBus)) {
        std::fprintf(stderr, "remote_bench: cannot connect to the session bus that dbus-run-session started\n");
        return 1;
    }
    setenv(kOwnBus, "1", 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> command{const_cast<char*>("dbus-run-session"), const_cast<char*>("--"), const_cast<char*>(self.c_str())};
    command.insert(command.end(), argv + 1, argv + argc);
    command.push_back(nullptr);
    execvp(command[0], command.data());
    std::fprintf(stderr, "remote_bench: no session bus, and dbus-run-session cannot start one: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

BENCHMARK(RawSdbusCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProxyLateBoundCall)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--serve") == 0) return Serve();
    if (!SessionBusReachable()) return RunUnderOwnBus(argc, argv);
    try {
        TheServer();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "remote_bench: cannot start its server: %s\n", error.what());
        return 1;
    }
    std::vector<char*> args = bench::WithTurns(argc, argv);
    int count = static_cast<int>(args.size());
    const int status = bench::RunWithRatios(count, args.data(), {{"ProxyLateBoundCall", "RawSdbusCall", 1.5}});
    if (Server& server = TheServer(); server.pid > 0) {
        kill(server.pid, SIGTERM);
        waitpid(server.pid, nullptr, 0);
    }
    return status;
}
