#pragma once
// "OXControls.ResourceGallery" and "OXControls.ControlGallery": each, once initialised with the
// six standard arguments (session, server, node, sub-object, main window, read-only), lists the
// items of its kind on the server, from the root gallery down; its members are reached by dispatch
// id. Every call is recorded.

#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "com/Object.h"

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
};

class GalleryObject : public com::Object<GalleryObject, IGallery> {
public:
    explicit GalleryObject(const GalleryKind& kind) : m_kind(kind) {}

    // Takes the session and the server of the six standard arguments and lists the items.
    void Init(const com::Variant& session, const com::Variant& server);
    void UnInit();

    bool Ready() const { return m_server != nullptr; }
    int32_t ItemCount() const { return static_cast<int32_t>(m_items.size()); }
    std::string ItemName(int32_t index) const;
    const std::vector<std::string>& Items() const { return m_items; }

    // Resource galleries: 0x60030000 prepare, 0x60030001 init, 0x60030002 release. Control
    // galleries: 0x60030000 init, 0x60030001 release.
    com::DispId IdOfName(std::string_view name) const override;
    com::Variant Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) override;

private:
    void Record(com::DispId id, const char* member, std::vector<com::Variant> args) const;
    void FailIfPlanned(com::DispId id) const;  // throws the fault planned for this call, if any
    void ListItems(const com::Ptr<ox::Server>& server, const std::string& gallery);

    const GalleryKind& m_kind;
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    std::vector<std::string> m_items;
};

}  // namespace outside
