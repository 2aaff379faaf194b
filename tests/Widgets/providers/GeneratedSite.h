#pragma once
// A site whose root channel holds a given number of postings, with the other three well-known
// roots empty: for call counts and fill benchmarks.

#include <cstdio>
#include <string>

namespace providers_test::generated {

inline const std::string Server = "{10000000-0000-0000-0000-000000000001}";
inline const std::string Channel = "{10000000-0000-0000-0000-000000000002}";

inline std::string SiteWithPostings(int postings) {
    std::string json = R"({ "server": { "guid": ")" + Server + R"(", "name": "Generated" }, "nodes": [
      { "guid": "{10000000-0000-0000-0000-000000000003}", "name": "Folders", "type": "Folder", "wellKnown": 1 },
      { "guid": "{10000000-0000-0000-0000-000000000004}", "name": "Templates", "type": "Template Gallery",
        "wellKnown": 7 },
      { "guid": "{10000000-0000-0000-0000-000000000005}", "name": "Resources", "type": "Resource Gallery",
        "wellKnown": 5 },
      { "guid": ")" + Channel + R"(", "name": "Channels", "type": "Channel", "wellKnown": 3, "children": [)";
    char posting[160];
    for (int i = 0; i < postings; ++i) {
        std::snprintf(posting, sizeof posting,
                      R"(%s{ "guid": "{20000000-0000-0000-0000-%012d}", "name": "Posting %d", "type": "Posting" })",
                      i ? "," : "", i, i);
        json += posting;
    }
    return json + "] } ] }";
}

}  // namespace providers_test::generated
