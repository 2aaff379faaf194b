#pragma once
// Small questions the client asks of one server node: rights, status flags, named properties and
// whether a channel is important.

#include "interfaces/Node.h"
#include "interfaces/Server.h"

#include <string>

namespace OxCliCmn {

// The server seen as the root node of its tree; a server without that face fails with 13.
com::Ptr<ox::Node> ServerRoot(const com::Ptr<ox::Server>& server);
// True when the user's rights mask holds every bit of required (0 always passes).
bool HasRights(const com::Ptr<ox::Node>& node, int32_t required);
bool HasStatusFlag4(const com::Ptr<ox::Node>& node);    // the node is visible to clients
bool HasStatusFlag128(const com::Ptr<ox::Node>& node);  // the node is hidden from clients
// The property's value, or the empty text when the node has no property of that name.
std::string GetNodeProperty(const com::Ptr<ox::Node>& node, const std::string& name);
// "High" when the channel's "_IsImportant" is "TRUE" in any letter case, otherwise "Normal".
std::string ChannelImportance(const com::Ptr<ox::Node>& node);

}  // namespace OxCliCmn
