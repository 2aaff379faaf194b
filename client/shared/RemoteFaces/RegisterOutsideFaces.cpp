#include "RegisterOutsideFaces.h"

#include "MainWindowFace.h"
#include "ServerErrorFace.h"
#include "ServerFace.h"
#include "SessionFace.h"
#include "SettingsFace.h"

namespace RemoteFaces {

namespace {
template <class FaceType, class Face>
void Register() {
    remote::RegisterFace(Face::IID, [](const com::Ptr<remote::RemoteObject>& object) {
        return com::Ptr<com::Unknown>(com::Make<FaceType>(object));
    });
}
}  // namespace

void RegisterOutsideFaces() {
    Register<SessionFace, ox::Session>();
    Register<ServerErrorFace, ox::ServerError>();
    Register<ServerFace, ox::Server>();
    Register<MainWindowFace, ox::MainWindow>();
    Register<SettingsFace, ox::Settings>();
}

}  // namespace RemoteFaces
