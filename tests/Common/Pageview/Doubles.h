#pragma once
// Test doubles of the viewer tests: a session that records its error-record lookups, a browser
// that records its commands, and a command object that records what the window's menus ask of it.

#include "ICPageview.h"

#include "com/Object.h"

#include <string>
#include <vector>

namespace pageview_test {

class RecordingSession final : public com::Object<RecordingSession, ox::Session> {
public:
    std::vector<std::string> lookups;  // descriptions given to GetErrorInfo

    void SetProperty(const std::string&, const std::string&) override {}
    void ClearProperties() override {}
    com::Ptr<ox::ServerError> GetErrorInfo(const std::string& description) override {
        lookups.push_back(description);
        return {};
    }
};

class IRecordingBrowser : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5A1D7E00-0000-4000-8000-00000000B001}");
};

// Answers ExecWB (recording its arguments, failing when told) and nothing else.
class RecordingBrowser final : public com::Object<RecordingBrowser, IRecordingBrowser> {
public:
    struct Call {
        int32_t command;
        int32_t option;
        std::size_t argumentCount;
    };
    std::vector<Call> calls;
    bool fail = false;

    static const com::DispatchTable<RecordingBrowser>& Members();
};

// Host objects that the viewer only keeps and passes on; their count tells whether it let go.
class InertServer final : public com::Object<InertServer, ox::Server> {
public:
    com::Ptr<ox::Node> GetNodeByGuid(const std::string&, bool) override { return {}; }
    com::Ptr<ox::UserNode> GetUserNodeByGuid(const std::string&) override { return {}; }
    void SetQuery(const std::string&) override {}
    void SetQueryParameter(const std::string&, const com::Variant&, bool) override {}
    com::Ptr<ox::GuidList> RunQuery() override { return {}; }
};

// Records each command by name ("Contents(topic)" with its argument) and fails the one named in
// failOn with error 1001.
class RecordingCommands final : public com::Object<RecordingCommands, Pageview::ICPageview> {
public:
    std::vector<std::string> calls;
    std::string failOn;

    void Init(com::Ptr<ox::Session>, com::Ptr<ox::Server>, com::Ptr<ox::MainWindow>, com::Ptr<com::Unknown>,
              com::Ptr<Pageview::ICWebHosting>, int32_t) override {
        Record("Init");
    }
    void UnInit() override { Record("UnInit"); }
    void DoPrint() override { Record("DoPrint"); }
    void SaveAs() override { Record("SaveAs"); }
    void Copy() override { Record("Copy"); }
    void SelectAll() override { Record("SelectAll"); }
    void FindData() override { Record("FindData"); }
    void Contents(std::string strHelpFileName) override { Record("Contents(" + strHelpFileName + ")"); }
    void DoClose() override { Record("DoClose"); }

private:
    void Record(const std::string& call) {
        calls.push_back(call);
        if (call.starts_with(failOn) && !failOn.empty()) throw com::Error(1001, "RecordingCommands", call + " failed");
    }
};

}  // namespace pageview_test
