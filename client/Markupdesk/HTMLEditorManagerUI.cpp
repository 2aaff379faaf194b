/*
 * Hosts two gallery objects, created through the registry, on the pages of an index tab and drives
 * their start and release. Init stores the host's objects and starts the resource gallery; the
 * control gallery waits until GalleryTab_Switch sees its page. A ready flag for each gallery keeps
 * a started one from being started again and tells UnInit which to release. UnInit then drops the
 * host's objects, after which Init may run again.
 */
#include "Markupdesk/HTMLEditorManagerUI.h"

#include "Markupdesk/Library.h"

#include "OxCliCmn/Guard.h"
#include "interfaces/ClassIds.h"
#include "interfaces/GalleryMembers.h"

#include "com/KeepAlive.h"
#include "com/Registry.h"

namespace Markupdesk {

namespace {
namespace Sites = OxCliCmn::Sites::HTMLEditorManagerUI;

// The page switch is an event with no caller to hand a failure to, so it reports as the other
// procedures of the control do, and contains a failure of the report too.
constexpr OxCliCmn::Site kGalleryTabSwitch{Sites::Module, "GalleryTab_Switch"};

// Constructed during static initialisation, so the class registers itself without a call from
// elsewhere.
const com::ClassRegistration registration({"Markupdesk.HTMLEditorManagerUI", HTMLEditorManagerUI::CLSID,
                                           IHTMLEditorManagerUI::IID, kTypeLibrary, true,
                                           com::FactoryOf<HTMLEditorManagerUI>(), HTMLEditorManagerUI::EventsIID});

// The galleries are held as bare Unknown pointers, so their methods are called by dispatch id; a
// result is dropped.
void Call(const com::Ptr<com::Unknown>& gallery, com::DispId member, std::vector<com::Variant> args = {}) {
    com::Invoke(gallery, member, com::CallKind::Method, args);
}

com::Ptr<controls::ElasticFrame> MakeFace() {
    auto face = com::Make<controls::ElasticFrame>();
    face->SetName("VideoSoftElastic1");
    face->Move(0, 0, 4770, 4215);
    face->SetAutoSizeChildren(false);  // the tab keeps its margin
    return face;
}

// A gallery's place on its page of the index tab.
void PlaceGallery(controls::IndexTab& tab, int16_t page, const com::Ptr<com::Unknown>& gallery) {
    const com::Ptr<controls::Control> control = com::Query<controls::Control>(gallery);
    if (!control) return;
    control->Move(36, 300, 4560, 3732);
    tab.Add(page, control);
}

com::Ptr<controls::IndexTab> MakeGalleryTab() {
    auto tab = com::Make<controls::IndexTab>();
    tab->SetName("GalleryTab");
    tab->Move(72, 72, 4632, 4068);
    // The bar parts the page titles, and their order must match ResourcesPage = 0 and ControlsPage
    // = 1.
    tab->SetCaption("Resources|Controls");
    return tab;
}
}  // namespace

HTMLEditorManagerUI::HTMLEditorManagerUI()
    : m_resourceGallery(com::Registry::Instance().CreateObject(ox::PROGID_ResourceGallery)),
      m_controlGallery(com::Registry::Instance().CreateObject(ox::PROGID_ControlGallery)),
      m_face(MakeFace()),
      m_galleryTab(MakeGalleryTab()) {
    SetName("HTMLEditorManagerUI");
    Move(0, 0, 4770, 4215);
    PlaceGallery(*m_galleryTab, ResourcesPage, m_resourceGallery);
    PlaceGallery(*m_galleryTab, ControlsPage, m_controlGallery);
    m_face->Add(m_galleryTab);
    // Connected last, so that a switch raised while the pages are being filled does not reach the
    // handler.
    m_switchConnection = m_galleryTab->Switch.Connect(
        [this](int16_t /*oldPage*/, int16_t newPage, bool& /*cancel*/) { GalleryTab_Switch(newPage); });
}

// The tab is handed out by GalleryTab() and may outlive this object, while the handler holds a
// bare this; the connection must therefore end here.
HTMLEditorManagerUI::~HTMLEditorManagerUI() { m_galleryTab->Switch.Disconnect(m_switchConnection); }

const com::DispatchTable<HTMLEditorManagerUI>& HTMLEditorManagerUI::Members() {
    static const com::DispatchTable<HTMLEditorManagerUI> table{
        com::Method(1, "Init", &HTMLEditorManagerUI::Init),
        com::Method(2, "UnInit", &HTMLEditorManagerUI::UnInit),
    };
    return table;
}

// The order is the galleries' parameter order. The list is built anew for each call, so it carries
// what the members hold at that moment.
std::vector<com::Variant> HTMLEditorManagerUI::GalleryArguments() const {
    return {m_session, m_server, m_node, com::Ptr<com::Unknown>(), m_mainWindow, false};
}

void HTMLEditorManagerUI::Init(const com::Ptr<ox::Session>& pOXSession, const com::Ptr<ox::Server>& pOXServer,
                               const com::Ptr<ox::Node>& pOXNode, const com::Ptr<com::Unknown>& /*pOXSubObject*/,
                               const com::Ptr<ox::MainWindow>& pOXMainWindow, bool& /*breadonly*/) {
    const com::KeepAlive alive(this);  // the galleries are called out to
    OxCliCmn::Guard(m_session, Sites::Init, [&] {
        // Thrown before the members are touched, so a second Init leaves the first one's objects
        // in place.
        if (m_initialised) throw InitCalledTwice("HTMLEditorManagerUI::Init");
        m_session = pOXSession;
        m_server = pOXServer;
        m_node = pOXNode;
        m_mainWindow = pOXMainWindow;
        // The members are set by now, as GalleryArguments reads them; Prepare goes before Init.
        Call(m_resourceGallery, ox::resource_gallery::Prepare, GalleryArguments());
        Call(m_resourceGallery, ox::resource_gallery::Init, GalleryArguments());
        // Reached only when both calls succeed. After a failure m_initialised is still false, so
        // another Init is not refused.
        m_resourceGalleryReady = true;
        m_initialised = true;
    });
}

void HTMLEditorManagerUI::GalleryTab_Switch(int16_t newPage) {
    const com::KeepAlive alive(this);  // a gallery may make the host let go of the control
    OxCliCmn::GuardEvent(m_session, kGalleryTabSwitch, [&] {
        // Init normally has this gallery ready, so a return to page 0 does nothing; the branch
        // serves when its start failed there.
        if (newPage == ResourcesPage && !m_resourceGalleryReady) {
            Call(m_resourceGallery, ox::resource_gallery::Init, GalleryArguments());
            m_resourceGalleryReady = true;
        } else if (newPage == ControlsPage && !m_controlGalleryReady) {
            Call(m_controlGallery, ox::control_gallery::Init, GalleryArguments());
            // Set after the call, so a failed start is tried again on the next visit, while a
            // successful one makes later visits do nothing.
            m_controlGalleryReady = true;
        }
    });
}

void HTMLEditorManagerUI::UnInit() {
    if (!m_initialised) return;
    const com::KeepAlive alive(this);  // the galleries are called out to
    // Each release has its own guard: a single one around both would skip the control gallery when
    // the resource gallery fails.
    OxCliCmn::Guard(m_session, Sites::UnInit, [&] { ReleaseResourceGallery(); });
    OxCliCmn::Guard(m_session, Sites::UnInit, [&] { ReleaseControlGallery(); });
    // Comes last because both guards above are given m_session.
    ReleaseHostObjects();
}

// A gallery whose release fails counts as released all the same: it is not asked again.
void HTMLEditorManagerUI::ReleaseResourceGallery() {
    if (!m_resourceGalleryReady) return;
    m_resourceGalleryReady = false;
    Call(m_resourceGallery, ox::resource_gallery::UnInit);
}

void HTMLEditorManagerUI::ReleaseControlGallery() {
    if (!m_controlGalleryReady) return;
    // Cleared before the call, so an UnInit entered again from within the gallery does not call it
    // twice.
    m_controlGalleryReady = false;
    Call(m_controlGallery, ox::control_gallery::UnInit);
}

void HTMLEditorManagerUI::ReleaseHostObjects() {
    m_initialised = false;
    m_session.Reset();
    m_server.Reset();
    m_node.Reset();
    m_mainWindow.Reset();
}

}  // namespace Markupdesk
