#pragma once
// The images of a tree node that shows a server node: by type, by workflow state, by rights
// (the "_NR" form when the user lacks the rights asked for), the recycler's full or empty picture,
// grey text for what lies deep in a recycler, and a MIME-type picture for a resource.
//
// ApplyNodeIcon and the workflow procedures have no handler: a failing server call, or a key
// that the tree's image list lacks, passes to the caller.

#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "controls/Node.h"
#include "controls/Picture.h"
#include "controls/TreeView.h"

#include <string>

namespace OxCliCmn {

void ApplyNodeIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                   const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode,
                   const com::Ptr<ox::Node>& node, int32_t rights);

// With rights 1 a template shows "Template" whatever its state; a state without a key leaves the
// images as they were.
void ApplyTemplateIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                       const com::Ptr<controls::Node>& treeNode, const com::Ptr<ox::Node>& node, int32_t rights);
void ApplyPageIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                   const com::Ptr<controls::Node>& treeNode, const com::Ptr<ox::Node>& node, int32_t rights);
void ApplyPostingIcon(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server,
                      const com::Ptr<controls::Node>& treeNode, const com::Ptr<ox::Node>& node, int32_t rights);

// Adds the picture to the image list of imageOwner (a control with an "ImageList") under key. A
// key already there is kept (so a MIME type's picture is added once); any other failure is
// reported, without a session, and the call returns normally.
void addImageToImageList(const std::string& key, const com::Ptr<controls::Picture>& picture,
                         const com::Ptr<com::Unknown>& imageOwner);

}  // namespace OxCliCmn
