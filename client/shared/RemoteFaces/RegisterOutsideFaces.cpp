/*
 * Fills the table that leads from an interface's IID to a factory for its proxy class.
 * RegisterOutsideFaces makes one entry per interface through the Register template.
 */
#include "RegisterOutsideFaces.h"

#include "DbEventFace.h"
#include "MainWindowFace.h"
#include "NodeFace.h"
#include "ServerErrorFace.h"
#include "ServerFace.h"
#include "ServerListsFace.h"
#include "SessionFace.h"
#include "SettingsFace.h"

namespace RemoteFaces {

namespace {
// The key comes from Face and the object from FaceType, so the pair must match: FaceType has to be
// the proxy that implements Face.
template <class FaceType, class Face>
void Register() {
    remote::RegisterFace(Face::IID, [](const com::Ptr<remote::RemoteObject>& object) {
        return com::Ptr<com::Unknown>(com::Make<FaceType>(object));
    });
}
}  // namespace

// A new proxy class needs its own line here, as do the interfaces its members return.
void RegisterOutsideFaces() {
    Register<SessionFace, ox::Session>();
    Register<ServerErrorFace, ox::ServerError>();
    Register<ServerFace, ox::Server>();
    Register<MainWindowFace, ox::MainWindow>();
    Register<SettingsFace, ox::Settings>();
    Register<DbEventFace, ox::DbEvent>();
    Register<NodeFace, ox::Node>();
    Register<NodeStatusFace, ox::NodeStatus>();
    Register<NodeCollectionFace, ox::NodeCollection>();
    Register<NodeRightsFace, ox::NodeRights>();
    Register<PropertyListFace, ox::PropertyList>();
    Register<PropertyFace, ox::Property>();
    Register<UserNodeFace, ox::UserNode>();
    Register<GuidListFace, ox::GuidList>();
}

}  // namespace RemoteFaces
