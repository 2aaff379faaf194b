// CEventHandler.FireAllEvents with 10,000 queued changes of every kind, against a loop of the
// same number of direct DispatchEvent calls on the same main window. The nodes, the server (one
// shortcut per node) and the main window (it reads each event and counts it) are plain in-memory
// doubles, so the run measures the batching, not the content server or the host; the lists and
// the event object are the substitutes'. The two run in turns and stand by their medians; each
// turn starts with one untimed pass, so it times its own work with its own data in the caches, as
// a long run of it alone would, whichever turn came before.
#include "EventBatch/CEventHandler.h"

#include "interfaces/ClassIds.h"

#include "com/Registry.h"

#include "Ratios.h"

#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kChanges = 10'000;
// Events per change of each kind: created 2, simple 1, complex 2, moved 4, changed 1,
// shortcuts to the node 1 (one shortcut each), modified shortcut 1.
constexpr int kEventsPerChange = 12;

class IBenchHandler : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B0000000-0000-0000-0000-000000000001}");
};
using Handler = EventBatch::CEventHandler<IBenchHandler>;

[[noreturn]] void Unused() { throw com::Error::Runtime(com::err::NotSupported, "bench"); }

class BenchNode final : public com::Object<BenchNode, ox::Node> {
public:
    BenchNode(std::string guid, std::string parent) : m_guid(std::move(guid)), m_parent(std::move(parent)) {}
    std::string Guid() override { return m_guid; }
    std::string ParentGuid() override { return m_parent; }
    std::string Name() override { Unused(); }
    std::string ScopeText() override { Unused(); }
    int32_t Type() override { Unused(); }
    com::Ptr<ox::NodeStatus> Status() override { Unused(); }
    com::Ptr<ox::NodeCollection> Children() override { Unused(); }
    com::Ptr<ox::NodeRights> Rights() override { Unused(); }
    com::Ptr<ox::PropertyList> Properties() override { Unused(); }
    com::Date LastModified() override { Unused(); }
    int32_t ApprovalStatus() override { Unused(); }

private:
    std::string m_guid;
    std::string m_parent;
};

class OneGuid final : public com::Object<OneGuid, ox::GuidList> {
public:
    explicit OneGuid(std::string guid) : m_guid(std::move(guid)) {}
    int32_t Count() override { return 1; }
    std::string Item(int32_t) override { return m_guid; }

private:
    std::string m_guid;
};

// Answers GetNodeByGuid from its nodes and the shortcut query with the node's one shortcut, both
// from flat tables filled in advance, so the double's own work stays small beside the batching.
class BenchServer final : public com::Object<BenchServer, ox::Server> {
public:
    void Keep(const com::Ptr<BenchNode>& node) { m_nodes.emplace(node->Guid(), node); }
    void KeepWithShortcut(const com::Ptr<BenchNode>& node) {
        Keep(node);
        const auto shortcut = com::Make<BenchNode>(ShortcutOf(node->Guid()), "{PARENT}");
        Keep(shortcut);
        m_shortcuts.emplace(node->Guid(), com::Make<OneGuid>(shortcut->Guid()));
    }
    com::Ptr<ox::Node> GetNodeByGuid(const std::string& guid, bool) override { return m_nodes.at(guid); }
    com::Ptr<ox::UserNode> GetUserNodeByGuid(const std::string&) override { Unused(); }
    void SetQuery(const std::string&) override {}
    void SetQueryParameter(const std::string&, const com::Variant& value, bool) override {
        m_result = m_shortcuts.at(value.StringValue());
    }
    com::Ptr<ox::GuidList> RunQuery() override { return m_result; }

private:
    static std::string ShortcutOf(const std::string& guid) { return guid + "-S"; }

    absl::flat_hash_map<std::string, com::Ptr<ox::Node>> m_nodes;
    absl::flat_hash_map<std::string, com::Ptr<ox::GuidList>> m_shortcuts;
    com::Ptr<ox::GuidList> m_result;
};

class CountingWindow final : public com::Object<CountingWindow, ox::MainWindow> {
public:
    int64_t Received() const { return m_received; }

    void DispatchEvent(const com::Ptr<ox::DbEvent>& event, int32_t) override { Receive(event->Path(), event->EventName()); }
    void FireEvent(std::string& path, std::string& eventName) { Receive(path, eventName); }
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

    static const com::DispatchTable<CountingWindow>& Members() {
        static const com::DispatchTable<CountingWindow> table{com::Method(2, "FireEvent", &CountingWindow::FireEvent)};
        return table;
    }

private:
    void Receive(const std::string& path, const std::string& eventName) {
        m_received += static_cast<int64_t>(!path.empty() && !eventName.empty());
    }
    int64_t m_received = 0;
};

std::string GuidOf(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-4A50-11D1-9945-%012X}", i * 7919u, i);
    return text;
}

struct Fixture {
    Fixture() {
        com::Registry::Instance().LoadLibrary("OXInterfaces");  // the lists and the event object
        handler->Init(server, nullptr, window);
        for (int i = 0; i < kChanges; ++i) {
            const std::string guid = GuidOf(i);
            const auto node = com::Make<BenchNode>(guid, "{PARENT}");
            server->KeepWithShortcut(node);
            handler->AddNodeCreatedEvent(node);
            handler->AddSimpleNodeDeletedEvent(guid);
            handler->AddComplexNodeDeletedEvent(com::Variant(guid), com::Variant("{PARENT}"));
            handler->AddNodeMovedEvent(node, "{OLD}");
            handler->AddNodeChangedEvent(node);
            handler->AddShortcutsToNodeChangedEvent(node);
            handler->AddNodeShortcutModifiedEvent(guid);
            for (int e = 0; e < kEventsPerChange; ++e) paths.push_back("Database/" + guid + "/Children.{PARENT}");
        }
    }

    com::Ptr<BenchServer> server = com::Make<BenchServer>();
    com::Ptr<CountingWindow> window = com::Make<CountingWindow>();
    com::Ptr<Handler> handler = com::Make<Handler>();
    std::vector<std::string> paths;  // the baseline's events, made in advance
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void FireAllEvents(benchmark::State& state) {
    Fixture& f = Shared();
    // Queued once: firing keeps the queues, so every iteration sends the same events.
    f.handler->FireAllEvents();
    const int64_t before = f.window->Received();
    for (auto _ : state) f.handler->FireAllEvents();
    if (f.window->Received() - before != state.iterations() * kChanges * kEventsPerChange)
        state.SkipWithError("wrong number of events");
    state.SetItemsProcessed(state.iterations() * kChanges * kEventsPerChange);
}

void DirectDispatchEvent(benchmark::State& state) {
    Fixture& f = Shared();
    const auto event = com::Query<ox::DbEvent>(com::Registry::Instance().CreateObject(ox::CLSID_DbEvent));
    const auto dispatchAll = [&] {
        for (const std::string& path : f.paths) {
            event->SetPath(path);
            event->SetEventName("Modified");
            f.window->DispatchEvent(event, 0);
        }
    };
    dispatchAll();
    for (auto _ : state) dispatchAll();
    state.SetItemsProcessed(state.iterations() * kChanges * kEventsPerChange);
}
}  // namespace

BENCHMARK(DirectDispatchEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(FireAllEvents)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::vector<char*> args = bench::WithTurns(argc, argv);
    int count = static_cast<int>(args.size());
    return bench::RunWithRatios(count, args.data(), {{"FireAllEvents", "DirectDispatchEvent", 1.5}});
}
