/*
 * Names keys of the sample site and the sample package files for the tests. The values are copies
 * of what the sample files contain, so a sample made anew with other GUIDs needs them changed here
 * as well.
 */
#pragma once
// Nodes of samples/site.json that the widget tests open.

#include <string>

namespace providers_test::sample {

inline const std::string Server = "{9E04D57D-BEE0-59D1-9D37-C26512BDCF50}";
inline const std::string Channels = "{D0B42C8A-F76D-54E5-BA9C-115524CB5B13}";
inline const std::string Folders = "{7C7F452C-24F6-56D3-B003-8AFA38D74790}";
inline const std::string Templates = "{D8E1E9C3-1FC1-5D25-8802-3F853C7593C0}";
inline const std::string Resources = "{E67711AD-DF82-53D7-A26D-118106B79EE8}";
inline const std::string News = "{724B75ED-5B40-5C7F-82B9-F65068E6CBE3}";
// The package entry for Local News has another GUID, kLocalNewsEntry in the package tests; the two
// cannot be exchanged.
inline const std::string LocalNews = "{0984DBA3-A83A-53FF-A1D4-5793D6DA7863}";
inline const std::string PressReleases = "{B30AF929-D935-59FE-964B-7B96B22C2315}";
inline const std::string Archive = "{F5DFEF60-A24D-5252-9DA4-C6BC2A599378}";
inline const std::string Highlights = "{51E78A2A-8E8F-55BC-8467-CDA41481B7E5}";
inline const std::string HiddenDrafts = "{A39F1927-4EFD-5F81-A3B3-AB4E0012F1C4}";  // flags 4 and 128
inline const std::string Staging = "{9D140738-0FFE-5F2C-BAAC-0E8071234FE7}";       // no flag 4
inline const std::string QuarterlyResults = "{C9488263-6E0D-5C43-B953-7C4F886178B3}";

// Bare file names: a test joins them to kSamples before opening them.
inline const std::string SiteExport = "site-export.qop";
inline const std::string LandingPages = "landing-pages.qop";
inline const std::string EmptyPackage = "empty.qop";

}  // namespace providers_test::sample
