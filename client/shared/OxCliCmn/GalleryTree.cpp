/*
 * Builds container trees in a tree view and fills them one level per call. FillContainerTree looks
 * up the GUIDs of the type's roots and adds a tree node for the first and, on request, the second.
 * ExpandContainerNode swaps a branch's placeholder for tree nodes of the server node's children,
 * and a child container with something to show gets a placeholder of its own for a later call. The
 * server GUID kept as tree key leads from a branch back to its server node.
 */
#include "OxCliCmn/GalleryTree.h"

#include "OxCliCmn/CompactRepresentation.h"
#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/NodeIcons.h"
#include "OxCliCmn/NodeQueries.h"
#include "OxCliCmn/Required.h"
#include "OxCliCmn/TreePlaceholders.h"
#include "OxCliCmn/TypeFilter.h"

#include "interfaces/ClassIds.h"
#include "interfaces/NodeTypeMask.h"
#include "interfaces/ServerUtility.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace OxCliCmn {

namespace {

constexpr std::string_view kSource = "OxCliCmn";

// The well-known root containers of each container type (ServerUtility::WellKnownGuid kinds).
struct GalleryRoots {
    // Search key of RootGuidsOf, compared as a whole value and not bit by bit.
    int32_t containerType;
    int32_t firstKind;
    int32_t secondKind;
};
constexpr std::array kGalleryRoots{
    GalleryRoots{ox::ntChannel, ox::ServerUtility::RootChannel, ox::ServerUtility::SecondChannel},
    GalleryRoots{ox::ntResourceGallery, ox::ServerUtility::RootResourceGallery, ox::ServerUtility::SecondResourceGallery},
    GalleryRoots{ox::ntControlGallery, ox::ServerUtility::RootControlGallery, ox::ServerUtility::SecondControlGallery},
    GalleryRoots{ox::ntTemplateGallery, ox::ServerUtility::RootTemplateGallery, ox::ServerUtility::SecondTemplateGallery},
    GalleryRoots{ox::ntFolder, ox::ServerUtility::RootFolder, ox::ServerUtility::SecondFolder},
};

// The body runs; a failure sets compact representation back and leaves from this module.
template <class Body>
void RaisingFromModule(const com::Ptr<ox::Session>& session, Body body) {
    // When AddRoot expands a root, ExpandContainerNode runs inside FillContainerTree's body, so
    // its failure passes through two of these handlers and the reset is done twice.
    try {
        body();
    } catch (const std::exception& failure) {
        // The reset has to come first, because RaiseAgain leaves the function.
        ResetCompactRepresentation(session.Get());
        com::RaiseAgain(failure, std::string(kSource));
    }
}

struct RootGuids {
    std::string first;
    std::string second;
};

// Both roots of the container type; empty for a type without well-known roots.
RootGuids RootGuidsOf(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server, int32_t containerType) {
    // For ntFolder this finds the last row, and the two lookups below then ask for RootFolder and
    // SecondFolder.
    const auto found = std::ranges::find(kGalleryRoots, containerType, &GalleryRoots::containerType);
    if (found == kGalleryRoots.end()) return {};
    const auto utility = CreateOutside<ox::ServerUtility>(ox::CLSID_ServerUtility);
    std::string first = utility->WellKnownGuid(session, server, found->firstKind);
    return {std::move(first), utility->WellKnownGuid(session, server, found->secondKind)};
}

// Key, text, icons, Tag and Sorted of a tree node made for a server node.
com::Ptr<controls::Node> AddNodeFor(const com::Ptr<controls::TreeView>& tree, const com::Variant& relative,
                                    controls::TreeRelationship relationship, const com::Ptr<ox::Session>& session,
                                    const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& node, int32_t rights) {
    ox::Node& shown = Required(node);
    const std::string guid = shown.Guid();
    const com::Ptr<controls::Node> treeNode =
        Required(tree).Add(relative, static_cast<int16_t>(relationship), guid, shown.Name());
    // The tree node has to exist by now: the icon step sets images on it and, for a resource,
    // first adds a picture to this tree's image list.
    ApplyNodeIcon(session, server, tree, treeNode, node, rights);
    treeNode->SetTag(com::Variant(shown.Type()));
    treeNode->SetSorted(true);
    return treeNode;
}

struct FillArguments {
    // The members are references to FillContainerTree's own parameters, so the struct must not
    // outlive that call.
    const com::Ptr<controls::TreeView>& tree;
    const com::Ptr<ox::Server>& server;
    const com::Ptr<ox::Session>& session;
    int32_t containerType;
    int32_t extraTypes;
    int32_t rights;
    bool expand;
};

// A root gets its placeholder without a look at its children. The placeholder must be there before
// the expansion below, since ExpandContainerNode removes the first child of the branch and fills
// only a branch that still holds one.
com::Ptr<controls::Node> AddRoot(const FillArguments& fill, const std::string& guid, const com::Variant& relative,
                                 controls::TreeRelationship relationship) {
    const com::Ptr<ox::Node> node = FetchNode(fill.session, fill.server, guid, false, true);
    const com::Ptr<controls::Node> treeNode =
        AddNodeFor(fill.tree, relative, relationship, fill.session, fill.server, node, fill.rights);
    AddPlaceholderChild(fill.tree, treeNode);
    treeNode->SetExpanded(fill.expand);
    // This fills one level only; the containers added below the root stay unfilled behind their
    // own placeholders.
    if (fill.expand)
        ExpandContainerNode(fill.tree, treeNode, fill.server, fill.session, fill.extraTypes, fill.containerType,
                            fill.rights);
    return treeNode;
}

// The child's node is rebuilt from the server's data instead of being moved, so whatever the old
// tree node had below it has to be expanded again.
void AddChildFor(const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode,
                 const com::Ptr<ox::Server>& server, const com::Ptr<ox::Session>& session, const com::Ptr<ox::Node>& child,
                 int32_t typeFilter, int32_t containerType, int32_t rights) {
    const std::string guid = child->Guid();
    // Keys are unique within a tree view, so a node that already has this GUID must go before the
    // Add, which would otherwise fail.
    RemoveTreeNodeByKey(tree, guid);
    const com::Ptr<controls::Node> childNode =
        AddNodeFor(tree, com::Variant(treeNode), controls::TreeRelationship::Child, session, server, child, rights);
    const int32_t type = child->Type();
    // A type counts as a container when all its bits lie in containerType: with containerType 4,
    // type 4 gives 4 and goes on, while type 8 gives 0 and stops here.
    if ((type & containerType) != type) return;  // an item: no placeholder
    // The same filter is used as for filling the branch, so the placeholder promises only children
    // that an expansion would list.
    const com::Ptr<ox::NodeCollection> grandchildren = Required(child->Children());
    if (UnderTypeFilter(*grandchildren, typeFilter, [&] { return grandchildren->Count() > 0; }))
        AddPlaceholderChild(tree, childNode);
}
}  // namespace

void FillContainerTree(const com::Ptr<controls::TreeView>& tree, const com::Ptr<ox::Server>& server,
                       const com::Ptr<ox::Session>& session, int32_t containerType, int32_t extraTypes,
                       bool withSecondRoot, int32_t rights, bool expand) {
    RaisingFromModule(session, [&] {
        const FillArguments fill{tree, server, session, containerType, extraTypes, rights, expand};
        const RootGuids roots = RootGuidsOf(session, server, containerType);
        // Without a relative node, Last puts the root at the end of the tree's top level.
        const com::Ptr<controls::Node> first =
            AddRoot(fill, roots.first, com::Variant::Missing(), controls::TreeRelationship::Last);
        // With expand on, the first root is already filled when the second is placed right after
        // it.
        if (withSecondRoot) AddRoot(fill, roots.second, com::Variant(first), controls::TreeRelationship::Next);
    });
}

void ExpandContainerNode(const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode,
                         const com::Ptr<ox::Server>& server, const com::Ptr<ox::Session>& session,
                         int32_t extraTypes, int32_t containerType, int32_t rights) {
    RaisingFromModule(session, [&] {
        // This makes repeated calls for one branch cheap: a filled branch returns before the
        // session's properties are touched.
        if (IsBranchFilled(treeNode)) return;
        // The placeholder is the branch's first child here and goes before the real children come
        // in.
        Required(tree).Remove(com::Variant(treeNode->Child()));
        const std::string key = treeNode->Key();
        ox::Session& options = Required(session);
        // This drops whatever properties the session held; they are not put back afterwards.
        options.ClearProperties();
        // The value is three parts with blanks between them: scope text S and key K give "S K
        // True". It is set before the node and its children are fetched below.
        options.SetProperty("GetAdditionalChildrenOfNode", ServerRoot(server)->ScopeText() + " " + key + " True");
        // The union lets through containers of the shown kind as well as the extra item types.
        const int32_t typeFilter = extraTypes | containerType;
        const com::Ptr<ox::Node> node = FetchNode(session, server, key, true, true);
        const com::Ptr<ox::NodeCollection> children = Required(Required(node).Children());
        // The GUIDs are copied out while the filter is in force, and the children are fetched only
        // after UnderTypeFilter has returned. Fetching and adding therefore never run inside the
        // filtered read.
        const std::vector<std::string> guids = UnderTypeFilter(*children, typeFilter, [&] {
            std::vector<std::string> read;
            for (int32_t i = 0, count = children->Count(); i < count; ++i) read.push_back(children->ItemGuid(i));
            return read;
        });
        for (const std::string& guid : guids) {
            // A failing fetch ends the whole expansion and keeps the children added so far; a
            // fetch that gives nothing without failing only skips that child.
            const com::Ptr<ox::Node> child = FetchNode(session, server, guid, true, true);
            if (child) AddChildFor(tree, treeNode, server, session, child, typeFilter, containerType, rights);
        }
    });
}

}  // namespace OxCliCmn
