#pragma once
// The platform and outside types the widget contracts name. Declared only: a contract passes them
// through, and whoever implements or calls a contract includes the full declarations it uses.

#include "com/Guid.h"
#include "com/Object.h"

#include <cstdint>
#include <string>

namespace com {
class Collection;
}
namespace controls {
class Node;
class ListImages;
class ListItem;
class ColumnHeaders;
class DataObject;
class IPictureDisp;
}  // namespace controls
namespace ox {
class Session;
class Server;
class MainWindow;
}  // namespace ox

namespace Panelkit {

// The Panelkit type library, version 4.5.
inline constexpr com::Guid kTypeLibrary = com::Guid::Literal("{7B9CED17-A438-11D3-B861-00C04F59224B}");

}  // namespace Panelkit
