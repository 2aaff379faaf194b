// The content server's site import from JSON text: a site imports whole, its tree readable from
// the server root, or fails with a com::Error and imports nothing, so a sound site still imports.
#include "FuzzInput.h"

#include "server/ContentServer.h"

#include "com/Error.h"

#include "interfaces/Node.h"
#include "interfaces/NodeCollection.h"

#include <set>

namespace {
constexpr char kSoundSite[] =
    R"({"server": {"guid": "{20000000-0000-0000-0000-000000000000}", "name": "S"}, "nodes": [)"
    R"({"guid": "{20000000-0000-0000-0000-000000000001}", "name": "A", "type": "Channel"}]})";

// Every node once, each one reached from its parent.
void Walk(ox::Server& server, const com::Ptr<ox::Node>& node, std::set<std::string>& seen) {
    FUZZ_CHECK(seen.insert(node->Guid()).second);
    const auto children = node->Children();
    for (int32_t i = 0; i < children->Count(); ++i) {
        const auto child = server.GetNodeByGuid(children->ItemGuid(i), true);
        FUZZ_CHECK(child->ParentGuid() == node->Guid());
        Walk(server, child, seen);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto site = outside::ContentServer::OpenInMemory();
    try {
        site->ImportSiteText(fuzz::Text(data, size), "fuzz.json");
    } catch (const com::Error&) {
        FUZZ_CHECK(!site->HasSite());
        site->ImportSiteText(kSoundSite, "sound.json");
        return 0;
    }
    FUZZ_CHECK(site->HasSite());
    std::set<std::string> seen;
    Walk(*site->Server(), com::Query<ox::Node>(site->Server()), seen);
    return 0;
}
