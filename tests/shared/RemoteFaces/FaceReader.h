#pragma once
// FaceReader: a caller that takes the host's objects early-bound, through their faces, as the
// viewer's code does; the face tests run it in a server process of its own, where those objects
// are proxies, and in the host, and compare what it read.

#include "interfaces/DbEvent.h"
#include "interfaces/MainWindow.h"
#include "interfaces/Server.h"

#include "com/Object.h"

#include <string>

namespace remotefaces_test {

inline constexpr com::Guid IID_IFaceReader = com::Guid::Literal("{44444444-0000-0000-0000-000000000004}");
inline constexpr com::Guid CLSID_FaceReader = com::Guid::Literal("{44444444-0000-0000-0000-000000000040}");

class IFaceReader : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = IID_IFaceReader;
};

class FaceReader final : public com::Object<FaceReader, IFaceReader> {
public:
    // Every member of the node and of what it gives, the user, the node's shortcuts (a query)
    // and the main window's stores, one line each.
    std::string Describe(com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow, std::string strNodeGuid,
                         std::string strUserGuid);
    // Writes the value into the main window's own store and reads it back.
    std::string Note(com::Ptr<ox::MainWindow> pMainWindow, std::string strName, com::Variant vntValue);
    // Reads the event and renames it to "Modified".
    std::string Rename(com::Ptr<ox::DbEvent> pEvent);

    static const com::DispatchTable<FaceReader>& Members();
};

}  // namespace remotefaces_test
