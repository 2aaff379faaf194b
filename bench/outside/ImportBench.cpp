// Site import and package reading at database and parser speed: importing a generated site file
// beside a raw SQLite bulk insert of the same rows in one transaction, opening a generated package
// beside a streaming parse of the same file that builds nothing, each in the same run. After the
// timings: the import rate, the peak memory of each against its file, and the memory per level of
// deeply nested site and package files (refused past their nesting limit, still in memory that
// grows with the file, not faster).
#include "server/ContentServer.h"

#include "interfaces/ObjectPackage.h"

#include "com/Error.h"

#include "Ratios.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr int kChannels = 1'000;
constexpr int kPerChannel = 99;  // postings in each channel
constexpr int kNodes = 1 + kChannels * (1 + kPerChannel);
constexpr int kEntries = 200'000;

std::string GuidOf(int i, int kind) {
    char text[48];
    std::snprintf(text, sizeof text, "{%08X-4A50-11D1-9945-%012X}", static_cast<unsigned>(kind), static_cast<unsigned>(i));
    return text;
}

// One row of the nodes table and its one property, as both the import and the baseline write them.
struct Row {
    std::string guid, parent, name;
    int64_t position;
    int32_t type;
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        const std::string root = GuidOf(0, 0), top = GuidOf(0, 1);
        all.push_back({top, root, "Bulk", 0, 1});
        for (int c = 0; c < kChannels; ++c) {
            const std::string channel = GuidOf(c, 2);
            all.push_back({channel, top, "Channel " + std::to_string(c), c, 1});
            for (int p = 0; p < kPerChannel; ++p)
                all.push_back({GuidOf(c * kPerChannel + p, 3), channel, "Posting " + std::to_string(p) + " of the channel", p, 2});
        }
        return all;
    }();
    return rows;
}

// The site of Rows() as a file, each node with a state, a time and a property as real sites have.
const fs::path& SiteFile() {
    static const fs::path file = [] {
        const fs::path made = bench::ScratchFolder() / "site.json";
        std::ofstream out(made);
        out << R"({"server": {"guid": ")" << GuidOf(0, 0) << R"(", "name": "Bench"}, "nodes": [)";
        const auto node = [&](const Row& row) {
            out << R"({"guid": ")" << row.guid << R"(", "name": ")" << row.name << R"(", "type": ")"
                << (row.type == 1 ? "Channel" : "Posting")
                << R"(", "state": 1, "lastModified": "2025-02-02T09:07:00Z", "properties": {"Author": "Bench"})";
        };
        const auto& rows = Rows();
        node(rows[0]);
        out << R"(, "children": [)";
        for (std::size_t i = 1; i < rows.size(); i += 1 + kPerChannel) {
            if (i > 1) out << ',';
            node(rows[i]);
            out << R"(, "children": [)";
            for (int p = 1; p <= kPerChannel; ++p) {
                if (p > 1) out << ',';
                node(rows[i + p]);
                out << '}';
            }
            out << "]}";
        }
        out << "]}]}";
        return made;
    }();
    return file;
}

// A package of kEntries entries: pages in folders of 100, about 135 bytes an entry as in packages
// exported from real sites; or the file DESKCLIENT_BENCH_PACKAGE names (bench/outside/
// generate-files.py writes large ones), to compare opening it with a streaming parse of it.
const fs::path& PackageFile() {
    static const fs::path file = [] {
        if (const char* given = std::getenv("DESKCLIENT_BENCH_PACKAGE")) return fs::path(given);
        const fs::path made = bench::ScratchFolder() / "package.qop";
        std::ofstream out(made);
        out << R"({"pages": [)";
        for (int f = 0; f < kEntries / 100; ++f) {
            if (f) out << ',';
            out << R"({"guid": ")" << GuidOf(f, 4) << R"(", "name": "Folder )" << f << R"(", "kind": "Folder", "children": [)";
            for (int e = 1; e < 100; ++e) {
                if (e > 1) out << ',';
                out << R"({"guid": ")" << GuidOf(f * 100 + e, 5) << R"(", "name": "Landing page )" << e << R"( of the campaign section", "kind": "Page"})";
            }
            out << "]}";
        }
        out << "]}";
        return made;
    }();
    return file;
}

fs::path FreshDatabase() {
    const fs::path db = bench::ScratchFolder() / "site.db";
    for (const char* end : {"", "-journal"}) fs::remove(db.string() + end);
    return db;
}

void SiteImport(benchmark::State& state) {
    SiteFile();
    for (auto _ : state) {
        auto server = outside::ContentServer::OpenFile(FreshDatabase());
        server->ImportSite(SiteFile());
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(kNodes) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// The same rows with prepared statements in one transaction, on a database the server made.
void RawBulkInsert(benchmark::State& state) {
    Rows();
    for (auto _ : state) {
        const fs::path db = FreshDatabase();
        outside::ContentServer::OpenFile(db);
        sqlite3* raw = nullptr;
        sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* node = nullptr;
        sqlite3_stmt* property = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO nodes(guid, parent, position, name, type, flags, rights, scope, mime, state,"
                           " approval, modified, target) VALUES(?1, ?2, ?3, ?4, ?5, 4, -1, '', '', 1, 0, 45690.38, NULL)",
                           -1, &node, nullptr);
        sqlite3_prepare_v2(raw, "INSERT INTO properties(guid, position, name, value) VALUES(?1, 0, 'Author', 'Bench')", -1,
                           &property, nullptr);
        for (const Row& row : Rows()) {
            sqlite3_bind_text(node, 1, row.guid.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(node, 2, row.parent.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int64(node, 3, row.position);
            sqlite3_bind_text(node, 4, row.name.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(node, 5, row.type);
            sqlite3_step(node);
            sqlite3_reset(node);
            sqlite3_bind_text(property, 1, row.guid.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(property);
            sqlite3_reset(property);
        }
        sqlite3_finalize(node);
        sqlite3_finalize(property);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
}

void PackageOpen(benchmark::State& state) {
    PackageFile();
    for (auto _ : state) {
        auto package = outside::OpenPackage(PackageFile());
        state.PauseTiming();  // opening is measured; letting go of the package is not
        package = nullptr;
        state.ResumeTiming();
    }
}

// Hears every piece of the file and keeps nothing.
struct NullReader : nlohmann::json_sax<nlohmann::json> {
    std::size_t pieces = 0;
    bool null() override { return ++pieces; }
    bool boolean(bool) override { return ++pieces; }
    bool number_integer(number_integer_t) override { return ++pieces; }
    bool number_unsigned(number_unsigned_t) override { return ++pieces; }
    bool number_float(number_float_t, const string_t&) override { return ++pieces; }
    bool string(string_t&) override { return ++pieces; }
    bool binary(binary_t&) override { return ++pieces; }
    bool start_object(std::size_t) override { return ++pieces; }
    bool key(string_t&) override { return ++pieces; }
    bool end_object() override { return ++pieces; }
    bool start_array(std::size_t) override { return ++pieces; }
    bool end_array() override { return ++pieces; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
};

void PackageStreamingParse(benchmark::State& state) {
    PackageFile();
    for (auto _ : state) {
        std::ifstream in(PackageFile(), std::ios::binary);
        NullReader reader;
        nlohmann::json::sax_parse(in, &reader);
        benchmark::DoNotOptimize(reader.pieces);
    }
}

BENCHMARK(SiteImport)->Unit(benchmark::kMillisecond);
BENCHMARK(RawBulkInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(PackageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(PackageStreamingParse)->Unit(benchmark::kMillisecond);

// The peak of the heap over one call: what operator new hands out (this program replaces it, for
// every library it loads) and SQLite's own allocations.
// Plain counters: the benchmarks run on one thread.
long long g_heapBytes = 0, g_heapPeak = 0;

template <typename Call>
double PeakBytesOf(Call call) {
    g_heapPeak = g_heapBytes;
    const long long before = g_heapBytes;
    sqlite3_memory_highwater(1);
    const long long sqliteBefore = sqlite3_memory_used();
    call();
    return static_cast<double>(g_heapPeak - before + sqlite3_memory_highwater(0) - sqliteBefore);
}

std::string Nested(std::size_t levels, const char* kindMember) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i)
        text += R"({"guid": ")" + GuidOf(static_cast<int>(i), 6) + R"(", "name": "n", ")" + kindMember +
                R"(": "Channel", "children": [)";
    for (std::size_t i = 0; i < levels; ++i) text += "]}";
    return text;
}

void PrintMemory() {
    SiteFile();  // written before measuring, when a filter left out the benchmarks that write it
    PackageFile();
    double seconds = 0;
    const double site = PeakBytesOf([&] {
        const auto start = std::chrono::steady_clock::now();
        outside::ContentServer::OpenFile(FreshDatabase())->ImportSite(SiteFile());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    bench::PrintRatio("seconds per 100,000 nodes of site import", seconds * 100'000 / kNodes, 1.0);
    bench::PrintRatio("peak memory of site import / site file", site / static_cast<double>(fs::file_size(SiteFile())), 2.0);
    const double package = PeakBytesOf([] { benchmark::DoNotOptimize(outside::OpenPackage(PackageFile())); });
    std::printf("package %s of %.0f bytes\n", PackageFile().c_str(), static_cast<double>(fs::file_size(PackageFile())));
    bench::PrintRatio("peak memory of package open / package file",
                      package / static_cast<double>(fs::file_size(PackageFile())), 2.0);
    for (const std::size_t levels : {std::size_t{1'000}, std::size_t{10'000}}) {
        const std::string site = std::string(R"({"server": {"guid": ")") + GuidOf(0, 0) + R"(", "name": "S"}, "nodes": [)" +
                                 Nested(levels, "type") + "]}";
        const fs::path packageFile = bench::ScratchFolder() / "deep.qop";
        std::ofstream(packageFile) << R"({"pages": [)" + Nested(levels, "kind") + "]}";
        const double siteBytes = PeakBytesOf([&] {
            try {
                outside::ContentServer::OpenInMemory()->ImportSiteText(site, "deep.json");
            } catch (const com::Error&) {
            }
        });
        const double packageBytes = PeakBytesOf([&] {
            try {
                benchmark::DoNotOptimize(outside::OpenPackage(packageFile));
            } catch (const com::Error&) {
            }
        });
        std::printf("bytes per level, %zu levels: site %.0f, package %.0f (file %.0f)\n", levels,
                    siteBytes / static_cast<double>(levels), packageBytes / static_cast<double>(levels),
                    static_cast<double>(site.size()) / static_cast<double>(levels));
    }
}
}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    g_heapBytes += static_cast<long long>(malloc_usable_size(block));
    if (g_heapBytes > g_heapPeak) g_heapPeak = g_heapBytes;
    return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept {
    if (!block) return;
    g_heapBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }

int main(int argc, char** argv) {
    const int status = bench::RunWithRatios(argc, argv, {{"SiteImport", "RawBulkInsert", 3.0}, {"PackageOpen", "PackageStreamingParse", 3.0}});
    PrintMemory();
    return status;
}
