#pragma once
// CEventHandler: collects the changes one user operation makes to the content tree, one queue per
// kind, and announces them to the main window on request, in a fixed order of kinds: creations,
// simple deletions, complex deletions, moves, changes, shortcuts to nodes, modified shortcuts.
// Firing keeps the queues (firing again sends the same events again); ClearAllEvents empties them.
// Duplicates are not looked for: a change queued twice is sent twice.
//
// Each deliverable that publishes the class instantiates it with its own default interface Face
// (the identities differ per deliverable; the behaviour does not):
//
//   class _CEventHandler : public virtual com::Dispatch { static constexpr com::Guid IID = ...; };
//   using CEventHandler = EventBatch::CEventHandler<_CEventHandler>;
//
// No member has a handler: an Add or Fire on an object that is not initialised fails with 424,
// and a failure while firing ends the member there (events sent stay sent). Only the modified
// shortcuts, sent through RaiseDbEvnt, are reported one by one and skipped.

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Notify.h"
#include "OxCliCmn/Required.h"

#include "interfaces/ClassIds.h"

#include "com/KeepAlive.h"
#include "com/Object.h"

#include <string>

namespace EventBatch {

template <class Face>
class CEventHandler final : public com::Object<CEventHandler<Face>, Face> {
public:
    // Creates the empty queues; ignored when already initialised, so the first objects stay.
    void Init(const com::Ptr<ox::Server>& pServer, const com::Ptr<ox::Session>& pSession,
              const com::Ptr<ox::MainWindow>& pMainWin) {
        if (m_initialised) return;
        Queues queues = NewQueues(pServer, pSession);
        m_server = pServer;
        m_session = pSession;
        m_mainWindow = pMainWin;
        m_queues = std::move(queues);
        m_initialised = true;
    }

    void UnInit() {
        if (!m_initialised) return;
        m_server.Reset();
        m_session.Reset();
        m_mainWindow.Reset();
        m_queues = Queues{};
        m_initialised = false;
    }

    void AddNodeMovedEvent(const com::Ptr<ox::Node>& pNode, const std::string& strOldParentGUID) {
        OxCliCmn::Required(m_queues.movedNodes).Add(pNode);
        OxCliCmn::Required(m_queues.oldParents).Add(strOldParentGUID);
    }
    void AddSimpleNodeDeletedEvent(const std::string& strNodeGUID) {
        OxCliCmn::Required(m_queues.simpleDeletions).Add(strNodeGUID);
    }
    // Any value with a text form will do (a number queues its digits).
    void AddComplexNodeDeletedEvent(const com::Variant& strNodeGUID, const com::Variant& strNodeParentGUID) {
        const std::string guid = strNodeGUID.ToString();
        const std::string parentGuid = strNodeParentGUID.ToString();
        OxCliCmn::Required(m_queues.complexDeletions).Add(guid);
        OxCliCmn::Required(m_queues.complexDeletionParents).Add(parentGuid);
    }
    void AddShortcutsToNodeChangedEvent(const com::Ptr<ox::Node>& pNode) {
        OxCliCmn::Required(m_queues.shortcutTargets).Add(pNode);
    }
    void AddNodeShortcutModifiedEvent(const std::string& strShortcutGUID) {
        OxCliCmn::Required(m_queues.modifiedShortcuts).Add(strShortcutGUID);
    }
    void AddNodeChangedEvent(const com::Ptr<ox::Node>& pNode) { OxCliCmn::Required(m_queues.changedNodes).Add(pNode); }
    void AddNodeCreatedEvent(const com::Ptr<ox::Node>& pNode) { OxCliCmn::Required(m_queues.createdNodes).Add(pNode); }

    // The host may let go of the handler from inside any event.
    void FireAllEvents() {
        const com::KeepAlive alive(this);
        FireNodeCreatedEvents();
        FireSimpleNodeDeletedEvents();
        FireComplexNodeDeletedEvents();
        FireNodeMovedEvents();
        FireNodeChangedEvents();
        FireShortcutsToNodeChangedEvents();
        FireNodeShortcutModifiedEvents();
    }
    // Each walks the queue it started with, with the main window it started with, even if the
    // host clears or uninitialises the handler from inside an event.
    void FireNodeCreatedEvents() { OxCliCmn::NotifyNodeCreatedList(com::Hold(m_queues.createdNodes), com::Hold(m_mainWindow)); }
    void FireNodeMovedEvents() {
        OxCliCmn::NotifyNodeMovedList(com::Hold(m_queues.movedNodes), com::Hold(m_queues.oldParents), com::Hold(m_mainWindow));
    }
    void FireSimpleNodeDeletedEvents() {
        OxCliCmn::NotifySimpleNodeDeletedList(com::Hold(m_queues.simpleDeletions), com::Hold(m_mainWindow));
    }
    void FireComplexNodeDeletedEvents() {
        OxCliCmn::NotifyComplexNodeDeletedList(com::Hold(m_queues.complexDeletions), com::Hold(m_queues.complexDeletionParents),
                                               com::Hold(m_mainWindow));
    }
    void FireShortcutsToNodeChangedEvents() {
        OxCliCmn::NotifyShortcutsToNodeChangedList(com::Hold(m_server), com::Hold(m_queues.shortcutTargets), com::Hold(m_mainWindow));
    }
    void FireNodeShortcutModifiedEvents() {
        OxCliCmn::RaiseDbEvntList(com::Hold(m_mainWindow), com::Hold(m_queues.modifiedShortcuts), "Shortcuts",
                                  std::string(OxCliCmn::DbEventName::Modified));
    }
    void FireNodeChangedEvents() { OxCliCmn::NotifyNodeChangedList(com::Hold(m_queues.changedNodes), com::Hold(m_mainWindow)); }

    // Discards every queued change unsent; the object is initialised afterwards, with the objects
    // it had (none when it was never initialised).
    void ClearAllEvents() {
        const com::Ptr<ox::Server> server = m_server;
        const com::Ptr<ox::Session> session = m_session;
        const com::Ptr<ox::MainWindow> mainWindow = m_mainWindow;
        UnInit();
        Init(server, session, mainWindow);
    }

    static const com::DispatchTable<CEventHandler>& Members() {
        static const com::DispatchTable<CEventHandler> table{
            com::Method(1, "Init", &CEventHandler::Init),
            com::Method(2, "UnInit", &CEventHandler::UnInit),
            com::Method(3, "AddNodeMovedEvent", &CEventHandler::AddNodeMovedEvent),
            com::Method(4, "AddSimpleNodeDeletedEvent", &CEventHandler::AddSimpleNodeDeletedEvent),
            com::Method(5, "AddComplexNodeDeletedEvent", &CEventHandler::AddComplexNodeDeletedEvent),
            com::Method(6, "AddShortcutsToNodeChangedEvent", &CEventHandler::AddShortcutsToNodeChangedEvent),
            com::Method(7, "AddNodeShortcutModifiedEvent", &CEventHandler::AddNodeShortcutModifiedEvent),
            com::Method(8, "AddNodeChangedEvent", &CEventHandler::AddNodeChangedEvent),
            com::Method(9, "AddNodeCreatedEvent", &CEventHandler::AddNodeCreatedEvent),
            com::Method(10, "FireAllEvents", &CEventHandler::FireAllEvents),
            com::Method(11, "FireNodeCreatedEvents", &CEventHandler::FireNodeCreatedEvents),
            com::Method(12, "FireNodeMovedEvents", &CEventHandler::FireNodeMovedEvents),
            com::Method(13, "FireSimpleNodeDeletedEvents", &CEventHandler::FireSimpleNodeDeletedEvents),
            com::Method(14, "FireComplexNodeDeletedEvents", &CEventHandler::FireComplexNodeDeletedEvents),
            com::Method(15, "FireShortcutsToNodeChangedEvents", &CEventHandler::FireShortcutsToNodeChangedEvents),
            com::Method(16, "FireNodeShortcutModifiedEvents", &CEventHandler::FireNodeShortcutModifiedEvents),
            com::Method(17, "FireNodeChangedEvents", &CEventHandler::FireNodeChangedEvents),
            com::Method(18, "ClearAllEvents", &CEventHandler::ClearAllEvents),
        };
        return table;
    }

private:
    struct Queues {
        com::Ptr<ox::NodeList> movedNodes;
        com::Ptr<ox::StringList> oldParents;  // entry i belongs to moved node i
        com::Ptr<ox::StringList> simpleDeletions;
        com::Ptr<ox::NodeList> shortcutTargets;
        com::Ptr<ox::StringList> modifiedShortcuts;
        com::Ptr<ox::NodeList> changedNodes;
        com::Ptr<ox::StringList> complexDeletions;
        com::Ptr<ox::StringList> complexDeletionParents;  // entry i belongs to complex deletion i
        com::Ptr<ox::NodeList> createdNodes;
    };

    // Made in this order, each node list initialised as soon as it exists; a failure leaves the
    // object as it was.
    static Queues NewQueues(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Session>& session) {
        const auto nodeList = [&] {
            com::Ptr<ox::NodeList> list = OxCliCmn::CreateOutside<ox::NodeList>(ox::CLSID_NodeList);
            list->Init(server, session, 0);
            return list;
        };
        const auto stringList = [] { return OxCliCmn::CreateOutside<ox::StringList>(ox::CLSID_StringList); };
        Queues queues;
        queues.movedNodes = nodeList();
        queues.oldParents = stringList();
        queues.simpleDeletions = stringList();
        queues.shortcutTargets = nodeList();
        queues.modifiedShortcuts = stringList();
        queues.changedNodes = nodeList();
        queues.complexDeletions = stringList();
        queues.complexDeletionParents = stringList();
        queues.createdNodes = nodeList();
        return queues;
    }

    bool m_initialised = false;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::MainWindow> m_mainWindow;
    Queues m_queues;
};

}  // namespace EventBatch
