/*
 * Checks the error dialog that ReportError raises and how Guard leads to it. The fixture installs
 * a scripted driver that collects the dialogs, and a session whose records are stored under an
 * error's description. When a record is found, the details list its fields; otherwise they hold
 * just the description and the client source. The last test does without the fixture, so no driver
 * is there and the report itself fails.
 */
#include "ErrorRecordDoubles.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/ReportError.h"

#include "controls/Screen.h"
#include "controls/ScriptedUserDriver.h"

#include <gtest/gtest.h>

namespace {
using testing_shared::FixedServerError;
using testing_shared::RecordFields;
using testing_shared::RecordingSession;

// Shown when the last argument of ReportError is empty; a text given there takes its place.
constexpr const char* kDefaultMessage =
    "An unexpected error has occurred.\r\nPlease record and report details to the appropriate administrator.";

class ReportError : public ::testing::Test {
protected:
    // The one dialog shown since the fixture began.
    const controls::ErrorDialogRequest& OnlyDialog() const {
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is noted
        // and the last dialog is returned.
        EXPECT_EQ(driver.ErrorDialogs().size(), 1u);
        return driver.ErrorDialogs().back();
    }

    controls::ScriptedUserDriver driver;
    // Must stay below driver: members are destroyed in reverse order, so the installation ends
    // while the driver it refers to still exists.
    controls::ScopedUserDriver installed{driver};
    com::Ptr<RecordingSession> session = com::Make<RecordingSession>();
};

// One way to end up without a server record, with the whole details text expected for it.
struct LocalCase {
    const char* name;
    bool withSession;
    const char* description;
    const char* details;
};

// The rows cover no session at all, nothing to look up, and a lookup that finds nothing. The
// parentheses in "Init()" come from the procedure name the test passes, not from ReportError.
constexpr LocalCase kLocalCases[] = {
    {"no_session", false, "Subscript out of range", "Error: \t\t\tSubscript out of range\r\nSource: \t\t\tQVTreeview::Init()"},
    {"empty_description", true, "", "Error: \t\t\t\r\nSource: \t\t\tQVTreeview::Init()"},
    {"no_record", true, "Element not found", "Error: \t\t\tElement not found\r\nSource: \t\t\tQVTreeview::Init()"},
};
}  // namespace

TEST_F(ReportError, without_a_server_record_shows_description_and_client_source) {
    // The session does hold a record, but under another description, so the no_record row shows
    // that the lookup goes by the error's text.
    session->Answer("something else", com::Make<FixedServerError>(RecordFields{}));
    for (const LocalCase& c : kLocalCases) {
        SCOPED_TRACE(c.name);
        const com::Error error(-2147221404, "Source not shown", c.description);
        OxCliCmn::ReportError(c.withSession ? com::Ptr<ox::Session>(session) : nullptr, error, "QVTreeview", "Init()", "");
        // The three dialogs pile up in one driver, so each round looks at the newest.
        EXPECT_EQ(driver.ErrorDialogs().back().message, kDefaultMessage);
        EXPECT_EQ(driver.ErrorDialogs().back().details, c.details) << "no number, no source of its own";
    }
    // Checked after the loop, over all three rows: only the last one has both a session and a
    // description.
    EXPECT_EQ(session->Lookups(), std::vector<std::string>{"Element not found"})
        << "no lookup without a session or for an empty description";
}

TEST_F(ReportError, server_record_fills_all_eight_lines_in_reading_order) {
    // The record and the error below disagree on purpose. The error carries 9 and "Server", the
    // record -2147467259 and "Store Node -42"; the details expected show the record's values, and
    // the error's description serves to find it.
    const auto record = com::Make<FixedServerError>(RecordFields{-2147467259, "Node not found", -3, "Store", "Node",
                                                                 -42, "at fetch", "guid {X}", "Check the GUID"});
    session->Answer("Node not found", record);
    OxCliCmn::ReportError(session, com::Error(9, "Server", "Node not found"), "CPersist", "Init", "");
    EXPECT_EQ(OnlyDialog().details,
              "Error: \t\t\t-2147467259\r\n"
              "Description: \t\tNode not found\r\n"
              "Severity: \t\t\t-3\r\n"
              "Source: \t\t\tStore Node -42\r\n"
              "Debug info:\t\tat fetch\r\n"
              "Extra info:\t\tguid {X}\r\n"
              "Client Source: \t\tCPersist::Init\r\n"
              "Recommended Action: \tCheck the GUID");
    // Nine reads for eight lines: the two source texts and the source number share the "Source"
    // line, and the client source comes from the call, not from the record.
    const std::vector<std::string> order{"Number",    "Description", "Severity",  "SourceText1",      "SourceText2",
                                         "SourceNumber", "DebugInfo", "ExtraInfo", "RecommendedAction"};
    EXPECT_EQ(record->Reads(), order);
}

TEST_F(ReportError, server_record_with_empty_texts_keeps_every_line) {
    session->Answer("x", com::Make<FixedServerError>(RecordFields{}));
    OxCliCmn::ReportError(session, com::Error(5, "", "x"), "OxCliCmn", "isInTree", "");
    // The two blanks before the source's 0 are the separators between two empty source texts and
    // the number; they stay even when the texts are empty.
    EXPECT_EQ(OnlyDialog().details,
              "Error: \t\t\t0\r\nDescription: \t\t\r\nSeverity: \t\t\t0\r\nSource: \t\t\t  0\r\nDebug info:\t\t\r\n"
              "Extra info:\t\t\r\nClient Source: \t\tOxCliCmn::isInTree\r\nRecommended Action: \t");
}

TEST_F(ReportError, a_message_of_its_own_replaces_the_default) {
    OxCliCmn::ReportError(nullptr, com::Error(5, "", "d"), "m", "p", "Could not save.");
    EXPECT_EQ(OnlyDialog().message, "Could not save.");
}

TEST_F(ReportError, each_report_shows_its_own_dialog_and_keeps_none) {
    controls::Screen::Instance();  // the process's screen lives on; it is no dialog
    const int64_t before = com::Unknown::LiveObjects();
    OxCliCmn::ReportError(nullptr, com::Error(5, "", "first"), "m", "p", "");
    OxCliCmn::ReportError(nullptr, com::Error(5, "", "second"), "m", "p", "");
    // Stops the test on a wrong count, because the next lines index both dialogs.
    ASSERT_EQ(driver.ErrorDialogs().size(), 2u);
    EXPECT_EQ(driver.ErrorDialogs()[0].details, "Error: \t\t\tfirst\r\nSource: \t\t\tm::p");
    EXPECT_EQ(driver.ErrorDialogs()[1].details, "Error: \t\t\tsecond\r\nSource: \t\t\tm::p");
    EXPECT_EQ(com::Unknown::LiveObjects(), before) << "each dialog object is released after its report";
}

TEST_F(ReportError, the_hourglass_goes_before_the_dialog_shows) {
    auto& screen = controls::Screen::Instance();
    screen.SetMousePointer(controls::pointer::Hourglass);
    std::vector<std::size_t> dialogsAtReset;
    // Connected after the hourglass is set, so that change is not recorded. Each entry is the
    // number of dialogs shown when the pointer changed, or 99 if it changed to something other
    // than the default; a single 0 therefore means one reset, before the dialog.
    const auto connection = screen.MousePointerChanged.Connect(
        [&](int16_t pointer) { dialogsAtReset.push_back(pointer == controls::pointer::Default ? driver.ErrorDialogs().size() : 99); });
    OxCliCmn::ReportError(nullptr, com::Error(5, "", "slow failure"), "m", "p", "");
    // The screen outlives this test, while the handler refers to its local variables.
    screen.MousePointerChanged.Disconnect(connection);
    EXPECT_EQ(screen.MousePointer(), controls::pointer::Default);
    EXPECT_EQ(dialogsAtReset, std::vector<std::size_t>{0});
    EXPECT_EQ(driver.ErrorDialogs().size(), 1u);
}

TEST_F(ReportError, guard_reports_with_the_site_and_returns_the_result_so_far) {
    // The body stores 7 and then throws. Guard still returns 7, because the body writes to a
    // result that Guard holds, and the exception does not undo that.
    const auto probe = [&] {
        return OxCliCmn::Guard<int32_t>(session, OxCliCmn::Sites::frmPageview::mnuHelplItem_Click, [](int32_t& result) {
            result = 7;
            throw com::Error(13, "x", "Type mismatch");
        });
    };
    EXPECT_EQ(probe(), 7);
    EXPECT_EQ(OnlyDialog().details, "Error: \t\t\tType mismatch\r\nSource: \t\t\tfrmPageview::mnuHelplItem_Click");
    EXPECT_EQ(session->Lookups(), std::vector<std::string>{"Type mismatch"}) << "the guard passes its session";
}

TEST_F(ReportError, guard_runs_a_body_that_does_not_fail_without_a_dialog) {
    bool ran = false;
    // Runs both forms: a body without a result, and one that fills the result it is given. The
    // null session does no harm as nothing is reported.
    OxCliCmn::Guard(nullptr, OxCliCmn::Sites::QVListview::Init, [&] { ran = true; });
    EXPECT_EQ(OxCliCmn::Guard<bool>(nullptr, OxCliCmn::Sites::ctlItemSelect::init, [](bool& r) { r = true; }), true);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

// A plain TEST, so no ScopedUserDriver is installed; gtest does not let it share a suite name with
// the TEST_F cases. The error expected is the dialog's NoUserDriver, not the 5 thrown by the body.
TEST(ReportErrorWithoutDriver, a_dialog_that_cannot_be_shown_fails_the_reporting_procedure) {
    try {
        OxCliCmn::Guard(nullptr, OxCliCmn::Sites::QVTreeview::Init, [] { throw com::Error(5, "", "lost"); });
        FAIL() << "the report's own failure must reach the caller";
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Number(), controls::NoUserDriver);
    }
}
