#include "galleries/GalleryObject.h"

#include "galleries/GalleryCallLog.h"

#include "interfaces/ClassIds.h"
#include "interfaces/NodeTypeMask.h"
#include "interfaces/ServerUtility.h"

#include "com/Registry.h"

#include <algorithm>
#include <array>

namespace outside {

namespace {
constexpr GalleryKind kResourceGallery{"ResourceGallery", ox::ServerUtility::RootResourceGallery, ox::ntResourceGallery,
                                       ox::ntResource};
constexpr GalleryKind kControlGallery{"ControlGallery", ox::ServerUtility::RootControlGallery, ox::ntControlGallery,
                                      ox::ntControl};

enum class Member { Prepare, Init, UnInit, ItemCount, ItemName };
struct Slot {
    const GalleryKind* kind;
    com::DispId id;
    const char* name;
    Member member;
};
constexpr std::array kSlots{
    Slot{&kResourceGallery, 0x60030000, "Prepare", Member::Prepare},
    Slot{&kResourceGallery, 0x60030001, "Init", Member::Init},
    Slot{&kResourceGallery, 0x60030002, "UnInit", Member::UnInit},
    Slot{&kControlGallery, 0x60030000, "Init", Member::Init},
    Slot{&kControlGallery, 0x60030001, "UnInit", Member::UnInit},
    Slot{nullptr, 1, "ItemCount", Member::ItemCount},
    Slot{nullptr, 2, "ItemName", Member::ItemName},
};

com::Variant Arg(std::span<com::Variant> args, std::size_t i) { return i < args.size() ? args[i] : com::Variant::Missing(); }

class ResourceGalleryObject final : public GalleryObject {
public:
    ResourceGalleryObject() : GalleryObject(kResourceGallery) {}
};
class ControlGalleryObject final : public GalleryObject {
public:
    ControlGalleryObject() : GalleryObject(kControlGallery) {}
};

const com::ClassRegistration resourceGallery({ox::PROGID_ResourceGallery,
                                              com::Guid::Literal("{5E2A4C14-7F31-4E0B-9C1D-2B7A6E0D4C02}"), IGallery::IID,
                                              ox::LIBID_OXControls, true, com::FactoryOf<ResourceGalleryObject>()});
const com::ClassRegistration controlGallery({ox::PROGID_ControlGallery,
                                             com::Guid::Literal("{5E2A4C15-7F31-4E0B-9C1D-2B7A6E0D4C02}"), IGallery::IID,
                                             ox::LIBID_OXControls, true, com::FactoryOf<ControlGalleryObject>()});
}  // namespace

void GalleryObject::Record(com::DispId id, const char* member, std::vector<com::Variant> args) const {
    GalleryCalls().push_back({m_kind.name, id, member, std::move(args)});
}

void GalleryObject::FailIfPlanned(com::DispId id) const {
    auto& faults = GalleryFaults();
    const auto planned = std::find_if(faults.begin(), faults.end(), [&](const GalleryFault& fault) {
        return fault.object == m_kind.name && fault.id == id;
    });
    if (planned == faults.end()) return;
    const com::Error error = planned->error;
    faults.erase(planned);
    throw error;
}

void GalleryObject::Init(const com::Variant& session, const com::Variant& server) {
    m_session = session.ToObject<ox::Session>();
    m_server = server.ToObject<ox::Server>();
    m_items.clear();
    if (!m_server) return;  // initialised before the host had a server: an empty gallery
    auto utility = com::Query<ox::ServerUtility>(com::Registry::Instance().CreateObject(ox::CLSID_ServerUtility));
    ListItems(m_server, utility->WellKnownGuid(m_session, m_server, m_kind.rootKind));
}

void GalleryObject::ListItems(const com::Ptr<ox::Server>& server, const std::string& gallery) {
    auto children = server->GetNodeByGuid(gallery, true)->Children();
    children->SetTypeFilter(m_kind.galleryType | m_kind.itemType);
    for (int32_t i = 0; i < children->Count(); ++i) {
        auto child = server->GetNodeByGuid(children->ItemGuid(i), true);
        if (child->Type() == m_kind.itemType) m_items.push_back(child->Name());
        else ListItems(server, child->Guid());
    }
}

void GalleryObject::UnInit() {
    m_session.Reset();
    m_server.Reset();
    m_items.clear();
}

std::string GalleryObject::ItemName(int32_t index) const {
    if (index < 0 || index >= ItemCount())
        throw com::Error::Runtime(com::err::SubscriptOutOfRange, m_kind.name, "item " + std::to_string(index));
    return m_items[static_cast<std::size_t>(index)];
}

com::DispId GalleryObject::IdOfName(std::string_view name) const {
    for (const Slot& slot : kSlots)
        if ((slot.kind == &m_kind || !slot.kind) && com::FoldCase(slot.name) == com::FoldCase(name)) return slot.id;
    throw com::Error::Runtime(com::err::NotSupported, m_kind.name, "'" + std::string(name) + "'");
}

com::Variant GalleryObject::Invoke(com::DispId id, com::CallKind, std::span<com::Variant> args) {
    for (const Slot& slot : kSlots) {
        if ((slot.kind != &m_kind && slot.kind) || slot.id != id) continue;
        if (slot.kind) Record(id, slot.name, std::vector<com::Variant>(args.begin(), args.end()));
        FailIfPlanned(id);
        switch (slot.member) {
        case Member::Prepare: return {};
        case Member::Init: Init(Arg(args, 0), Arg(args, 1)); return {};
        case Member::UnInit: UnInit(); return {};
        case Member::ItemCount: return ItemCount();
        case Member::ItemName: return ItemName(Arg(args, 0).ToLong());
        }
    }
    throw com::Error::Runtime(com::err::NotSupported, m_kind.name, "dispatch id " + std::to_string(id));
}

std::vector<GalleryCall>& GalleryCalls() {
    static std::vector<GalleryCall> calls;
    return calls;
}

std::vector<GalleryFault>& GalleryFaults() {
    static std::vector<GalleryFault> faults;
    return faults;
}

}  // namespace outside
