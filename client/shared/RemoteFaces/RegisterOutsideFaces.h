#pragma once
// A program that takes the host's objects across the process boundary registers the face proxies
// of the outside interfaces it uses early-bound: Session, ServerError, Server, MainWindow, and
// what their members give or take (Settings, DbEvent, Node with its status, children, rights and
// properties, UserNode, GuidList), so a face reached through another never comes back empty.

namespace RemoteFaces {

void RegisterOutsideFaces();

}  // namespace RemoteFaces
