/*
 * Shows one label and, on Init, keeps the host's objects and starts an editor manager on the
 * node's template interface. UnInit drops those objects but calls nothing on the manager, which is
 * used again by the next Init. m_initialised pairs the two: a second Init without UnInit is
 * refused, and UnInit without Init does nothing.
 */
#include "Markupdesk/TestControl.h"

#include "Markupdesk/Library.h"

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Guard.h"
#include "interfaces/ClassIds.h"

#include "com/KeepAlive.h"
#include "com/Registry.h"
#include "controls/Font.h"

namespace Markupdesk {

namespace {
namespace Sites = OxCliCmn::Sites::TestControl;

const com::ClassRegistration registration({"Markupdesk.TestControl", TestControl::CLSID, ITestControl::IID,
                                           kTypeLibrary, true, com::FactoryOf<TestControl>(),
                                           TestControl::EventsIID});

constexpr int16_t kCentred = 2;

com::Ptr<controls::Label> MakeInfoLabel() {
    auto label = com::Make<controls::Label>("HTML Editor Manager Test Control");
    label->SetName("InfoLabel");
    label->Move(720, 720, 3375, 1215);
    label->SetAlignment(kCentred);
    label->Font()->SetName("MS Sans Serif");
    label->Font()->SetSize(13.5f);
    label->Font()->SetBold(true);
    return label;
}

// A node without the template face is refused as the classic typed assignment refuses it.
com::Ptr<ox::TemplateNode> TemplateFaceOf(const com::Ptr<ox::Node>& node) {
    com::Ptr<ox::TemplateNode> templateNode = com::Query<ox::TemplateNode>(node);
    // A null node is not a mismatch: the test is false and the query's result is passed on.
    if (node && !templateNode) throw com::Error::Runtime(com::err::TypeMismatch, std::string(Sites::Module));
    return templateNode;
}
}  // namespace

TestControl::TestControl() : m_infoLabel(MakeInfoLabel()) {
    SetName("TestControl");
    Move(0, 0, 4800, 2835);
}

const com::DispatchTable<TestControl>& TestControl::Members() {
    static const com::DispatchTable<TestControl> table{
        com::Method(1, "Init", &TestControl::Init),
        com::Method(2, "UnInit", &TestControl::UnInit),
    };
    return table;
}

void TestControl::Init(const com::Ptr<ox::Session>& pOXSession, const com::Ptr<ox::Server>& pOXServer,
                       const com::Ptr<ox::Node>& pOXNode, const com::Ptr<com::Unknown>& pOXSubObject,
                       const com::Ptr<ox::MainWindow>& pOXMainWindow, bool& /*breadonly*/) {
    const com::KeepAlive alive(this);  // the editor manager is called out to
    OxCliCmn::Guard(m_session, Sites::Init, [&] {
        if (m_initialised) throw InitCalledTwice("TestControl::Init");
        m_session = pOXSession;
        m_server = pOXServer;
        m_node = pOXNode;
        m_subObject = pOXSubObject;
        m_mainWindow = pOXMainWindow;
        // Set before the start, so that after a failed start UnInit still releases the objects
        // kept above; until then a further Init is refused.
        m_initialised = true;
        StartEditorManager();
    });
}

void TestControl::StartEditorManager() {
    // If creation throws, the member stays empty and a later Init tries again.
    if (!m_editorManager) m_editorManager = OxCliCmn::CreateOutside<ox::EditorManager>(ox::CLSID_EditorManager);
    // TemplateFaceOf runs before Start is entered, so a refused node means the manager is kept but
    // not started.
    com::Hold(m_editorManager)->Start(m_session, m_server, TemplateFaceOf(m_node), m_mainWindow);
}

// Releasing a reference cannot fail, so there is no step here to report and go on from.
void TestControl::UnInit() {
    if (!m_initialised) return;
    // Clearing the flag lets Init be called again and makes a repeated UnInit return at once.
    m_initialised = false;
    m_session.Reset();
    m_server.Reset();
    m_node.Reset();
    m_subObject.Reset();
    m_mainWindow.Reset();
}

}  // namespace Markupdesk
