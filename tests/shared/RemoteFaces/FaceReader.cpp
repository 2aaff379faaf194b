/*
 * Reads a server's node, user and query answer and a window's stores into plain text, so that two
 * runs of the same code can be compared as strings. Describe gets its first lines from NodeLines
 * and passes the objects it is handed through Must, which turns an empty pointer into an error
 * naming what was absent. Note and Rename write through the object they get and return what they
 * read, so a caller can check both the answer and its own object. Members offers the three to
 * callers by name, and the registration at the end lets the registry create the class.
 */
#include "FaceReader.h"

#include "com/Registry.h"

namespace remotefaces_test {

namespace {
// The object a face gave; a face that came back empty fails the read clearly.
template <class T>
com::Ptr<T> Must(com::Ptr<T> object, const char* what) {
    // The label ends up in the error text, as in "no status", and so tells which step of a long
    // read came back empty.
    if (!object) throw com::Error::Runtime(com::err::ObjectRequired, "FaceReader", std::string("no ") + what);
    return object;
}

std::string NodeLines(const com::Ptr<ox::Node>& node) {
    std::string text = "node " + node->Guid() + "|" + node->Name() + "|" + node->ParentGuid() + "|" + node->ScopeText() +
                       "|" + std::to_string(node->Type()) + "|" + std::to_string(node->ApprovalStatus()) + "|" +
                       std::to_string(node->LastModified().Serial()) + "\n";
    text += "status " + std::to_string(Must(node->Status(), "status")->Flags()) + "\n";
    const com::Ptr<ox::NodeCollection> children = Must(node->Children(), "children");
    // ItemGuid(0) is asked only when there is a first child; a count of 0 leaves the end of the
    // line empty.
    text += "children " + std::to_string(children->TypeFilter()) + "|" + std::to_string(children->Count()) + "|" +
            (children->Count() > 0 ? children->ItemGuid(0) : "") + "\n";
    text += "rights " + std::to_string(Must(node->Rights(), "rights")->Mask()) + "\n";
    const com::Ptr<ox::PropertyList> properties = Must(node->Properties(), "properties");
    text += "properties " + std::to_string(properties->Count());
    for (int32_t i = 0; i < properties->Count(); ++i) {
        const com::Ptr<ox::Property> property = Must(properties->Item(i), "property");
        // Item goes by position and IndexOf by name, so the number after "@" records the way back
        // from name to position too.
        text += "|" + property->Name() + "=" + property->Value() + "@" + std::to_string(properties->IndexOf(property->Name()));
    }
    return text + "\n";
}
}  // namespace

std::string FaceReader::Describe(com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
                                 std::string strNodeGuid, std::string strUserGuid) {
    const com::Ptr<ox::Server> server = Must(std::move(pServer), "server");
    std::string text = NodeLines(Must(server->GetNodeByGuid(strNodeGuid, false), "node"));
    const com::Ptr<ox::UserNode> user = Must(server->GetUserNodeByGuid(strUserGuid), "user");
    text += "user " + user->Guid() + "|" + user->AccountPath() + "|" + std::to_string(user->IsGroup()) + "\n";
    // The server keeps the query and its parameter between these calls, so RunQuery has to come
    // last.
    server->SetQuery("ShortcutsToNode");
    server->SetQueryParameter("GuidOfNode", com::Variant(strNodeGuid), false);
    const com::Ptr<ox::GuidList> shortcuts = Must(server->RunQuery(), "query answer");
    text += "shortcuts " + std::to_string(shortcuts->Count());
    for (int32_t i = 0; i < shortcuts->Count(); ++i) text += "|" + shortcuts->Item(i);
    text += std::string("\nsettings ") + (Must(std::move(pMainWindow), "main window")->Settings() ? "a store" : "none") + "\n";
    return text;
}

std::string FaceReader::Note(com::Ptr<ox::MainWindow> pMainWindow, std::string strName, com::Variant vntValue) {
    const com::Ptr<ox::Settings> store = Must(Must(std::move(pMainWindow), "main window")->Properties(), "window store");
    store->SetItem(strName, vntValue);
    return std::to_string(store->Exists(strName)) + "|" + store->Item(strName).ToString();
}

std::string FaceReader::Rename(com::Ptr<ox::DbEvent> pEvent) {
    const com::Ptr<ox::DbEvent> event = Must(std::move(pEvent), "event");
    // Copied before the rename; read afterwards, the name would already be "Modified".
    const std::string before = event->Path() + " " + event->EventName();
    event->SetEventName("Modified");
    return before;
}

const com::DispatchTable<FaceReader>& FaceReader::Members() {
    static const com::DispatchTable<FaceReader> table{
        com::Method(1, "Describe", &FaceReader::Describe),
        com::Method(2, "Note", &FaceReader::Note),
        com::Method(3, "Rename", &FaceReader::Rename),
    };
    return table;
}

namespace {
// Constructed when the program loads, which is what makes the class known under this name.
const com::ClassRegistration reader({"FaceTest.Reader", CLSID_FaceReader, IID_IFaceReader, com::Guid(), true,
                                     com::FactoryOf<FaceReader>()});
}  // namespace

}  // namespace remotefaces_test
