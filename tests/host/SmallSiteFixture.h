/*
 * Holds a whole content site as JSON text, constants for the GUIDs in it, and a fixture that makes
 * HostFixture work on this site. The fixture's constructor writes the text to a file and points
 * m_site at that file, so a test deriving from it needs no setup of its own. The GUIDs appear both
 * in the constants and in the text, and the two have to be changed together.
 */
#pragma once
// deskhost on a small site of its own, so a test can name every node its dumps show: a few
// channels with postings and an empty channels recycler among them (shown in the tree), a folder
// of pages whose recycler lies outside every root (never shown), and empty root galleries.

#include "HostFixture.h"

#include <fstream>

namespace host_test {

// The raw string below cannot take these constants in, so each value is written out again there.
// The last digits count in hexadecimal; 9 and A belong to the two galleries, which have no
// constant here.
inline const std::string kSmallRoot = "{5A000000-0000-4000-8000-000000000000}";
inline const std::string kSmallChannels = "{5A000000-0000-4000-8000-000000000001}";
inline const std::string kSport = "{5A000000-0000-4000-8000-000000000002}";
inline const std::string kMatchReport = "{5A000000-0000-4000-8000-000000000003}";
inline const std::string kTransfers = "{5A000000-0000-4000-8000-000000000004}";
inline const std::string kWeather = "{5A000000-0000-4000-8000-000000000005}";
inline const std::string kForecast = "{5A000000-0000-4000-8000-000000000006}";
inline const std::string kBin = "{5A000000-0000-4000-8000-000000000007}";
inline const std::string kSmallFolders = "{5A000000-0000-4000-8000-000000000008}";
inline const std::string kPages = "{5A000000-0000-4000-8000-00000000000B}";
inline const std::string kHome = "{5A000000-0000-4000-8000-00000000000C}";
inline const std::string kPageBin = "{5A000000-0000-4000-8000-00000000000D}";

// The recyclers are named by GUID in the server's properties, not by where they lie: Bin is a
// child of Channels, while Deleted Pages is a top-level node without a wellKnown number.
inline constexpr std::string_view kSmallSite = R"({
 "server": {"guid": "{5A000000-0000-4000-8000-000000000000}", "name": "Small Server",
  "properties": {"_ChannelsRecycler": "{5A000000-0000-4000-8000-000000000007}",
                 "_FoldersRecycler": "{5A000000-0000-4000-8000-00000000000D}",
                 "_ChannelsRoot": "{5A000000-0000-4000-8000-000000000001}"}},
 "nodes": [
  {"guid": "{5A000000-0000-4000-8000-000000000001}", "name": "Channels", "type": "Channel", "wellKnown": 3,
   "children": [
    {"guid": "{5A000000-0000-4000-8000-000000000002}", "name": "Sport", "type": "Channel", "children": [
      {"guid": "{5A000000-0000-4000-8000-000000000003}", "name": "Match Report", "type": "Posting", "state": 2},
      {"guid": "{5A000000-0000-4000-8000-000000000004}", "name": "Transfers", "type": "Posting", "state": 5,
       "approved": true}]},
    {"guid": "{5A000000-0000-4000-8000-000000000005}", "name": "Weather", "type": "Channel", "children": [
      {"guid": "{5A000000-0000-4000-8000-000000000006}", "name": "Forecast", "type": "Posting", "state": 5,
       "approved": true}]},
    {"guid": "{5A000000-0000-4000-8000-000000000007}", "name": "Bin", "type": "Channel"}]},
  {"guid": "{5A000000-0000-4000-8000-000000000008}", "name": "Folders", "type": "Folder", "wellKnown": 1,
   "children": [
    {"guid": "{5A000000-0000-4000-8000-00000000000B}", "name": "Pages", "type": "Folder", "children": [
      {"guid": "{5A000000-0000-4000-8000-00000000000C}", "name": "Home", "type": "Page", "state": 4,
       "approved": true}]}]},
  {"guid": "{5A000000-0000-4000-8000-00000000000D}", "name": "Deleted Pages", "type": "Folder"},
  {"guid": "{5A000000-0000-4000-8000-000000000009}", "name": "Templates", "type": "Template Gallery", "wellKnown": 7},
  {"guid": "{5A000000-0000-4000-8000-00000000000A}", "name": "Resources", "type": "Resource Gallery", "wellKnown": 5}
 ]
})";

class SmallSiteFixture : public HostFixture {
protected:
    // HostFixture is already constructed here, so m_folder can be used, and googletest calls SetUp
    // later, when m_site already names the small site.
    SmallSiteFixture() {
        m_site = m_folder.Path() / "small-site.json";
        // The unnamed stream closes at the end of the statement, which leaves the file complete on
        // disk before anything opens it.
        std::ofstream(m_site) << kSmallSite;
    }
};

}  // namespace host_test
