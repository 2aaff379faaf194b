/*
 * Marks unfilled tree branches with a placeholder child, recognises them later, and removes or
 * finds nodes by key. AddPlaceholderChild writes the tag that IsBranchFilled compares, so both
 * must use PlaceholderTag.
 */
#include "OxCliCmn/TreePlaceholders.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"

#include "controls/ControlErrors.h"

namespace OxCliCmn {

void AddPlaceholderChild(const com::Ptr<controls::TreeView>& tree, const com::Ptr<controls::Node>& treeNode) {
    const com::Ptr<controls::Node> placeholder =
        Required(tree).Add(com::Variant(treeNode), static_cast<int16_t>(controls::TreeRelationship::Child), "", "");
    placeholder->SetTag(com::Variant(PlaceholderTag));
}

bool IsBranchFilled(const com::Ptr<controls::Node>& treeNode) {
    // Child is read only when exactly one exists; none or several already mean a filled branch.
    if (Required(treeNode).Children() != 1) return true;
    // A Tag of another type (a node's type number) is no placeholder.
    const com::Variant& tag = treeNode->Child()->Tag();
    // The type test comes first so that StringValue is read only from a string.
    return !(tag.IsString() && tag.StringValue() == PlaceholderTag);
}

void RemoveTreeNodeByKey(const com::Ptr<controls::TreeView>& tree, const std::string& key) {
    try {
        // The null check sits inside the try, so a missing tree is ignored as well.
        Required(tree).Remove(com::Variant(key));
    } catch (const com::Error&) {
        // Not there (or not removable): nothing to move.
    }
}

bool isInTree(const com::Ptr<controls::TreeView>& tree, const std::string& key) {
    return Guard<bool>(nullptr, Sites::Common::isInTree, [&](bool& found) {
        try {
            Required(tree).Item(com::Variant(key));
            found = true;
        } catch (const com::Error& error) {
            // Only a missing key counts as an answer; other errors go on to Guard.
            if (error.Number() != controls::err::ElementNotFound) throw;
        }
    });
}

}  // namespace OxCliCmn
