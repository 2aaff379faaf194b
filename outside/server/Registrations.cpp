// The creatable helper classes of the server model, registered when the library loads.
#include "server/DateConverterObject.h"
#include "server/DbEventObject.h"
#include "server/MimeIconSourceObject.h"
#include "server/NodeListObject.h"
#include "server/ServerUtilityObject.h"
#include "server/StringListObject.h"

#include "interfaces/ClassIds.h"

#include "com/Registry.h"

namespace outside {
namespace {

// T is the class the factory makes and Face the interface whose IID is registered for it. They are
// given separately because the interface id comes from Face and not from the implementation, so
// the two must belong together.
template <class T, class Face>
com::ClassInfo Creatable(const char* progId, const com::Guid& classId) {
    return {progId, classId, Face::IID, ox::LIBID_OXInterfaces, true, com::FactoryOf<T>()};
}

// These constants exist for what their construction does while the library loads; no code here
// reads them afterwards. A new creatable class needs its own constant, with a ProgID and a class
// id that no other entry uses.
const com::ClassRegistration serverUtility(
    Creatable<ServerUtilityObject, ox::ServerUtility>("OXInterfaces.ServerUtility", ox::CLSID_ServerUtility));
const com::ClassRegistration dateConverter(
    Creatable<DateConverterObject, ox::DateConverter>("OXInterfaces.DateConverter", ox::CLSID_DateConverter));
const com::ClassRegistration mimeIconSource(
    Creatable<MimeIconSourceObject, ox::MimeIconSource>("OXInterfaces.MimeIconSource", ox::CLSID_MimeIconSource));
const com::ClassRegistration dbEvent(Creatable<DbEventObject, ox::DbEvent>("OXInterfaces.DbEvent", ox::CLSID_DbEvent));
const com::ClassRegistration nodeList(
    Creatable<NodeListObject, ox::NodeList>("OXInterfaces.NodeList", ox::CLSID_NodeList));
const com::ClassRegistration stringList(
    Creatable<StringListObject, ox::StringList>("OXInterfaces.StringList", ox::CLSID_StringList));

}  // namespace
}  // namespace outside
