#pragma once
// The pseudo keys under which the contents of an object package are grouped (the file itself and
// its five groups). They are not node GUIDs.

#include <array>
#include <string_view>

namespace OxCliCmn {

namespace PackageKey {
inline constexpr std::string_view File = "{QOPFILEGUID}";
inline constexpr std::string_view Pages = "{PAGES}";
inline constexpr std::string_view Postings = "{POSTING}";
inline constexpr std::string_view Resources = "{RESOURCES}";
inline constexpr std::string_view Templates = "{TEMPLATES}";
inline constexpr std::string_view UserRights = "{USERRIGHTS}";
inline constexpr std::array All{Pages, File, Postings, Resources, Templates, UserRights};
}  // namespace PackageKey

// True when key is one of the package group keys, compared exactly (case matters).
bool IsPackageGroupKey(std::string_view key);

}  // namespace OxCliCmn
