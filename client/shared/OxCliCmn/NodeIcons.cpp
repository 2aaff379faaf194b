/*
 * Chooses the images of a tree node from the server node's type, state and rights. ApplyNodeIcon
 * first deals with a recycler itself, then with grey text, and last looks the type up in
 * kTypeIcons and calls the function found there with an IconCall. The three workflow procedures
 * skip all that and call their icon function directly through ApplyWorkflowIcon. The icon
 * functions pass image keys as text, so the tree's image list must already hold them; only the
 * picture of a resource is added on the way.
 */
#include "OxCliCmn/NodeIcons.h"

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/NodeQueries.h"
#include "OxCliCmn/NodeTypes.h"
#include "OxCliCmn/Required.h"

#include "interfaces/ClassIds.h"
#include "interfaces/MimeIconSource.h"
#include "interfaces/NodeTypeMask.h"
#include "interfaces/ResourceNode.h"
#include "interfaces/ServerUtility.h"

#include "controls/ControlErrors.h"
#include "controls/SystemColors.h"

#include "com/Dispatch.h"

#include <algorithm>
#include <array>
#include <span>

namespace OxCliCmn {

namespace {
// Stands in for the MIME type when a resource has no "_Content" item, and so serves as its image
// key too.
constexpr std::string_view kDefaultMimeType = "application/x-octetstream";

// Workflow state keys, state 1 first.
constexpr std::array<std::string_view, 6> kPageStates{"New", "Saved", "Waiting", "Approved", "Declined", "Expired"};
// The position decides the meaning, so entries must not be reordered: state 5 reads index 4,
// "Published".
constexpr std::array<std::string_view, 8> kPostingStates{"New",     "Waiting", "Approved",     "Declined",
                                                         "Published", "Expired", "Page Expired", "Page Deleted"};
constexpr std::array<std::string_view, 2> kTemplateStates{"Saved", "Approved"};

// The built-in user-role galleries named by server-root properties, in the order they are tested.
struct RoleGallery {
    // Name of the server-root property whose value is compared with the gallery's GUID.
    std::string_view property;
    // Image key shown when that property matches.
    std::string_view key;
};
constexpr std::array kRoleGalleries{
    RoleGallery{"_UserGalleryAdministrators", "Administrators"},
    RoleGallery{"_UserGalleryAuthors", "Authors"},
    RoleGallery{"_UserGalleryEditors", "Editors"},
    RoleGallery{"_UserGalleryModerators", "Moderators"},
    RoleGallery{"_UserGalleryResManagers", "Resource Managers"},
    RoleGallery{"_UserGalleryTempDesigners", "Template Designers"},
    RoleGallery{"_UserGallerySubscribers", "Subscribers"},
};

// Where both suffixes apply, SelectedForm goes first: "Channel" becomes "ChannelSel" and then
// "ChannelSel_NR". The other order would give a key of a different spelling.
std::string NoRightsForm(std::string_view key) { return std::string(key) + "_NR"; }
std::string SelectedForm(std::string_view key) { return std::string(key) + "Sel"; }

// The normal image first, then the selected one.
void SetImages(controls::Node& treeNode, const std::string& normal, const std::string& selected) {
    treeNode.SetImage(com::Variant(normal));
    treeNode.SetSelectedImage(com::Variant(selected));
}

// A state without a key leaves the images as they were.
void SetStateImages(controls::Node& treeNode, std::span<const std::string_view> stateKeys, int32_t state,
                    bool hasRights) {
    // States count from 1. For the two template states, 1 and 2 pass, while 0 and 3 return with
    // the images unchanged.
    if (state < 1 || state > static_cast<int32_t>(stateKeys.size())) return;
    const std::string_view key = stateKeys[static_cast<std::size_t>(state - 1)];
    const std::string shown = hasRights ? std::string(key) : NoRightsForm(key);
    // Workflow items have no separate selected picture, so both images get the same key.
    SetImages(treeNode, shown, shown);
}

// One ApplyNodeIcon call: its arguments and the helper objects it made.
struct IconCall {
    // Most members are references, so an IconCall is valid only during the call that builds it.
    const com::Ptr<ox::Session>& session;
    const com::Ptr<ox::Server>& server;
    const com::Ptr<controls::TreeView>& tree;
    controls::Node& treeNode;
    const com::Ptr<ox::Node>& node;
    int32_t rights;
    // Owned by the function that builds the call, which keeps its pointer until the icon function
    // has returned.
    ox::ServerUtility& utility;
    std::string_view key;  // the type's own key, for the types that have one
};

// Rights 1 is answered before the rights or the state are read, so it costs no call to the server
// utility.
void TemplateIcon(const IconCall& call) {
    if (call.rights == 1) {
        SetImages(call.treeNode, "Template", "Template");
        return;
    }
    const bool hasRights = HasRights(call.node, call.rights);
    const int32_t state = call.utility.TemplateState(call.session, call.server, call.node);
    SetStateImages(call.treeNode, kTemplateStates, state, hasRights);
}

// Lacking rights changes only the key's form, not the state shown: state 3 gives "Waiting" or
// "Waiting_NR".
void PageIcon(const IconCall& call) {
    const bool hasRights = HasRights(call.node, call.rights);
    SetStateImages(call.treeNode, kPageStates, call.utility.PageState(call.session, call.server, call.node), hasRights);
}

void PostingIcon(const IconCall& call) {
    const int32_t state = call.utility.PostingState(call.session, call.server, call.node);
    SetStateImages(call.treeNode, kPostingStates, state, HasRights(call.node, call.rights));
}

void ChannelIcon(const IconCall& call) {
    // Missing rights are tested ahead of importance, so an important channel the user lacks rights
    // to shows the plain "_NR" pair and its importance property is not read.
    if (!HasRights(call.node, call.rights))
        SetImages(call.treeNode, NoRightsForm(call.key), NoRightsForm(SelectedForm(call.key)));
    else if (ChannelImportance(call.node) == "High")
        SetImages(call.treeNode, "ImportantChannel", "ImportantChannelSel");
    else
        SetImages(call.treeNode, std::string(call.key), SelectedForm(call.key));
}

// Galleries and folders ask for rights 1.
void ContainerIcon(const IconCall& call) {
    // The caller's rights value is not used here; the fixed 1 decides between the normal and the
    // "_NR" pair.
    const bool hasRights = HasRights(call.node, 1);
    const std::string normal(call.key);
    const std::string selected = SelectedForm(call.key);
    if (hasRights) SetImages(call.treeNode, normal, selected);
    else SetImages(call.treeNode, NoRightsForm(normal), NoRightsForm(selected));
}

void ControlIcon(const IconCall& call) { SetImages(call.treeNode, std::string(call.key), std::string(call.key)); }

// Compares the gallery's GUID with up to seven properties of the server root, and the first match
// wins. A gallery matching none of them gets the general pair from the type table.
void RoleGalleryIcon(const IconCall& call) {
    const com::Ptr<ox::Node> root = ServerRoot(call.server);
    const std::string guid = call.node->Guid();
    for (const RoleGallery& role : kRoleGalleries) {
        if (guid == GetNodeProperty(root, std::string(role.property))) {
            // Only the normal image is set for a built-in role; the selected image is left alone.
            call.treeNode.SetImage(com::Variant(role.key));
            return;
        }
    }
    SetImages(call.treeNode, std::string(call.key), SelectedForm(call.key));
}

void ResourceIcon(const IconCall& call) {
    // A resource's MIME type is its image key. The node is queried for the resource interface, and
    // one without it raises a type mismatch that passes out of ApplyNodeIcon.
    const com::Ptr<ox::ResourceNode> resource = com::Query<ox::ResourceNode>(call.node);
    if (!resource) throw com::Error::Runtime(com::err::TypeMismatch, "OxCliCmn", "the resource has no contents");
    const com::Ptr<ox::Content> content = Required(resource->Contents())->ItemByName("_Content");
    const std::string key = content ? content->MimeType() : std::string(kDefaultMimeType);
    const auto icons = CreateOutside<ox::MimeIconSource>(ox::CLSID_MimeIconSource);
    // The picture must be in the image list before SetImage names its key. addImageToImageList
    // reports its own failures and returns, so after a failed Add it is SetImage that meets the
    // missing key.
    addImageToImageList(key, icons->PictureForMimeType(key), call.tree);
    call.treeNode.SetImage(com::Variant(key));
}

struct TypeIcon {
    // Compared for equality with the node's type, so a row matches one type and never a
    // combination.
    int32_t type;
    void (*apply)(const IconCall&);
    // Stays empty for types whose icon function works out its own keys and does not read this one.
    std::string_view key;
};
// Types not listed (the server root, 0x40000, Group Rights, unknown values) get no images.
constexpr std::array kTypeIcons{
    TypeIcon{ox::ntChannel, &ChannelIcon, "Channel"},
    TypeIcon{ox::ntResourceGallery, &ContainerIcon, "ResourceGallery"},
    TypeIcon{ox::ntControlGallery, &ContainerIcon, "ControlGallery"},
    TypeIcon{ox::ntTemplateGallery, &ContainerIcon, "TemplateGallery"},
    TypeIcon{ox::ntFolder, &ContainerIcon, "Folder"},
    TypeIcon{ox::ntControl, &ControlIcon, "Control"},
    TypeIcon{ox::ntGroupRightsGallery, &RoleGalleryIcon, "UserRoleGallery"},
    TypeIcon{ox::ntResource, &ResourceIcon, ""},
    TypeIcon{ox::ntTemplate, &TemplateIcon, ""},
    TypeIcon{ox::ntPage, &PageIcon, ""},
    TypeIcon{ox::ntPosting, &PostingIcon, ""},
};

std::string RecyclerGuidOf(const com::Ptr<ox::Server>& server, int32_t type) {
    const std::string_view property = RecyclerPropertyOf(type);
    // A type without a recycler property is answered without asking the server.
    if (property.empty()) return {};
    return GetNodeProperty(ServerRoot(server), std::string(property));
}

// Full when the server holds children or the tree shows some already.
std::string RecyclerKey(ox::Node& node, const controls::Node& treeNode) {
    // The server's count comes first, and the tree is asked only when that is zero: 0 on the
    // server and 2 in the tree still give "RECYCLE_NONEMPTY".
    const bool full = Required(node.Children())->Count() > 0 || treeNode.Children() > 0;
    return full ? "RECYCLE_NONEMPTY" : "RECYCLE";
}

// Takes only the template, page and posting functions. They read neither the tree nor the key of
// the call, which is why both can be empty here; ResourceIcon needs the tree and would not work
// this way.
void ApplyWorkflowIcon(void (*apply)(const IconCall&), const com::Ptr<ox::Session>& session,
                       const com::Ptr<ox::Server>& server, const com::Ptr<controls::Node>& treeNode,
                       const com::Ptr<ox::Node>& node, int32_t rights) {
    const auto utility = CreateOutside<ox::ServerUtility>(ox::CLSID_ServerUtility);
    const com::Ptr<controls::TreeView> noTree;
    Required(node);
    apply(IconCall{session, server, noTree, Required(treeNode), node, rights, *utility, ""});
}
}  // namespace

void ApplyNodeIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                   const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode,
                   const com::Ptr<ox::Node>& node, int32_t rights) {
    ox::Node& serverNode = Required(node);
    controls::Node& shown = Required(treeNode);
    const auto utility = CreateOutside<ox::ServerUtility>(ox::CLSID_ServerUtility);
    const bool inRecycler = utility->IsInRecycler(session, server, node);
    const int32_t type = serverNode.Type();
    const std::string recyclerGuid = RecyclerGuidOf(server, type);
    // The recycler itself ends here, so it is not greyed and does not get the picture of its
    // container type.
    if (serverNode.Guid() == recyclerGuid) {
        shown.SetImage(com::Variant(RecyclerKey(serverNode, shown)));
        return;
    }
    // The recycler's own children keep their colour; what lies deeper is greyed. A leaf lies in the
    // recycler of the container kind that holds it (a posting in the channels' recycler).
    const std::string holdingRecycler =
        IsLeafType(type) ? RecyclerGuidOf(server, ContainerTypeOf(type)) : recyclerGuid;
    // For a posting the GUID compared is that of the channels' recycler R. With parent R it keeps
    // its colour; with a parent channel lying inside R it turns grey. The colour is only ever set
    // to grey here, so a reused tree node that was grey stays grey.
    if (serverNode.ParentGuid() != holdingRecycler && inRecycler) shown.SetForeColor(controls::syscolor::GrayText);
    // An unlisted type returns without images but keeps the grey text set just above.
    const auto found = std::ranges::find(kTypeIcons, type, &TypeIcon::type);
    if (found == kTypeIcons.end()) return;
    found->apply(IconCall{session, server, tree, shown, node, rights, *utility, found->key});
}

void ApplyTemplateIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                       const com::Ptr<controls::Node>& treeNode, const com::Ptr<ox::Node>& node, int32_t rights) {
    ApplyWorkflowIcon(&TemplateIcon, session, server, treeNode, node, rights);
}

void ApplyPageIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                   const com::Ptr<controls::Node>& treeNode, const com::Ptr<ox::Node>& node, int32_t rights) {
    ApplyWorkflowIcon(&PageIcon, session, server, treeNode, node, rights);
}

void ApplyPostingIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                      const com::Ptr<controls::Node>& treeNode, const com::Ptr<ox::Node>& node, int32_t rights) {
    ApplyWorkflowIcon(&PostingIcon, session, server, treeNode, node, rights);
}

void addImageToImageList(const std::string& key, const com::Ptr<controls::Picture>& picture,
                         const com::Ptr<com::Unknown>& imageOwner) {
    // The inner handler swallows only the duplicate key. Other errors are thrown on to Guard,
    // which reports them and lets the call end normally.
    Guard(nullptr, Sites::Common::addImageToImageList, [&] {
        try {
            const com::Ptr<com::Unknown> imageList = com::GetProperty(imageOwner, "ImageList").ToObject();
            const com::Ptr<com::Unknown> images = com::GetProperty(imageList, "ListImages").ToObject();
            // The missing first argument is the index, so the picture goes to the end of the list.
            com::CallMethod(images, "Add", {com::Variant::Missing(), com::Variant(key), com::Variant(picture)});
        } catch (const com::Error& error) {
            if (error.Number() != controls::err::KeyNotUnique) throw;
        }
    });
}

}  // namespace OxCliCmn
