#pragma once
// HTMLEditorManagerUI: the two gallery pages of HTML editing, "Resources" and "Controls", each
// holding an outside gallery control. Init hands the host's objects to the resource gallery; the
// control gallery gets them on the first visit of its page; UnInit releases both. As a control on
// a host's form it is 4770x4215 twips: an elastic frame holding the index tab, each gallery on its
// page at 36,300 4560x3732 (a gallery that is no control is sited without a place on the page).

#include "interfaces/MainWindow.h"
#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "com/Object.h"
#include "controls/ElasticFrame.h"
#include "controls/IndexTab.h"

#include <vector>

namespace Markupdesk {

// The default interface _HTMLEditorManagerUI.
class IHTMLEditorManagerUI : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BB124786-9812-11D1-868A-0060979CEDAD}");
};

class HTMLEditorManagerUI final : public com::Object<HTMLEditorManagerUI, IHTMLEditorManagerUI, controls::Control> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{BB124787-9812-11D1-868A-0060979CEDAD}");
    static constexpr com::Guid EventsIID = com::Guid::Literal("{BB124788-9812-11D1-868A-0060979CEDAD}");  // none

    static constexpr int16_t ResourcesPage = 0;
    static constexpr int16_t ControlsPage = 1;

    // Sites both outside galleries; fails when they cannot be created.
    HTMLEditorManagerUI();
    ~HTMLEditorManagerUI() override;

    // Keeps the objects and initialises the resource gallery; failures are reported, never
    // raised. pOXSubObject and breadonly are ignored: the galleries get no sub-object, read-write.
    void Init(const com::Ptr<ox::Session>& pOXSession, const com::Ptr<ox::Server>& pOXServer,
              const com::Ptr<ox::Node>& pOXNode, const com::Ptr<com::Unknown>& pOXSubObject,
              const com::Ptr<ox::MainWindow>& pOXMainWindow, bool& breadonly);
    // Releases the galleries that are ready, resource first; each failure is reported and the
    // next step runs.
    void UnInit();

    const com::Ptr<controls::ElasticFrame>& Face() const { return m_face; }
    const com::Ptr<controls::IndexTab>& GalleryTab() const { return m_galleryTab; }
    const com::Ptr<com::Unknown>& ResourceGallery() const { return m_resourceGallery; }
    const com::Ptr<com::Unknown>& ControlGallery() const { return m_controlGallery; }
    std::vector<com::Ptr<controls::Control>> Children() const override { return {m_face}; }

    static const com::DispatchTable<HTMLEditorManagerUI>& Members();

private:
    void GalleryTab_Switch(int16_t newPage);  // after the page has changed
    // Session, server, node, no sub-object, main window, read-only False.
    std::vector<com::Variant> GalleryArguments() const;
    void ReleaseResourceGallery();
    void ReleaseControlGallery();
    void ReleaseHostObjects();

    com::Ptr<com::Unknown> m_resourceGallery;
    com::Ptr<com::Unknown> m_controlGallery;
    com::Ptr<controls::ElasticFrame> m_face;  // VideoSoftElastic1
    com::Ptr<controls::IndexTab> m_galleryTab;
    decltype(controls::IndexTab::Switch)::Connection m_switchConnection = 0;

    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Node> m_node;
    com::Ptr<ox::MainWindow> m_mainWindow;
    bool m_resourceGalleryReady = false;
    bool m_controlGalleryReady = false;
    bool m_initialised = false;
};

}  // namespace Markupdesk
