/*
 * Describes one small content site as JSON text and gives each of its nodes and users a named key,
 * so that a test can import the text and then ask for a node by name. The keys are written out
 * twice, once as constants and once inside the text, and nothing ties the two together: a key
 * changed in one place must be changed in the other. Each node differs from its siblings in some
 * attribute, such as flags, state, approval, date or type, and a new rule is best given a new
 * node.
 */
#pragma once
// A small site whose every node shows one rule of the providers or the display items.

#include <string>

namespace providers_test::site {

inline const std::string Root = "{00000000-0000-0000-0000-000000000001}";
inline const std::string Channels = "{00000000-0000-0000-0000-000000000010}";
// The one branch with mixed children: a plain posting, two postings that differ in their flags,
// and a channel. Adding a child here changes what every fill of this channel returns.
inline const std::string News = "{00000000-0000-0000-0000-000000000011}";
inline const std::string Story = "{00000000-0000-0000-0000-000000000012}";
// The text gives the two flags as one number, 132 = 128 + 4. The node therefore has flag 4, which
// Invisible lacks, and is set apart by 128 alone.
inline const std::string Hidden = "{00000000-0000-0000-0000-000000000013}";    // flags 4 and 128
inline const std::string Invisible = "{00000000-0000-0000-0000-000000000014}"; // no flag 4
inline const std::string Sports = "{00000000-0000-0000-0000-000000000015}";    // no children
inline const std::string Folders = "{00000000-0000-0000-0000-000000000020}";
// The node's name in the text is "Home", not "Page", so a test that compares names must expect
// "Home".
inline const std::string Page = "{00000000-0000-0000-0000-000000000021}";
inline const std::string Templates = "{00000000-0000-0000-0000-000000000030}";
inline const std::string Article = "{00000000-0000-0000-0000-000000000031}";   // state 3: outside its column
inline const std::string Layout = "{00000000-0000-0000-0000-000000000032}";
inline const std::string Resources = "{00000000-0000-0000-0000-000000000040}";
inline const std::string Logo = "{00000000-0000-0000-0000-000000000041}";
inline const std::string Loose = "{00000000-0000-0000-0000-000000000050}";     // type 0x40000 under the root
inline const std::string Admins = "{00000000-0000-0000-0000-000000000060}";    // users
inline const std::string Reader = "{00000000-0000-0000-0000-000000000061}";

// The raw string ends at the first closing parenthesis followed by a double quote, so no name or
// path in the text may contain that pair. Nodes nest through "children", while users stand in a
// list of their own outside the tree. Attributes left out, such as the flags of Story, are left to
// the importer.
inline const std::string Json = R"({
  "server": { "guid": "{00000000-0000-0000-0000-000000000001}", "name": "Site" },
  "nodes": [
    { "guid": "{00000000-0000-0000-0000-000000000010}", "name": "Channels", "type": "Channel", "wellKnown": 3,
      "children": [
        { "guid": "{00000000-0000-0000-0000-000000000011}", "name": "News", "type": "Channel",
          "lastModified": "2026-02-03T00:00:00Z", "approved": true,
          "children": [
            { "guid": "{00000000-0000-0000-0000-000000000012}", "name": "Story", "type": "Posting", "state": 2,
              "approved": true, "lastModified": "2026-03-04T05:06:07Z" },
            { "guid": "{00000000-0000-0000-0000-000000000013}", "name": "Hidden", "type": "Posting", "flags": 132,
              "state": 1 },
            { "guid": "{00000000-0000-0000-0000-000000000014}", "name": "Invisible", "type": "Posting", "flags": 0,
              "state": 1 },
            { "guid": "{00000000-0000-0000-0000-000000000015}", "name": "Sports", "type": "Channel" }
          ] }
      ] },
    { "guid": "{00000000-0000-0000-0000-000000000020}", "name": "Folders", "type": "Folder", "wellKnown": 1,
      "children": [
        { "guid": "{00000000-0000-0000-0000-000000000021}", "name": "Home", "type": "Page", "state": 2,
          "lastModified": "2026-01-02T00:00:00Z" }
      ] },
    { "guid": "{00000000-0000-0000-0000-000000000030}", "name": "Templates", "type": "Template Gallery",
      "wellKnown": 7,
      "children": [
        { "guid": "{00000000-0000-0000-0000-000000000031}", "name": "Article", "type": "Template", "state": 3,
          "mimeType": "text/html" },
        { "guid": "{00000000-0000-0000-0000-000000000032}", "name": "Layout", "type": "Template", "state": 2,
          "mimeType": "text/xml", "approved": true }
      ] },
    { "guid": "{00000000-0000-0000-0000-000000000040}", "name": "Resources", "type": "Resource Gallery",
      "wellKnown": 5,
      "children": [
        { "guid": "{00000000-0000-0000-0000-000000000041}", "name": "Logo", "type": "Resource",
          "contents": [ { "name": "_Content", "mimeType": "image/png" } ] }
      ] },
    { "guid": "{00000000-0000-0000-0000-000000000050}", "name": "Loose", "type": "Container" }
  ],
  "users": [
    { "guid": "{00000000-0000-0000-0000-000000000060}", "accountPath": "winnt://CORP/Admins", "isGroup": true },
    { "guid": "{00000000-0000-0000-0000-000000000061}", "accountPath": "LDAP://o=corp/cn=Reader", "isGroup": false }
  ]
})";

}  // namespace providers_test::site
