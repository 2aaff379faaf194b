/*
 * Carries out changes to nodes and tells the views about them. Each public operation hands Run a
 * body that writes through the content server and queues an event; Run then fires the queue, or
 * reports the failure. The one event handler is shared by all operations, so the queue has to be
 * empty again whenever Run returns.
 */
#include "host/NodeOperations.h"

#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/ReportError.h"

#include "interfaces/NodeStatus.h"

namespace deskhost {

namespace {
constexpr std::string_view kModule = "deskhost";

// The busy indication for the lifetime of the scope, ended on every way out.
class Busy {
public:
    explicit Busy(ox::MainWindow& window) : m_window(window) { m_window.ShowBusy(true); }
    ~Busy() { m_window.ShowBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    ox::MainWindow& m_window;
};
}  // namespace

NodeOperations::NodeOperations(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow)
    : m_content(content), m_mainWindow(std::move(mainWindow)), m_events(com::Make<Handler>()) {
    // Init here is paired with UnInit in the destructor, so the handler serves for the whole life
    // of this object.
    m_events->Init(m_content.Server(), m_content.Session(), m_mainWindow);
}

NodeOperations::~NodeOperations() { m_events->UnInit(); }

bool NodeOperations::Run(std::string_view procedure, const std::function<void(Handler&)>& body) {
    try {
        // Busy lives inside the try block, so on a failure it is destroyed before the handler runs
        // and the error is reported with the window no longer busy.
        const Busy busy(*m_mainWindow);
        body(*m_events);
        m_events->FireAllEvents();
        m_events->ClearAllEvents();
        return true;
    } catch (const std::exception& failure) {
        // Events queued before the failure are dropped; otherwise the next operation would fire
        // them.
        m_events->ClearAllEvents();
        OxCliCmn::ReportError(m_content.Session(), com::Error::From(failure), kModule, procedure, "");
        return false;
    }
}

com::Ptr<ox::Node> NodeOperations::Fetch(const std::string& guid) {
    const com::Ptr<ox::Node> node = m_content.Server()->GetNodeByGuid(guid, true);
    // The status is refreshed after the write, so the event carries the node's state as it is now.
    node->Status()->Refresh(true);
    return node;
}

bool NodeOperations::Rename(const std::string& guid, const std::string& name) {
    return Run("Rename", [&](Handler& events) {
        m_content.Rename(guid, name);
        events.AddNodeChangedEvent(Fetch(guid));
    });
}

bool NodeOperations::Move(const std::string& guid, const std::string& newParentGuid) {
    return Run("Move", [&](Handler& events) {
        // The old parent must be read before the move, since afterwards the node names the new
        // one.
        const std::string oldParent = Fetch(guid)->ParentGuid();
        m_content.Move(guid, newParentGuid);
        events.AddNodeMovedEvent(Fetch(guid), oldParent);
    });
}

bool NodeOperations::Delete(const std::string& guid) {
    return Run("Delete", [&](Handler& events) {
        const std::string oldParent = Fetch(guid)->ParentGuid();
        m_content.Delete(guid);
        std::string ignored;
        // Whether the node can still be found decides the event. If it can, it went to a recycler
        // and the views see a move; if not, it is gone and only the two GUIDs are left to report.
        if (const com::Ptr<ox::Node> recycled = OxCliCmn::TryGetNodeByGuid(m_content.Server(), guid, true, ignored)) {
            recycled->Status()->Refresh(true);
            events.AddNodeMovedEvent(recycled, oldParent);
        } else {
            events.AddComplexNodeDeletedEvent(com::Variant(guid), com::Variant(oldParent));
        }
    });
}

bool NodeOperations::Approve(const std::string& guid) {
    return Run("Approve", [&](Handler& events) {
        m_content.Approve(guid);
        events.AddNodeChangedEvent(Fetch(guid));
    });
}

std::optional<std::string> NodeOperations::Create(const std::string& parentGuid, const std::string& name, int32_t type) {
    std::string created;
    const bool done = Run("Create", [&](Handler& events) {
        created = m_content.CreateNode(parentGuid, name, type);
        events.AddNodeCreatedEvent(Fetch(created));
    });
    // The GUID may already be filled in when a later step fails, so the result goes by Run's
    // answer and not by the text.
    return done ? std::optional<std::string>(created) : std::nullopt;
}

}  // namespace deskhost
