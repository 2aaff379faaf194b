#pragma once
// ViewSync: what the host's main form does with each database-change event, so that both views
// show the server as it is now: a changed node is described again wherever it is shown, a new
// child link adds the child below a filled tree branch and to the list showing its parent, a
// removed link takes the child out of both. Both ends of a link are described again too (a
// recycler's icon says whether it holds anything), and when the container the list shows moves,
// its items (text turns grey deep in a recycler). Events for a branch the tree has not read yet,
// or a container the list does not show, change nothing. A node moved in the tree (its link
// removed, then added under a branch the tree has read) comes back as the person had it: its open
// branches open, the selection and the top row on their keys. A failure is reported and the next
// event still handled.

#include "hostframe/HostFrame.h"

#include "controls/TreeBranchState.h"

#include <optional>
#include <string>

namespace deskhost {

class DeskHost;

class ViewSync {
public:
    explicit ViewSync(DeskHost& host) : m_host(host) {}

    void OnEvent(const outside::DeliveredEvent& event);

private:
    void NodeModified(const std::string& guid, const std::string& unused);
    void LinkAdded(const std::string& parent, const std::string& child);
    void LinkDeleted(const std::string& parent, const std::string& child);
    void Describe(const std::string& key);  // wherever it is shown
    void DescribeListItems();
    void PutBackMoved(const std::string& child);

    // The branch whose link went last, until the next link event: a move adds it again.
    struct Moving {
        std::string key;
        controls::TreeBranchState state;
    };

    DeskHost& m_host;
    std::optional<Moving> m_moving;
};

}  // namespace deskhost
