#pragma once
// DialogRequest: what a dialog host hands the host's dialog definition through the frame window's
// own store, under the names the definition reads.

#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"
#include "interfaces/Settings.h"

#include <optional>
#include <string>

namespace Formwork {

struct DialogRequest {
    com::Ptr<ox::Session> session;
    com::Ptr<ox::Server> server;
    com::Ptr<ox::Node> node;
    com::Ptr<com::Unknown> subObject;
    std::string progId;
    std::string title;
    std::optional<com::Variant> width;   // written only when passed (Missing is not passed)
    std::optional<com::Variant> height;  // written only when passed (Missing is not passed)
    bool readOnly = false;

    // Writes the values in the order the definition expects: ProgID, title, height, width, the
    // four objects by reference, the read-only flag.
    void WriteTo(ox::Settings& store) const;
};

}  // namespace Formwork
