/*
 * Gives a client the Node interface, and those of the objects reached from it, over objects held
 * elsewhere. A NodeFace getter either converts a plain value or asks the returned object for its
 * own interface, so a walk from a node to its children, status or properties goes from one proxy
 * to the next. The classes hold no copies of what they read: a loop over Count and an item getter
 * makes a remote request per step.
 */
#pragma once
// The Node face of a content node living in another process, and the faces of the objects it
// gives: its status, children, rights and properties.

#include "interfaces/Node.h"
#include "interfaces/Property.h"
#include "remote/RemoteFace.h"

namespace RemoteFaces {

class NodeFace final : public remote::FaceProxy<ox::Node> {
public:
    using FaceProxy::FaceProxy;
    std::string Guid() override { return Get("Guid").ToString(); }
    std::string Name() override { return Get("Name").ToString(); }
    std::string ParentGuid() override { return Get("ParentGuid").ToString(); }
    std::string ScopeText() override { return Get("ScopeText").ToString(); }
    // The value is a signed 32-bit number, and ntPosting (0x80000020) arrives as -2147483616.
    // Compare it with the constant or test bits; a check for a value above zero would miss
    // postings.
    int32_t Type() override { return Get("Type").ToLong(); }
    com::Ptr<ox::NodeStatus> Status() override { return Get("Status").ToObject<ox::NodeStatus>(); }
    com::Ptr<ox::NodeCollection> Children() override { return Get("Children").ToObject<ox::NodeCollection>(); }
    com::Ptr<ox::NodeRights> Rights() override { return Get("Rights").ToObject<ox::NodeRights>(); }
    com::Ptr<ox::PropertyList> Properties() override { return Get("Properties").ToObject<ox::PropertyList>(); }
    com::Date LastModified() override { return Get("LastModified").ToDate(); }
    int32_t ApprovalStatus() override { return Get("ApprovalStatus").ToLong(); }
};

class NodeStatusFace final : public remote::FaceProxy<ox::NodeStatus> {
public:
    using FaceProxy::FaceProxy;
    int32_t Flags() override { return Get("Flags").ToLong(); }
    // Only passes the request on. Values the caller has already read stay as they were, so Flags
    // and the node's fields must be read again afterwards.
    void Refresh(bool fromServer) override { Call("Refresh", {com::Variant(fromServer)}); }
};

class NodeCollectionFace final : public remote::FaceProxy<ox::NodeCollection> {
public:
    using FaceProxy::FaceProxy;
    int32_t TypeFilter() override { return Get("TypeFilter").ToLong(); }
    // The mask is stored in the remote collection, which the node shares between callers. Setting
    // it therefore changes what Count and ItemGuid answer for other holders as well.
    void SetTypeFilter(int32_t mask) override { Put("TypeFilter", com::CallKind::Let, {com::Variant(mask)}); }
    int32_t Count() override { return Get("Count").ToLong(); }
    // ItemGuid is invoked as a method, while PropertyListFace::Item is read as a property with an
    // index argument.
    std::string ItemGuid(int32_t index) override { return Call("ItemGuid", {com::Variant(index)}).ToString(); }
};

class NodeRightsFace final : public remote::FaceProxy<ox::NodeRights> {
public:
    using FaceProxy::FaceProxy;
    int32_t Mask() override { return Get("Mask").ToLong(); }
};

class PropertyListFace final : public remote::FaceProxy<ox::PropertyList> {
public:
    using FaceProxy::FaceProxy;
    int32_t Count() override { return Get("Count").ToLong(); }
    // A missing name comes back as a negative index, not as an error, so test the result before
    // giving it to Item.
    int32_t IndexOf(const std::string& name) override { return Call("IndexOf", {com::Variant(name)}).ToLong(); }
    com::Ptr<ox::Property> Item(int32_t index) override { return Get("Item", {com::Variant(index)}).ToObject<ox::Property>(); }
};

class PropertyFace final : public remote::FaceProxy<ox::Property> {
public:
    using FaceProxy::FaceProxy;
    std::string Name() override { return Get("Name").ToString(); }
    std::string Value() override { return Get("Value").ToString(); }
};

}  // namespace RemoteFaces
