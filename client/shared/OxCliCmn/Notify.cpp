#include "OxCliCmn/Notify.h"

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"

#include "interfaces/ClassIds.h"

#include <vector>

namespace OxCliCmn {

namespace {
// Sends the events of one notifying call through one DbEvent, made on the first event.
class EventSender {
public:
    explicit EventSender(const com::Ptr<ox::MainWindow>& mainWindow) : m_mainWindow(mainWindow) {}

    void Send(const std::string& path, std::string_view eventName) {
        if (!m_event) m_event = CreateOutside<ox::DbEvent>(ox::CLSID_DbEvent);
        m_event->SetPath(path);
        m_event->SetEventName(std::string(eventName));
        Required(m_mainWindow).DispatchEvent(m_event, 0);
    }

private:
    const com::Ptr<ox::MainWindow>& m_mainWindow;
    com::Ptr<ox::DbEvent> m_event;
};

void SimpleDeleted(EventSender& sender, const std::string& guid) { sender.Send(NodePath(guid), DbEventName::Deleted); }

void ComplexDeleted(EventSender& sender, const std::string& guid, const std::string& parentGuid) {
    sender.Send(NodePath(guid), DbEventName::Deleted);
    sender.Send(ChildPath(parentGuid, guid), DbEventName::Deleted);
}

void Created(EventSender& sender, ox::Node& node) {
    const std::string guid = node.Guid();
    sender.Send(NodePath(guid), DbEventName::Added);
    sender.Send(ChildPath(node.ParentGuid(), guid), DbEventName::Added);
}

void Moved(EventSender& sender, ox::Node& node, const std::string& oldParentGuid) {
    const std::string guid = node.Guid();
    sender.Send(ChildPath(oldParentGuid, guid), DbEventName::Deleted);
    sender.Send(NodePath(guid), DbEventName::Deleted);
    sender.Send(ChildPath(node.ParentGuid(), guid), DbEventName::Added);
    sender.Send(NodePath(guid), DbEventName::Added);
}

void Changed(EventSender& sender, ox::Node& node) { sender.Send(NodePath(node.Guid()), DbEventName::Modified); }

void ShortcutsChanged(EventSender& sender, ox::Server& server, ox::Node& node) {
    server.SetQuery("ShortcutsToNode");
    server.SetQueryParameter("GuidOfNode", com::Variant(node.Guid()), true);
    const com::Ptr<ox::GuidList> shortcuts = server.RunQuery();
    const int32_t count = Required(shortcuts).Count();
    for (int32_t i = 0; i < count; ++i) Changed(sender, *Required(server.GetNodeByGuid(shortcuts->Item(i), true)));
}

// Calls each(i) for i from 0 to Count - 1 of the list, the count read once.
template <class List, class Each>
void ForEachIndex(const com::Ptr<List>& list, Each each) {
    const int32_t count = Required(list).Count();
    for (int32_t i = 0; i < count; ++i) each(i);
}
}  // namespace

std::string NodePath(std::string_view guid) {
    std::string path("Database/");
    return path.append(guid).append("/");
}

std::string ChildPath(std::string_view parentGuid, std::string_view childGuid) {
    std::string path("Database/");
    return path.append(parentGuid).append("/Children.").append(childGuid);
}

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
    ForEachIndex(nodes, [&](int32_t i) { ShortcutsChanged(sender, Required(server), *Required(nodes->Item(i))); });
}

void RaiseDbEvnt(const com::Ptr<com::Unknown>& target, const std::string& guid, const std::string& subPath,
                 const std::string& eventName) {
    Guard(nullptr, Sites::Common::RaiseDbEvnt, [&] {
        std::string path = "Database/" + guid;
        if (!subPath.empty()) path.append("/").append(subPath);
        std::vector<com::Variant> args{com::Variant(std::move(path)), com::Variant(eventName)};
        com::Invoke(target, "FireEvent", com::CallKind::Method, args);
    });
}

}  // namespace OxCliCmn
