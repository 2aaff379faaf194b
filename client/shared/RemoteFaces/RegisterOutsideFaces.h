#pragma once
// A program that takes the host's objects across the process boundary registers the face proxies
// of the outside interfaces it uses early-bound: Session, ServerError, Server, MainWindow.

namespace RemoteFaces {

void RegisterOutsideFaces();

}  // namespace RemoteFaces
