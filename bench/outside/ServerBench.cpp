// The content server substitute against raw SQLite: GetNodeByGuid of 100,000 distinct nodes,
// uncached and cached, and Children.Count under a type filter, each beside a prepared-statement
// lookup of the same rows on the same database file in the same run.
#include "server/ContentServer.h"

#include "interfaces/NodeTypeMask.h"
#include "interfaces/Server.h"

#include "Ratios.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr int kNodes = 100'000;
constexpr char kBulk[] = "{B0000000-0000-4000-8000-000000000001}";

// Braces, 32 hex digits and four dashes make 38 characters, so 40 bytes leave room for the
// terminator. For i = 1 the result is {00001EEF-4A50-11D1-9945-000000000001}. The largest product,
// 99,999 * 7919 = 791,892,081, stays below 2^32, so the guids are distinct and ascend with i.
std::string GuidOf(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-4A50-11D1-9945-%012X}", static_cast<unsigned>(i) * 7919u, i);
    return text;
}

// Built on the first call and kept, so the import and every lookup loop walk the same strings in
// the same order.
const std::vector<std::string>& Guids() {
    static const std::vector<std::string> guids = [] {
        std::vector<std::string> all;
        for (int i = 0; i < kNodes; ++i) all.push_back(GuidOf(i));
        return all;
    }();
    return guids;
}

// 100,000 nodes under one channel: every tenth a sub-channel, the others postings.
std::string BulkSite() {
    // Of the 100,000 children, i % 10 == 0 picks 10,000 channels and leaves 90,000 postings, so a
    // channel filter counts 10,000.
    std::string site = R"({"server": {"guid": "{B0000000-0000-4000-8000-000000000000}", "name": "Bench"},
        "nodes": [{"guid": ")" + std::string(kBulk) + R"(", "name": "Bulk", "type": "Channel", "children": [)";
    for (int i = 0; i < kNodes; ++i) {
        if (i) site += ',';
        site += R"({"guid": ")" + Guids()[i] + R"(", "name": "Node )" + std::to_string(i) + R"(", "type": ")" +
                (i % 10 == 0 ? "Channel" : "Posting") + R"("})";
    }
    return site + "]}]}";
}

// The order matters both ways. A leftover file is removed before the server opens it, and the raw
// connection opens last because a read-only open can't create a database. On the way out both
// connections close before the file is removed; without the explicit reset the server member would
// outlive the destructor body.
struct Fixture {
    std::filesystem::path file = bench::ScratchFolder() / "server.db";
    std::unique_ptr<outside::ContentServer> server;
    sqlite3* raw = nullptr;

    Fixture() {
        std::filesystem::remove(file);
        server = outside::ContentServer::OpenFile(file);
        server->ImportSiteText(BulkSite(), "bench site");
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Fixture() {
        sqlite3_close(raw);
        server.reset();
        std::filesystem::remove(file);
    }
};

// The library may call a benchmark function several times while it settles on an iteration count;
// the static keeps the import to one per process.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// The same columns a node fetch reads, into the same kind of record.
struct RawRecord {
    std::string guid, parent, name, scope, mime, target;
    int64_t type, flags, rights, state, approval;
    double modified;
};

void RawNodeLookup(benchmark::State& state) {
    sqlite3_stmt* select = nullptr;
    // IFNULL matters for parent and target: SQLite hands back a null pointer for NULL, and text()
    // can't build a string from one.
    sqlite3_prepare_v3(Shared().raw,
                       "SELECT guid, IFNULL(parent, ''), name, type, flags, rights, scope, mime, state, approval, modified,"
                       " IFNULL(target, '') FROM nodes WHERE guid = ?1",
                       -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr);
    auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, c))); };
    for (auto _ : state) {
        int64_t found = 0;
        for (const std::string& guid : Guids()) {
            sqlite3_bind_text(select, 1, guid.data(), static_cast<int>(guid.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                // The record lists its strings first, then the integers, then the double, so the
                // column numbers jump: 0, 1, 2, 6, 7, 11, then 3, 4, 5, 8, 9, and 10 last.
                RawRecord r{text(0), text(1), text(2), text(6), text(7), text(11), sqlite3_column_int64(select, 3),
                            sqlite3_column_int64(select, 4), sqlite3_column_int64(select, 5),
                            sqlite3_column_int64(select, 8), sqlite3_column_int64(select, 9),
                            sqlite3_column_double(select, 10)};
                found += r.type;
                benchmark::DoNotOptimize(r);
            }
            // A statement that has been stepped refuses new bindings until it is reset.
            sqlite3_reset(select);
        }
        benchmark::DoNotOptimize(found);
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    sqlite3_finalize(select);
    state.SetItemsProcessed(state.iterations() * kNodes);
}

// Each result is dereferenced at once, so every guid must be present in the imported site.
void FetchAll(ox::Server& server) {
    int64_t sum = 0;
    for (const std::string& guid : Guids()) sum += server.GetNodeByGuid(guid, false)->Type();
    benchmark::DoNotOptimize(sum);
}

void GetNodeByGuidUncached(benchmark::State& state) {
    auto server = Shared().server->Server();
    auto session = Shared().server->Session();
    session->SetProperty("CompactRepresentation", "True");
    for (auto _ : state) {
        state.PauseTiming();
        // Dropped before each pass with the clock stopped; as the guids are distinct, no pass asks
        // for the same node twice.
        Shared().server->DropCache();
        state.ResumeTiming();
        FetchAll(*server);
    }
    // The server is shared, so the property is not left at True for the benchmarks that follow.
    session->SetProperty("CompactRepresentation", "False");
    state.SetItemsProcessed(state.iterations() * kNodes);
}

void GetNodeByGuidCached(benchmark::State& state) {
    auto server = Shared().server->Server();
    // This untimed pass fetches every node once before the first timed one.
    FetchAll(*server);
    for (auto _ : state) FetchAll(*server);
    state.SetItemsProcessed(state.iterations() * kNodes);
}

void RawFilteredChildCount(benchmark::State& state) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v3(Shared().raw, "SELECT guid, type FROM nodes WHERE parent = ?1 ORDER BY position", -1,
                       SQLITE_PREPARE_PERSISTENT, &select, nullptr);
    for (auto _ : state) {
        sqlite3_bind_text(select, 1, kBulk, -1, SQLITE_STATIC);
        // Declared inside the loop, so growing the list and copying 100,000 guids is part of each
        // round's time.
        std::vector<std::pair<std::string, int64_t>> children;
        int64_t count = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            children.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), sqlite3_column_int64(select, 1));
            // A row counts when its type has no bit outside the mask: under a mask of 5, type 4
            // counts and type 2 does not.
            if ((children.back().second & ox::ntChannel) == children.back().second) ++count;
        }
        sqlite3_reset(select);
        benchmark::DoNotOptimize(count);
    }
    sqlite3_finalize(select);
}

// Each round reads the child list afresh (Refresh(True)) and counts it under a type filter.
void ChildrenCountFiltered(benchmark::State& state) {
    // The node and its child collection are obtained once, outside the timing; the rounds reuse
    // both.
    auto bulk = Shared().server->Server()->GetNodeByGuid(kBulk, false);
    auto children = bulk->Children();
    for (auto _ : state) {
        bulk->Status()->Refresh(true);
        children->SetTypeFilter(ox::ntChannel);
        benchmark::DoNotOptimize(children->Count());
    }
}
}  // namespace

BENCHMARK(RawNodeLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(GetNodeByGuidUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(GetNodeByGuidCached)->Unit(benchmark::kMillisecond);
BENCHMARK(RawFilteredChildCount)->Unit(benchmark::kMillisecond);
BENCHMARK(ChildrenCountFiltered)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Each entry sets a benchmark's time against that of its yardstick. If the raw lookup took 200
    // ms, 1.5 would stand for 300 ms uncached and 0.5 for 100 ms cached. The names must match the
    // registered functions.
    return bench::RunWithRatios(argc, argv,
                                {{"GetNodeByGuidUncached", "RawNodeLookup", 1.5},
                                 {"GetNodeByGuidCached", "RawNodeLookup", 0.5},
                                 {"ChildrenCountFiltered", "RawFilteredChildCount", 1.5}});
}
