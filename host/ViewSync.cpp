/*
 * Carries database-change events over to the tree and the list. OnEvent splits the event's path
 * into a node or a link, looks up the handler for that kind and event name, and runs it; a pair
 * without a handler is ignored. The link handlers share m_moving: LinkDeleted fills it before a
 * branch leaves the tree, and the next LinkAdded uses or drops it, so a move relies on the removal
 * arriving first.
 */
#include "host/ViewSync.h"

#include "host/DeskHost.h"

#include "OxCliCmn/TreePlaceholders.h"

#include "com/TextFold.h"

#include <array>
#include <string_view>

namespace deskhost {

namespace {

enum class PathKind { Node, Link, Other };

struct ParsedPath {
    PathKind kind = PathKind::Other;
    std::string first;   // the node, or the parent of a link
    std::string second;  // the child of a link
};

constexpr std::string_view kRoot = "Database/";
constexpr std::string_view kChildren = "Children.";

// "Database/G/" names node G, "Database/P/Children.C" the link from P to C.
ParsedPath Parse(std::string_view path) {
    // For "Database/P/Children.C" the root is cut off, the next slash ends "P", and "C" is left
    // after "Children.". A path with no slash after the key, such as "Database/G", is of kind
    // Other, which no reaction handles.
    if (!path.starts_with(kRoot)) return {};
    path.remove_prefix(kRoot.size());
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = path.substr(slash + 1);
    if (rest.empty()) return {PathKind::Node, std::string(first), {}};
    if (rest.starts_with(kChildren)) return {PathKind::Link, std::string(first), std::string(rest.substr(kChildren.size()))};
    return {};
}

struct Reaction {
    PathKind kind;
    std::string_view eventName;
    void (ViewSync::*handle)(const std::string&, const std::string&);
};

}  // namespace

void ViewSync::OnEvent(const outside::DeliveredEvent& event) {
    static constexpr std::array<Reaction, 3> kReactions{{
        {PathKind::Node, "Modified", &ViewSync::NodeModified},
        {PathKind::Link, "Added", &ViewSync::LinkAdded},
        {PathKind::Link, "Deleted", &ViewSync::LinkDeleted},
    }};
    const ParsedPath path = Parse(event.path);
    for (const Reaction& reaction : kReactions) {
        if (reaction.kind != path.kind || reaction.eventName != event.eventName) continue;
        try {
            (this->*reaction.handle)(path.first, path.second);
        } catch (const std::exception& failure) {
            m_host.ReportFailure(failure, "ViewSync");
        }
    }
}

void ViewSync::NodeModified(const std::string& guid, const std::string&) { Describe(guid); }

void ViewSync::Describe(const std::string& key) {
    if (m_host.TreeModel().Find(key)) m_host.TreeWidget().RefreshItemDisplay(key);
    if (m_host.ListModel().Find(key)) m_host.ListWidget().RefreshItemDisplay(key);
}

void ViewSync::DescribeListItems() {
    for (const com::Ptr<controls::ListItem>& item : m_host.ListModel().Items()) m_host.ListWidget().RefreshItemDisplay(item->Key());
}

void ViewSync::LinkAdded(const std::string& parent, const std::string& child) {
    const com::Ptr<controls::Node> branch = m_host.TreeModel().Find(parent);
    // A branch not yet filled is left alone, as adding one child would show it with part of its
    // content. The search for the child keeps a repeated event from adding it twice.
    if (branch && !m_host.TreeModel().Find(child) && OxCliCmn::IsBranchFilled(branch)) {
        m_host.Tree().AddChild(parent, child);
        PutBackMoved(child);
    }
    // Dropped even when nothing was put back, so that a later link to the same child does not
    // bring back an outdated state.
    m_moving.reset();
    if (com::EqualsNoCase(m_host.List().CurrentContainerKey(), parent) && !m_host.ListModel().Find(child))
        m_host.ListWidget().Add(child);
    Describe(parent);
    if (com::EqualsNoCase(m_host.List().CurrentContainerKey(), child)) DescribeListItems();
}

void ViewSync::PutBackMoved(const std::string& child) {
    if (!m_moving || !com::EqualsNoCase(m_moving->key, child)) return;
    const Moving moving = std::move(*m_moving);
    // Emptied before the restore, so a restore that throws leaves no state behind for another
    // event.
    m_moving.reset();
    moving.state.Restore(m_host.TreeModel(), m_host.TreeModel().Item(com::Variant(child)),
                         [this](const com::Ptr<controls::Node>& node) { m_host.TreeWidget().PopulateItems(node->Key()); });
}

void ViewSync::LinkDeleted(const std::string& parent, const std::string& child) {
    m_moving.reset();
    const com::Ptr<controls::Node> shown = m_host.TreeModel().Find(child);
    // The child goes only if it still hangs below the parent named in the event; a root, or a
    // child already shown under another parent, stays.
    if (shown && shown->Parent() && com::EqualsNoCase(shown->Parent()->Key(), parent)) {
        // The state has to be read before Remove, while the branch is still in the tree.
        m_moving = Moving{shown->Key(), controls::TreeBranchState::Of(m_host.TreeModel(), *shown)};
        m_host.TreeWidget().Remove(child);
    }
    if (com::EqualsNoCase(m_host.List().CurrentContainerKey(), parent) && m_host.ListModel().Find(child))
        m_host.ListWidget().Remove(child);
    Describe(parent);
}

}  // namespace deskhost
