/*
 * Serves a resource gallery and a control gallery from one class, with a GalleryKind supplying
 * what differs. Callers reach it by name or id: IdOfName and Invoke both search kSlots, and Invoke
 * logs the kind's own calls, throws a planned fault if one matches, and then runs the member. Init
 * fills the list view by walking the tree down from the kind's root gallery; UnInit drops the
 * session, the server and the rows. The call log and the planned faults are shared by all
 * galleries in the process.
 */
#include "galleries/GalleryObject.h"

#include "galleries/GalleryCallLog.h"

#include "interfaces/ClassIds.h"
#include "interfaces/NodeTypeMask.h"
#include "interfaces/ResourceNode.h"
#include "interfaces/ServerUtility.h"

#include "controls/Picture.h"

#include "com/Registry.h"

#include <algorithm>
#include <array>

namespace outside {

namespace {
constexpr GalleryKind kResourceGallery{"ResourceGallery", ox::ServerUtility::RootResourceGallery, ox::ntResourceGallery,
                                       ox::ntResource, true};
constexpr GalleryKind kControlGallery{"ControlGallery", ox::ServerUtility::RootControlGallery, ox::ntControlGallery,
                                      ox::ntControl, false};

constexpr char kDefaultMimeType[] = "application/x-octetstream";  // a resource without content
constexpr char kControlIcon[] = "Control";
constexpr float kNameWidth = 2400;
constexpr float kMimeTypeWidth = 2000;

// The MIME type of a resource's own content.
std::string MimeTypeOf(ox::Node& item) {
    // A node that is no resource, has no content list or has no "_Content" entry passes null down
    // this chain and ends with the default type.
    const com::Ptr<ox::ResourceNode> resource = com::Query<ox::ResourceNode>(com::Ptr<com::Unknown>(&item));
    const com::Ptr<ox::ContentList> contents = resource ? resource->Contents() : nullptr;
    const com::Ptr<ox::Content> content = contents ? contents->ItemByName("_Content") : nullptr;
    return content ? content->MimeType() : kDefaultMimeType;
}

enum class Member { Prepare, Init, UnInit, ItemCount, ItemName };
struct Slot {
    const GalleryKind* kind;
    com::DispId id;
    const char* name;
    Member member;
};
// Ids overlap between the kinds: 0x60030000 is Prepare on the resource gallery but Init on the
// control gallery, so a row is matched by kind as well as id. A null kind marks a row that serves
// both.
constexpr std::array kSlots{
    Slot{&kResourceGallery, 0x60030000, "Prepare", Member::Prepare},
    Slot{&kResourceGallery, 0x60030001, "Init", Member::Init},
    Slot{&kResourceGallery, 0x60030002, "UnInit", Member::UnInit},
    Slot{&kControlGallery, 0x60030000, "Init", Member::Init},
    Slot{&kControlGallery, 0x60030001, "UnInit", Member::UnInit},
    Slot{nullptr, 1, "ItemCount", Member::ItemCount},
    Slot{nullptr, 2, "ItemName", Member::ItemName},
};

// Callers may leave out trailing arguments; a Missing value stands in, so the span is not read
// past its end.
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

GalleryObject::GalleryObject(const GalleryKind& kind) : m_kind(kind), m_list(com::Make<controls::ListView>()) {
    SetName(kind.name);
    m_list->SetName("lvItems");
    m_list->SetView(controls::ListViewStyle::Report);
    m_list->SetSmallIcons(com::Make<controls::ImageList>());
    m_list->AddColumn(std::nullopt, "Name", "Name", kNameWidth);
    // The control gallery needs just one icon, added here. The resource gallery's icons are added
    // by MimeIconKey as types turn up.
    if (kind.showsMimeType) m_list->AddColumn(std::nullopt, "MimeType", "MIME type", kMimeTypeWidth);
    else m_list->SmallIcons()->Add(std::nullopt, kControlIcon, controls::Picture::Stock(kControlIcon));
}

void GalleryObject::Record(com::DispId id, const char* member, std::vector<com::Variant> args) const {
    GalleryCalls().push_back({m_kind.name, id, member, std::move(args)});
}

void GalleryObject::FailIfPlanned(com::DispId id) const {
    auto& faults = GalleryFaults();
    const auto planned = std::find_if(faults.begin(), faults.end(), [&](const GalleryFault& fault) {
        return fault.object == m_kind.name && fault.id == id;
    });
    if (planned == faults.end()) return;
    // Copied first, because erase destroys the entry that planned points to. Erasing it before the
    // throw is what makes each fault strike once.
    const com::Error error = planned->error;
    faults.erase(planned);
    throw error;
}

void GalleryObject::Init(const com::Variant& session, const com::Variant& server) {
    m_session = session.ToObject<ox::Session>();
    m_server = server.ToObject<ox::Server>();
    // Cleared before the server check, so a repeated Init does not double the rows and one without
    // a server leaves none.
    m_list->Clear();
    if (!m_server) return;  // initialised before the host had a server: an empty gallery
    auto utility = com::Query<ox::ServerUtility>(com::Registry::Instance().CreateObject(ox::CLSID_ServerUtility));
    ListItems(utility->WellKnownGuid(m_session, m_server, m_kind.rootKind));
}

// Galleries inside galleries are listed in place, their items where the gallery stands.
void GalleryObject::ListItems(const std::string& gallery) {
    // Depth first: a gallery holding A, a gallery with B and C, and then D is listed as A, B, C,
    // D.
    auto children = m_server->GetNodeByGuid(gallery, true)->Children();
    // Only the kind's galleries and items are asked for, which lets the loop treat whatever is not
    // an item as a nested gallery.
    children->SetTypeFilter(m_kind.galleryType | m_kind.itemType);
    for (int32_t i = 0; i < children->Count(); ++i) {
        auto child = m_server->GetNodeByGuid(children->ItemGuid(i), true);
        if (child->Type() == m_kind.itemType) AddItem(*child);
        else ListItems(child->Guid());
    }
}

void GalleryObject::AddItem(ox::Node& item) {
    if (!m_kind.showsMimeType) {
        m_list->Add(std::nullopt, item.Guid(), item.Name(), com::Variant::Missing(), kControlIcon);
        return;
    }
    const std::string mimeType = MimeTypeOf(item);
    // Sub-item 1 is the MIME type column, which the constructor adds only for kinds with
    // showsMimeType.
    m_list->Add(std::nullopt, item.Guid(), item.Name(), com::Variant::Missing(), MimeIconKey(mimeType))
        ->SetSubItem(1, mimeType);
}

// The MIME type itself is the icon's key, so two image/png resources share one picture. The icon
// source is created at the first unknown type and then kept.
std::string GalleryObject::MimeIconKey(const std::string& key) {
    controls::ImageList& icons = *m_list->SmallIcons();
    if (icons.Find(key)) return key;
    if (!m_mimeIcons)
        m_mimeIcons = com::Query<ox::MimeIconSource>(com::Registry::Instance().CreateObject(ox::CLSID_MimeIconSource));
    icons.Add(std::nullopt, key, m_mimeIcons->PictureForMimeType(key));
    return key;
}

// The icons and their source stay, so a later Init can use them again.
void GalleryObject::UnInit() {
    m_session.Reset();
    m_server.Reset();
    m_list->Clear();
}

std::string GalleryObject::ItemName(int32_t index) const {
    // Indexes start at 0: with three items, 0 to 2 are valid. Negative values must be refused
    // before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= ItemCount())
        throw com::Error::Runtime(com::err::SubscriptOutOfRange, m_kind.name, "item " + std::to_string(index));
    return m_list->Items()[static_cast<std::size_t>(index)]->Text();
}

com::DispId GalleryObject::IdOfName(std::string_view name) const {
    // Case is ignored, so "itemname" gives 2. A name belonging only to the other kind, such as
    // Prepare on the control gallery, is not found.
    for (const Slot& slot : kSlots)
        if ((slot.kind == &m_kind || !slot.kind) && com::FoldCase(slot.name) == com::FoldCase(name)) return slot.id;
    throw com::Error::Runtime(com::err::NotSupported, m_kind.name, "'" + std::string(name) + "'");
}

com::Variant GalleryObject::Invoke(com::DispId id, com::CallKind, std::span<com::Variant> args) {
    for (const Slot& slot : kSlots) {
        if ((slot.kind != &m_kind && slot.kind) || slot.id != id) continue;
        // Logged before the fault check and the work, so a call that fails is still on record.
        // ItemCount and ItemName have no kind and are not logged.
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
    // Reached only when no row fits both the kind and the id, since each case above returns.
    throw com::Error::Runtime(com::err::NotSupported, m_kind.name, "dispatch id " + std::to_string(id));
}

// A function-local static is built on first use, so the list is ready even for a caller that runs
// during static initialisation.
std::vector<GalleryCall>& GalleryCalls() {
    static std::vector<GalleryCall> calls;
    return calls;
}

std::vector<GalleryFault>& GalleryFaults() {
    static std::vector<GalleryFault> faults;
    return faults;
}

}  // namespace outside
