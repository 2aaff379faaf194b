/*
 * Answers small questions about server nodes: rights, status flags, properties and importance. The
 * icon code uses these for its choices, and ServerRoot supplies the node whose properties name
 * recyclers and role galleries.
 */
#include "OxCliCmn/NodeQueries.h"

#include "OxCliCmn/Required.h"

#include <algorithm>
#include <cctype>

namespace OxCliCmn {

namespace {
bool HasStatusFlag(const com::Ptr<ox::Node>& node, int32_t flag) {
    // One shared bit is enough here, while HasRights wants them all.
    return (Required(Required(node).Status())->Flags() & flag) != 0;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    // Taking unsigned char keeps bytes above 127 valid for toupper, which must not get negative
    // values.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}
}  // namespace

com::Ptr<ox::Node> ServerRoot(const com::Ptr<ox::Server>& server) {
    Required(server);
    // The root is the server object itself, seen through its node interface.
    com::Ptr<ox::Node> root = com::Query<ox::Node>(server);
    if (!root) throw com::Error::Runtime(com::err::TypeMismatch, "OxCliCmn", "the server is no node");
    return root;
}

bool HasRights(const com::Ptr<ox::Node>& node, int32_t required) {
    // For required 6, mask 7 passes and mask 2 does not; required 0 passes with whatever mask.
    return (Required(Required(node).Rights())->Mask() & required) == required;
}

bool HasStatusFlag4(const com::Ptr<ox::Node>& node) { return HasStatusFlag(node, ox::NodeStatus::FlagVisible); }

bool HasStatusFlag128(const com::Ptr<ox::Node>& node) { return HasStatusFlag(node, ox::NodeStatus::FlagHidden); }

std::string GetNodeProperty(const com::Ptr<ox::Node>& node, const std::string& name) {
    const com::Ptr<ox::PropertyList> properties = Required(Required(node).Properties());
    const int32_t index = properties->IndexOf(name);
    // A missing property therefore reads the same as an empty one.
    if (index < 0) return {};
    return Required(properties->Item(index))->Value();
}

std::string ChannelImportance(const com::Ptr<ox::Node>& node) {
    return EqualsAsciiNoCase(GetNodeProperty(node, "_IsImportant"), "TRUE") ? "High" : "Normal";
}

}  // namespace OxCliCmn
