#include "OxCliCmn/UserKind.h"

#include "OxCliCmn/Required.h"

#include <algorithm>
#include <cctype>

namespace OxCliCmn {

namespace {
// Windows NT accounts carry this marker in their path, in any letter case.
bool IsNtAccountPath(std::string path) {
    std::ranges::transform(path, path.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return path.find("WINNT:") != std::string::npos;
}
}  // namespace

std::string UserKindText(const com::Ptr<ox::UserNode>& entry) {
    try {
        const bool nt = IsNtAccountPath(Required(entry).AccountPath());
        const bool group = entry->IsGroup();
        if (nt) return group ? "NT group" : "NT user";
        return group ? "LDAP mgroup" : "LDAP member";
    } catch (const com::Error&) {
        return "<Unknown>";
    }
}

}  // namespace OxCliCmn
