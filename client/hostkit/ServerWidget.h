#pragma once
// ServerWidget: a tree or list widget made by ProgID and wired as a host wires one, late-bound
// through its faces: the display object (for a list also as its sort object), a
// CPopulateQuorvaneObjects provider over the host's server, the display object as action binder,
// then Init with the host's objects. The order is the one a widget expects.

#include "interfaces/MainWindow.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include <string_view>

namespace hostkit {

// What a host hands a widget and its provider.
struct HostObjects {
    com::Ptr<ox::Session> session;
    com::Ptr<ox::Server> server;
    com::Ptr<ox::MainWindow> mainWindow;
};

// "Panelkit.QVTreeview", "Panelkit.QVListview" (or any class with either face), filled from the
// host's server and shown through the display object (a NameDisplay, or the host's own). A class
// with neither face fails with 13 naming it.
com::Ptr<com::Unknown> ServerWidget(std::string_view progId, const HostObjects& host, const com::Ptr<com::Unknown>& display);

}  // namespace hostkit
