#pragma once
// "OXControls.ResourceGallery" and "OXControls.ControlGallery": controls that, once initialised
// with the six standard arguments (session, server, node, sub-object, main window, read-only),
// list the items of their kind on the server, from the root gallery down, in a report list
// "lvItems" that fills the control: each item's name, for a resource also its MIME type, with the
// icon of its type. Their members are reached by dispatch id; every call is recorded.

#include "interfaces/MimeIconSource.h"
#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "com/Object.h"
#include "controls/ListView.h"

#include <string>
#include <vector>

namespace outside {

class IGallery : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5E2A4C13-7F31-4E0B-9C1D-2B7A6E0D4C02}");
};

struct GalleryKind {
    const char* name;          // "ResourceGallery"
    int32_t rootKind;          // ServerUtility.WellKnownGuid kind of the root gallery
    int32_t galleryType;       // node type of its galleries
    int32_t itemType;          // node type of its items
    bool showsMimeType;        // resources: a second column with the type of their content
};

class GalleryObject : public com::Object<GalleryObject, IGallery, controls::Control> {
public:
    explicit GalleryObject(const GalleryKind& kind);

    // Takes the session and the server of the six standard arguments and lists the items.
    void Init(const com::Variant& session, const com::Variant& server);
    void UnInit();

    bool Ready() const { return m_server != nullptr; }
    int32_t ItemCount() const { return m_list->Count(); }
    std::string ItemName(int32_t index) const;  // from 0, in the order listed

    const com::Ptr<controls::ListView>& List() const { return m_list; }
    std::vector<com::Ptr<controls::Control>> Children() const override { return {m_list}; }

    // Resource galleries: 0x60030000 prepare, 0x60030001 init, 0x60030002 release. Control
    // galleries: 0x60030000 init, 0x60030001 release.
    com::DispId IdOfName(std::string_view name) const override;
    com::Variant Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) override;

protected:
    void GeometryChanged() override { m_list->Move(0, 0, Width(), Height()); }

private:
    void Record(com::DispId id, const char* member, std::vector<com::Variant> args) const;
    void FailIfPlanned(com::DispId id) const;  // throws the fault planned for this call, if any
    void ListItems(const std::string& gallery);
    void AddItem(ox::Node& item);
    std::string MimeIconKey(const std::string& mimeType);  // adds the type's picture on first use

    const GalleryKind& m_kind;
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<controls::ListView> m_list;
    com::Ptr<ox::MimeIconSource> m_mimeIcons;  // made on the first resource listed
};

}  // namespace outside
