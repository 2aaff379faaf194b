#pragma once
// The nodes a script names: a GUID as it stands ("{...}"), "/" for the server root, or the node
// names from the root down ("/Channels/News", names compared exactly).

#include "interfaces/Server.h"

#include <string>
#include <string_view>

namespace deskhost {

// The node's key; a path that leads nowhere fails with error 5 naming the missing part.
std::string KeyOfPath(const com::Ptr<ox::Server>& server, std::string_view path);

}  // namespace deskhost
