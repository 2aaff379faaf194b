/*
 * Answers the widgets' calls to their host from memory, so that a test can steer the answers and
 * compare the calls as text. The window, the server and the node status write to the one Log given
 * to their constructors, so entries from different objects stand in the order the calls were made.
 * Tests steer the answers through public fields: stored values, known objects, and failOn, which
 * turns a chosen call into a raised error. Members that end in NotUsed raise as well, so an
 * unexpected call shows up as an error and not as a quiet default.
 */
#pragma once
// Small stand-ins for the host's main window and settings store, the session and the content
// server, as far as the widgets use them. The main window records ShowBusy in the shared log and
// fails the test when the busy state would end more often than it began.

#include "CallLog.h"

#include "interfaces/MainWindow.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "com/Error.h"
#include "com/Object.h"
#include "com/TextFold.h"

#include <gtest/gtest.h>

#include <map>

namespace widgets_test {

// Because it is noreturn, an override with a return type can consist of this call alone, without a
// made-up return value.
[[noreturn]] inline void NotUsed() { throw com::Error::Runtime(com::err::NotSupported, "widgets_test"); }

class FakeSettings final : public com::Object<FakeSettings, ox::Settings> {
public:
    std::map<std::string, com::Variant, std::less<>> values;
    std::string failOn;  // "Exists", "Item" or "SetItem" raises instead

    bool Exists(const std::string& name) override {
        Fail("Exists");
        return values.contains(name);
    }
    // A missing name gives an empty Variant and raises nothing. The lookup uses find, since
    // operator[] would insert the name and make a later Exists answer true.
    com::Variant Item(const std::string& name) override {
        Fail("Item");
        const auto found = values.find(name);
        return found == values.end() ? com::Variant() : found->second;
    }
    // The failure check comes before the assignment, so a failing write leaves the old value in
    // place. SetItemRef goes through here and fails under the same "SetItem" name.
    void SetItem(const std::string& name, const com::Variant& value) override {
        Fail("SetItem");
        values[name] = value;
    }
    void SetItemRef(const std::string& name, const com::Variant& value) override { SetItem(name, value); }

private:
    // Names are compared whole and with case: with failOn set to "Item", Exists and SetItem still
    // work.
    void Fail(const std::string& operation) const {
        if (operation == failOn) throw com::Error(2002, "FakeSettings", "the settings store failed");
    }
};

class FakeMainWindow final : public com::Object<FakeMainWindow, ox::MainWindow> {
public:
    explicit FakeMainWindow(Log log) : m_log(std::move(log)) {}

    com::Ptr<FakeSettings> settings = com::Make<FakeSettings>();
    // Number of busy states still open. Nesting is allowed: True, True, False leaves 1. Tests
    // expect 0 once a fill has ended, whether it succeeded or failed.
    int busyDepth = 0;

    // The call is logged before the depth is checked, and EXPECT_GE does not stop the test, so the
    // log stays complete after a failure.
    void ShowBusy(bool busy) override {
        m_log->Add(std::string("ShowBusy(") + Bool(busy) + ")");
        busyDepth += busy ? 1 : -1;
        EXPECT_GE(busyDepth, 0) << "the busy state ended more often than it began";
    }
    com::Ptr<ox::Settings> Settings() override { return settings; }
    void DispatchEvent(const com::Ptr<ox::DbEvent>&, int32_t) override { NotUsed(); }
    com::Ptr<ox::MainWindow> NewWindow() override { NotUsed(); }
    com::Ptr<ox::MainWindow> ParentWindow() override { NotUsed(); }
    void SetParentWindow(const com::Ptr<ox::MainWindow>&) override { NotUsed(); }
    com::Ptr<ox::Settings> Properties() override { NotUsed(); }
    std::string ResolvePath(const std::string&) override { NotUsed(); }
    void Load(const std::string&) override { NotUsed(); }
    void ShowModal() override { NotUsed(); }
    void Show() override { NotUsed(); }

private:
    Log m_log;
};

// A session without server error records: every report shows the local details.
class FakeSession final : public com::Object<FakeSession, ox::Session> {
public:
    void SetProperty(const std::string&, const std::string&) override {}
    void ClearProperties() override {}
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string&) override { return {}; }
};

class FakeStatus final : public com::Object<FakeStatus, ox::NodeStatus> {
public:
    explicit FakeStatus(Log log, std::string guid) : m_log(std::move(log)), m_guid(std::move(guid)) {}
    int32_t Flags() override { return ox::NodeStatus::FlagVisible; }
    void Refresh(bool fromServer) override { m_log->Add("Refresh(" + m_guid + ", " + Bool(fromServer) + ")"); }

private:
    Log m_log;
    std::string m_guid;
};

struct ServerObject {
    std::string name;
    std::string parentGuid;
    int32_t type = 4;  // a channel
};

class FakeServerNode final : public com::Object<FakeServerNode, ox::Node> {
public:
    // The status is built from m_guid because the parameter guid has been moved from by then. This
    // depends on the declaration order of the members: m_status must stay below m_guid.
    FakeServerNode(Log log, std::string guid, ServerObject object)
        : m_guid(std::move(guid)), m_object(std::move(object)), m_status(com::Make<FakeStatus>(std::move(log), m_guid)) {}

    std::string Guid() override { return m_guid; }
    std::string Name() override { return m_object.name; }
    std::string ParentGuid() override { return m_object.parentGuid; }
    std::string ScopeText() override { return {}; }
    int32_t Type() override { return m_object.type; }
    com::Ptr<ox::NodeStatus> Status() override { return m_status; }
    com::Ptr<ox::NodeCollection> Children() override { NotUsed(); }
    com::Ptr<ox::NodeRights> Rights() override { NotUsed(); }
    com::Ptr<ox::PropertyList> Properties() override { NotUsed(); }
    com::Date LastModified() override { return ox::Node::NoDate; }
    int32_t ApprovalStatus() override { return ox::Node::Approved; }

private:
    std::string m_guid;
    ServerObject m_object;
    com::Ptr<FakeStatus> m_status;
};

// Objects by GUID (compared without regard to case); an unknown GUID fails as a server does.
class FakeServer final : public com::Object<FakeServer, ox::Server> {
public:
    explicit FakeServer(Log log) : m_log(std::move(log)) {}

    std::map<std::string, ServerObject, std::less<>> objects;
    std::string failOn;  // a GUID whose lookup fails as a server in trouble does (error 3003)

    // The request is logged first, so a failing lookup leaves an entry too. failOn is compared
    // with case, unlike the search below it.
    com::Ptr<ox::Node> GetNodeByGuid(const std::string& guid, bool flag) override {
        m_log->Add("GetNodeByGuid(" + guid + ", " + Bool(flag) + ")");
        if (guid == failOn) throw com::Error(3003, "FakeServer", "The server is not answering.");
        // The map orders its keys with case, so a search without case has to walk the entries. The
        // node carries the stored spelling: asking for "t" when "T" is known gives a node whose
        // Guid is "T". Each successful lookup makes a new node with its own status object.
        for (const auto& [known, object] : objects)
            if (com::EqualsNoCase(known, guid)) return com::Make<FakeServerNode>(m_log, known, object);
        throw com::Error(ox::Server::NodeNotFound, "FakeServer", "The node " + guid + " does not exist on the server.");
    }
    com::Ptr<ox::UserNode> GetUserNodeByGuid(const std::string&) override { NotUsed(); }
    void SetQuery(const std::string&) override { NotUsed(); }
    void SetQueryParameter(const std::string&, const com::Variant&, bool) override { NotUsed(); }
    com::Ptr<ox::GuidList> RunQuery() override { NotUsed(); }

private:
    Log m_log;
};

}  // namespace widgets_test
