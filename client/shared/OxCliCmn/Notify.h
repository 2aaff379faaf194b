#pragma once
// Database-change notifications: each kind of change to the content tree becomes a fixed sequence
// of events (a path and an event name) handed to the host's main window. One DbEvent object is
// made on the first event of a call and reused for every later event of that call, the list
// forms included.
//
// No handler here: a failing server or main window stops the sequence at that event and the
// failure passes on; events sent stay sent. RaiseDbEvnt alone reports its failure and returns.

#include "interfaces/MainWindow.h"
#include "interfaces/NodeList.h"
#include "interfaces/Server.h"
#include "interfaces/StringList.h"

#include <string>
#include <string_view>

namespace OxCliCmn {

namespace DbEventName {
inline constexpr std::string_view Added = "Added";
inline constexpr std::string_view Deleted = "Deleted";
inline constexpr std::string_view Modified = "Modified";
}  // namespace DbEventName

void NotifySimpleNodeDeleted(const std::string& guid, const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyComplexNodeDeleted(const std::string& guid, const std::string& parentGuid,
                              const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyNodeCreated(const com::Ptr<ox::Node>& node, const com::Ptr<ox::MainWindow>& mainWindow);
// The new parent is the one the node reports now.
void NotifyNodeMoved(const com::Ptr<ox::Node>& node, const std::string& oldParentGuid,
                     const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyNodeChanged(const com::Ptr<ox::Node>& node, const com::Ptr<ox::MainWindow>& mainWindow);
// A change event for every node the server's "ShortcutsToNode" query finds for node.
void NotifyShortcutsToNodeChanged(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& node,
                                  const com::Ptr<ox::MainWindow>& mainWindow);

// The list forms: the single form once per entry, in list order; entry i of a second list
// belongs to entry i of the first.
void NotifySimpleNodeDeletedList(const com::Ptr<ox::StringList>& guids, const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyComplexNodeDeletedList(const com::Ptr<ox::StringList>& guids, const com::Ptr<ox::StringList>& parentGuids,
                                  const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyNodeCreatedList(const com::Ptr<ox::NodeList>& nodes, const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyNodeMovedList(const com::Ptr<ox::NodeList>& nodes, const com::Ptr<ox::StringList>& oldParentGuids,
                         const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyNodeChangedList(const com::Ptr<ox::NodeList>& nodes, const com::Ptr<ox::MainWindow>& mainWindow);
void NotifyShortcutsToNodeChangedList(const com::Ptr<ox::Server>& server, const com::Ptr<ox::NodeList>& nodes,
                                      const com::Ptr<ox::MainWindow>& mainWindow);

// Calls "FireEvent" late-bound on target with "Database/" + guid (+ "/" + subPath when subPath is
// not empty) and eventName; a failure is reported (no session) and the call returns normally.
void RaiseDbEvnt(const com::Ptr<com::Unknown>& target, const std::string& guid, const std::string& subPath,
                 const std::string& eventName);
// RaiseDbEvnt once per GUID of the list, in order; each failure is reported and the next GUID sent.
void RaiseDbEvntList(const com::Ptr<com::Unknown>& target, const com::Ptr<ox::StringList>& guids,
                     const std::string& subPath, const std::string& eventName);

}  // namespace OxCliCmn
