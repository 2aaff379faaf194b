#pragma once
// A site whose root channel holds a given number of postings (or of channels, each with its
// postings), with the other three well-known roots empty: for call counts and fill benchmarks.

#include <cstdio>
#include <string>

namespace providers_test::generated {

inline const std::string Server = "{10000000-0000-0000-0000-000000000001}";
inline const std::string Channel = "{10000000-0000-0000-0000-000000000002}";

// The key of posting i of channel c (c from 1; 0 is the root channel's own postings).
inline std::string PostingKey(int channel, int i) {
    char key[40];
    std::snprintf(key, sizeof key, "{2%07d-0000-0000-0000-%012d}", channel, i);
    return key;
}

inline std::string ChannelKey(int channel) {
    char key[40];
    std::snprintf(key, sizeof key, "{30000000-0000-0000-0000-%012d}", channel);
    return key;
}

inline std::string Postings(int channel, int postings) {
    std::string json;
    for (int i = 0; i < postings; ++i)
        json += (i ? "," : "") + std::string(R"({ "guid": ")") + PostingKey(channel, i) + R"(", "name": "Posting )" +
                std::to_string(i) + R"(", "type": "Posting" })";
    return json;
}

inline std::string SiteOf(const std::string& rootChildren) {
    return R"({ "server": { "guid": ")" + Server + R"(", "name": "Generated" }, "nodes": [
      { "guid": "{10000000-0000-0000-0000-000000000003}", "name": "Folders", "type": "Folder", "wellKnown": 1 },
      { "guid": "{10000000-0000-0000-0000-000000000004}", "name": "Templates", "type": "Template Gallery",
        "wellKnown": 7 },
      { "guid": "{10000000-0000-0000-0000-000000000005}", "name": "Resources", "type": "Resource Gallery",
        "wellKnown": 5 },
      { "guid": ")" + Channel + R"(", "name": "Channels", "type": "Channel", "wellKnown": 3, "children": [)" +
           rootChildren + "] } ] }";
}

inline std::string SiteWithPostings(int postings) { return SiteOf(Postings(0, postings)); }

inline std::string SiteWithChannels(int channels, int postingsEach) {
    std::string children;
    for (int c = 1; c <= channels; ++c)
        children += (c > 1 ? "," : "") + std::string(R"({ "guid": ")") + ChannelKey(c) + R"(", "name": "Channel )" +
                    std::to_string(c) + R"(", "type": "Channel", "children": [)" + Postings(c, postingsEach) + "] }";
    return SiteOf(children);
}

}  // namespace providers_test::generated
