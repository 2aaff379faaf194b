#pragma once
// How the host shows a server node: its texts through a display item made by ProgID
// ("Panelkit.CQuorvaneDisplayItem", read late-bound), its images by the client-common node icons.
// The server root, which those give no image, shows the host's "Server" picture.

#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "controls/Node.h"
#include "controls/Picture.h"
#include "controls/TreeView.h"

#include <string>
#include <string_view>

namespace deskhost {

class NodeLook {
public:
    NodeLook(com::Ptr<ox::Session> session, com::Ptr<ox::Server> server);

    // The node's display item, whose properties ("Name", "TypeName", "WorkflowState",
    // "LastModifiedDate", ...) Text reads.
    com::Ptr<com::Unknown> DisplayItem(const std::string& key) const;
    static std::string Text(const com::Ptr<com::Unknown>& displayItem, std::string_view property);
    // Image, selected image and text colour (grey deep in a recycler, else window text).
    void ApplyIcon(const com::Ptr<controls::Node>& treeNode) const;

    struct Icon {
        std::string key;                       // empty when the node has no image
        com::Ptr<controls::Picture> picture;   // its picture, which may have been made on the way (a MIME type's)
        bool grey = false;                     // shown in grey text
    };
    // The image a tree node of that key shows.
    Icon IconOf(const std::string& key) const;

private:
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<controls::TreeView> m_scratch;  // a tree with the host's pictures, to read node icons from
};

}  // namespace deskhost
