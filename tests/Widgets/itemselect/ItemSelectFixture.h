#pragma once
// The sample site on the content server substitute, the host's main window, the outside error
// dialog and a scripted person, for the item-selection control and its dialogs.

#include "HostWindows.h"
#include "SampleSite.h"

#include "commondlg/CommonDialogObject.h"

#include "controls/ScriptedUserDriver.h"
#include "controls/Screen.h"

#include "com/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace itemselect_test {

namespace guid = testing_shared::guid;

class ItemSelectFixture : public ::testing::Test {
protected:
    ItemSelectFixture() {
        outside::CommonDialogObject::ClearCalls();
        window->Frame().ObserveBusy([this](bool busy) {
            busyLog.push_back(std::string(busy ? "busy" : "idle") + " after " +
                              std::to_string(outside::CommonDialogObject::Calls().size()) + " reports");
        });
        m_pointerWatch = controls::Screen::Instance().MousePointerChanged.Connect(
            [this](int16_t pointer) { pointerLog.push_back(pointer); });
    }
    ~ItemSelectFixture() override { controls::Screen::Instance().MousePointerChanged.Disconnect(m_pointerWatch); }

    // The error reports shown, as "module::procedure" from their details (either layout).
    static std::vector<std::string> ReportedSources() {
        std::vector<std::string> sources;
        for (const auto& call : outside::CommonDialogObject::Calls()) {
            std::size_t at = call.details.find("Client Source: \t\t");
            at = at != std::string::npos ? at + 17 : call.details.find("Source: \t\t\t") + 11;
            sources.push_back(call.details.substr(at, call.details.find("\r\n", at) - at));
        }
        return sources;
    }

    // The compact-representation option as the server last saw it.
    std::string CompactOption() const {
        for (auto it = site->OptionLog().rbegin(); it != site->OptionLog().rend(); ++it)
            if (it->first == "CompactRepresentation") return it->second;
        return "never set";
    }

    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<outside::HostWindow> window = testing_shared::NewHostWindow();
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    std::vector<std::string> busyLog;
    std::vector<int16_t> pointerLog;

private:
    uint64_t m_pointerWatch = 0;
};

// The error a call raised; a call that does not fail fails the test.
inline com::Error ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const com::Error& error) {
        return error;
    }
    ADD_FAILURE() << "the call did not fail";
    return com::Error(0, {}, {});
}

}  // namespace itemselect_test
