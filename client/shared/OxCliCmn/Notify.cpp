/*
 * Turns changes to content nodes into ordered events. The Notify functions pass paths through an
 * EventSender to the main window, while the RaiseDbEvnt functions call a late-bound target through
 * a FireEventCaller. A public function makes one such object on its stack, and single and list
 * forms share the same helpers, so a node gets the same sequence either way. Both classes hold a
 * reference to the caller's pointer and must not outlive the call.
 */
#include "OxCliCmn/Notify.h"

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"

#include "interfaces/ClassIds.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace OxCliCmn {

namespace {
constexpr std::string_view kDatabase = "Database/";

// The event names and query texts as the calls take them, made once rather than per event.
const std::string kAdded(DbEventName::Added);
const std::string kDeleted(DbEventName::Deleted);
const std::string kModified(DbEventName::Modified);
const std::string kShortcutsQuery = "ShortcutsToNode";
const std::string kGuidParameter = "GuidOfNode";

// Sends the events of one notifying call through one DbEvent, made on the first event. The path
// is composed in a buffer kept for the call, in one pass over its parts.
class EventSender {
public:
    // Nothing is checked or created yet: a null main window goes unnoticed until the first event
    // is sent, so an empty list with a null window is no error.
    explicit EventSender(const com::Ptr<ox::MainWindow>& mainWindow) : m_mainWindow(mainWindow) {}

    // "Database/" + guid + "/": the node itself.
    void SendNode(std::string_view guid, const std::string& eventName) {
        // The GUID "{A}" gives "Database/{A}/", with the closing slash that the child form does
        // not have.
        Compose({kDatabase, guid, "/"});
        Send(eventName);
    }
    // "Database/" + parent + "/Children." + child: the link between a parent and one child.
    void SendChild(std::string_view parentGuid, std::string_view childGuid, const std::string& eventName) {
        Compose({kDatabase, parentGuid, "/Children.", childGuid});
        Send(eventName);
    }

private:
    // The lengths are summed first so that the buffer has its exact size before copying:
    // "Database/", "{A}" and "/" need 9 + 3 + 1 = 13 characters. Resizing also cuts off the rest
    // of a longer earlier path. No part may be a view of m_path itself, as the buffer is
    // overwritten here.
    void Compose(std::initializer_list<std::string_view> parts) {
        std::size_t size = 0;
        for (std::string_view part : parts) size += part.size();
        m_path.resize(size);
        char* out = m_path.data();
        for (std::string_view part : parts) out = std::copy(part.begin(), part.end(), out);
    }
    void Send(const std::string& eventName) {
        // The same object is refilled for later events, so path and name must both be set before
        // each dispatch.
        if (!m_event) m_event = CreateOutside<ox::DbEvent>(ox::CLSID_DbEvent);
        m_event->SetPath(m_path);
        m_event->SetEventName(eventName);
        Required(m_mainWindow).DispatchEvent(m_event, 0);
    }

    // A reference, not a counted copy: the caller's pointer has to stay alive as long as the
    // sender.
    const com::Ptr<ox::MainWindow>& m_mainWindow;
    com::Ptr<ox::DbEvent> m_event;
    std::string m_path;
};

void SimpleDeleted(EventSender& sender, const std::string& guid) { sender.SendNode(guid, kDeleted); }

// Works from GUIDs alone, so no node object is needed for something already deleted. The node's
// own event goes before the one for its parent link.
void ComplexDeleted(EventSender& sender, const std::string& guid, const std::string& parentGuid) {
    sender.SendNode(guid, kDeleted);
    sender.SendChild(parentGuid, guid, kDeleted);
}

void Created(EventSender& sender, ox::Node& node) {
    const std::string guid = node.Guid();
    sender.SendNode(guid, kAdded);
    // The parent is read after the first event has gone out, so a failure here leaves the node
    // announced without its link.
    sender.SendChild(node.ParentGuid(), guid, kAdded);
}

// A move is sent as a removal and then an addition. Node {N} going from {A} to {B} gives Deleted
// for "Database/{A}/Children.{N}" and "Database/{N}/", then Added for "Database/{B}/Children.{N}"
// and "Database/{N}/". In both halves the link comes before the node, the reverse of Created and
// ComplexDeleted.
void Moved(EventSender& sender, ox::Node& node, const std::string& oldParentGuid) {
    const std::string guid = node.Guid();
    sender.SendChild(oldParentGuid, guid, kDeleted);
    sender.SendNode(guid, kDeleted);
    sender.SendChild(node.ParentGuid(), guid, kAdded);
    sender.SendNode(guid, kAdded);
}

void Changed(EventSender& sender, ox::Node& node) { sender.SendNode(node.Guid(), kModified); }

void ShortcutsChanged(EventSender& sender, ox::Server& server, ox::Node& node) {
    server.SetQuery(kShortcutsQuery);
    // Query and parameter are set on the server object itself, so both are set again for every
    // node before the query runs.
    server.SetQueryParameter(kGuidParameter, com::Variant(node.Guid()), true);
    const com::Ptr<ox::GuidList> shortcuts = server.RunQuery();
    const int32_t count = Required(shortcuts).Count();
    // The temporary returned by Required keeps the fetched node alive until Changed is done. A
    // null node ends the loop with error 424, and the remaining shortcuts get no event.
    for (int32_t i = 0; i < count; ++i) Changed(sender, *Required(server.GetNodeByGuid(shortcuts->Item(i), true)));
}

// Calls "FireEvent" on one target, late-bound, each call guarded on its own; the member is looked
// up on the first call.
class FireEventCaller {
public:
    explicit FireEventCaller(const com::Ptr<com::Unknown>& target) : m_target(target) {}

    // Lookup and call share one guard, so a target that cannot be reached is reported for this
    // GUID and tried afresh for the next one.
    void Fire(const std::string& guid, const std::string& subPath, const std::string& eventName) {
        Guard(nullptr, Sites::Common::RaiseDbEvnt, [&] {
            std::string path;
            // The 1 is for the slash before subPath. "{A}" with "Children.{B}" needs 9 + 3 + 1 +
            // 12 = 25 characters; with an empty subPath the path is "Database/{A}" and ends
            // without a slash.
            path.reserve(kDatabase.size() + guid.size() + 1 + subPath.size());
            path.append(kDatabase).append(guid);
            if (!subPath.empty()) path.append("/").append(subPath);
            m_args[0] = com::Variant(std::move(path));
            m_args[1] = com::Variant(eventName);
            // Target must run before m_id is read, because its first call fills m_id. The language
            // guarantees this order since C++17: the object expression is evaluated before the
            // arguments.
            Target().Invoke(m_id, com::CallKind::Method, m_args);
        });
    }

private:
    com::Dispatch& Target() {
        if (!m_dispatch) {
            Required(m_target);
            const com::Ptr<com::Dispatch> dispatch = com::Query<com::Dispatch>(m_target);
            if (!dispatch) throw com::Error::Runtime(com::err::NotSupported);
            m_id = dispatch->IdOfName("FireEvent");
            // Stored last, so a failed name lookup leaves the cache empty and m_id is not used
            // unset.
            m_dispatch = dispatch;
        }
        return *m_dispatch;
    }

    const com::Ptr<com::Unknown>& m_target;
    com::Ptr<com::Dispatch> m_dispatch;
    com::DispId m_id = 0;
    std::array<com::Variant, 2> m_args;
};

// Calls each(i) for i from 0 to Count - 1 of the list, the count read once.
template <class List, class Each>
void ForEachIndex(const com::Ptr<List>& list, Each each) {
    // A null list fails here, before the first call of each, so the callbacks may use the list
    // without checking it again.
    const int32_t count = Required(list).Count();
    for (int32_t i = 0; i < count; ++i) each(i);
}
}  // namespace

void NotifySimpleNodeDeleted(const std::string& guid, const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    SimpleDeleted(sender, guid);
}

void NotifyComplexNodeDeleted(const std::string& guid, const std::string& parentGuid,
                              const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    ComplexDeleted(sender, guid, parentGuid);
}

void NotifyNodeCreated(const com::Ptr<ox::Node>& node, const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    Created(sender, Required(node));
}

void NotifyNodeMoved(const com::Ptr<ox::Node>& node, const std::string& oldParentGuid,
                     const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    Moved(sender, Required(node), oldParentGuid);
}

void NotifyNodeChanged(const com::Ptr<ox::Node>& node, const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    Changed(sender, Required(node));
}

void NotifyShortcutsToNodeChanged(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& node,
                                  const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    ShortcutsChanged(sender, Required(server), Required(node));
}

void NotifySimpleNodeDeletedList(const com::Ptr<ox::StringList>& guids, const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    ForEachIndex(guids, [&](int32_t i) { SimpleDeleted(sender, guids->Item(i)); });
}

void NotifyComplexNodeDeletedList(const com::Ptr<ox::StringList>& guids, const com::Ptr<ox::StringList>& parentGuids,
                                  const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    // The length of guids alone rules the loop, so parentGuids needs at least as many entries. It
    // is checked per entry, which lets a null parentGuids pass when guids is empty.
    ForEachIndex(guids, [&](int32_t i) { ComplexDeleted(sender, guids->Item(i), Required(parentGuids).Item(i)); });
}

void NotifyNodeCreatedList(const com::Ptr<ox::NodeList>& nodes, const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    ForEachIndex(nodes, [&](int32_t i) { Created(sender, *Required(nodes->Item(i))); });
}

void NotifyNodeMovedList(const com::Ptr<ox::NodeList>& nodes, const com::Ptr<ox::StringList>& oldParentGuids,
                         const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    ForEachIndex(nodes, [&](int32_t i) { Moved(sender, *Required(nodes->Item(i)), Required(oldParentGuids).Item(i)); });
}

void NotifyNodeChangedList(const com::Ptr<ox::NodeList>& nodes, const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    ForEachIndex(nodes, [&](int32_t i) { Changed(sender, *Required(nodes->Item(i))); });
}

void NotifyShortcutsToNodeChangedList(const com::Ptr<ox::Server>& server, const com::Ptr<ox::NodeList>& nodes,
                                      const com::Ptr<ox::MainWindow>& mainWindow) {
    EventSender sender(mainWindow);
    // The query runs once per node, so a shortcut found for two nodes of the list gets two change
    // events.
    ForEachIndex(nodes, [&](int32_t i) { ShortcutsChanged(sender, Required(server), *Required(nodes->Item(i))); });
}

void RaiseDbEvnt(const com::Ptr<com::Unknown>& target, const std::string& guid, const std::string& subPath,
                 const std::string& eventName) {
    FireEventCaller(target).Fire(guid, subPath, eventName);
}

void RaiseDbEvntList(const com::Ptr<com::Unknown>& target, const com::Ptr<ox::StringList>& guids,
                     const std::string& subPath, const std::string& eventName) {
    FireEventCaller caller(target);
    // The list is read outside the guard in Fire: a null list or a failing Item goes to the caller
    // and ends the loop, unlike a failed call on the target.
    ForEachIndex(guids, [&](int32_t i) { caller.Fire(guids->Item(i), subPath, eventName); });
}

}  // namespace OxCliCmn
