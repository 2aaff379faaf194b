/*
 * Exercises the modal and modeless dialog hosts against a real main window wrapped in a recording
 * layer, so what a host does shows up as a list of call names. The fixture supplies the server
 * objects and the recording window; a test queues a scripted button answer, shows a dialog, then
 * compares the log, the frame's value store or the arguments the probe control received. Frame
 * windows are numbered as they are made, and that number selects both log lines and stores. The
 * last two tests leave the fixture: one drops the host reference during a show, the other reads
 * the class registry.
 */
#include "Formwork/CFrameworkDlg.h"
#include "Formwork/CModalFrameworkDlg.h"

#include "Failure.h"
#include "HostFrame.h"
#include "ProbeControl.h"
#include "RecordingWindow.h"
#include "com/Collection.h"
#include "com/Registry.h"
#include "server/ContentServer.h"

#include "support/LetGoSweep.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
using Formwork::CFrameworkDlg;
using Formwork::CModalFrameworkDlg;
using formwork_test::Failure;
using formwork_test::ProbeControl;
using Calls = std::vector<std::string>;

// The size here applies where a caller passes none. The three buttons match the three flags of
// each queued answer, by position.
constexpr const char* kThreeButtons = R"({ "dialog": { "width": 6000, "height": 4000, "buttons": [
    { "caption": "OK", "answer": 1 }, { "caption": "Cancel", "answer": 2 }, { "caption": "Help", "answer": 3 } ] } })";

class DialogHostTest : public formwork_test::HostFrameTest {
protected:
    // The base constructor has already made the host folder, so the definition can be written now.
    // The probe's list is static and may still hold calls from an earlier test.
    DialogHostTest() {
        WriteHostFile("dialog.axs", kThreeButtons);
        ProbeControl::Inits().clear();
    }

    // ShowModalDialog through the recording main window.
    void ShowModal(CModalFrameworkDlg& host, std::optional<com::Variant> width = std::nullopt,
                   std::optional<com::Variant> height = std::nullopt) {
        host.ShowModalDialog(m_server->Session(), m_server->Server(), m_node, m_subObject, m_main, ProbeControl::ProgId,
                             "Properties", std::move(width), std::move(height));
    }
    void ShowModeless(CFrameworkDlg& host, bool readOnly = false) {
        host.ShowDialog(m_server->Session(), m_server->Server(), m_node, m_subObject, m_main, ProbeControl::ProgId,
                        readOnly, "Gallery");
    }
    // A new recording main window over the same host, numbering its frames from 1 again.
    void Rerecord() {
        // The log is replaced first because the new window takes it. A fresh log also matters for
        // stores: they are recorded with emplace, which would keep the old frame1 entry.
        m_log = std::make_shared<formwork_test::Recording>();
        m_main = com::Make<formwork_test::RecordingWindow>(Main(), "main", m_log);
    }
    // Gives the real store behind the recording one, so reading it adds nothing to the log. Throws
    // if that frame was never asked for its Properties.
    ox::Settings& FrameStore(const std::string& frame) { return *m_log->frameStores.at(frame); }
    // The log expected from fetching the store up to Load: ten entries plus one per size, so
    // HEIGHT and WIDTH make twelve. Sizes are expected in the order given, between the title and
    // the objects.
    static Calls Request(const std::string& frame, const Calls& sizes) {
        Calls calls{frame + ".Properties", frame + ".Properties.SetItem MODAL_DIALOG_FRAMEOCX",
                    frame + ".Properties.SetItem MODAL_DIALOG_TILE"};
        for (const std::string& size : sizes) calls.push_back(frame + ".Properties.SetItem MODAL_DIALOG_" + size);
        // Objects are expected through SetItemRef, plain values through SetItem.
        for (const char* object : {"SESSION", "SERVER", "NODE", "SUBOBJECT"})
            calls.push_back(frame + ".Properties.SetItemRef MODAL_DIALOG_" + std::string(object));
        calls.push_back(frame + ".Properties.SetItem MODAL_DIALOG_READONLY");
        calls.push_back("main.ResolvePath dialog.axs");
        calls.push_back(frame + ".Load");
        return calls;
    }
    static Calls Joined(std::initializer_list<Calls> parts) {
        Calls all;
        for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    static std::vector<bool> Flags(const auto& host) {
        return {host.ButtonClicked(0), host.ButtonClicked(1), host.ButtonClicked(2)};
    }

    // Declaration order matters from here: m_node is queried from m_server, and m_main is built on
    // m_log. This m_main is the recording window; Main() still returns the real one it wraps.
    std::unique_ptr<outside::ContentServer> m_server = outside::ContentServer::OpenInMemory();
    com::Ptr<ox::Node> m_node = com::Query<ox::Node>(m_server->Server());
    com::Ptr<com::Unknown> m_subObject = com::Make<com::Collection>();
    formwork_test::CallLog m_log = std::make_shared<formwork_test::Recording>();
    com::Ptr<formwork_test::RecordingWindow> m_main = com::Make<formwork_test::RecordingWindow>(Main(), "main", m_log);
};

// Compares the whole log for each way of passing sizes, from creating the frame to its release.
TEST_F(DialogHostTest, modal_host_writes_the_request_in_order_then_loads_shows_reads_and_releases) {
    struct Case {
        std::optional<com::Variant> width, height;
        Calls sizes;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, {}},
        {std::nullopt, com::Variant(int32_t{3000}), {"HEIGHT"}},
        {com::Variant("6000"), com::Variant(int32_t{3000}), {"HEIGHT", "WIDTH"}},
        {com::Variant::Missing(), com::Variant::Missing(), {}},  // Missing from C++: not passed
    };
    for (const Case& c : cases) {
        Rerecord();
        // One answer per show; the fixture's TearDown fails if any is left over.
        User().QueueFramedDialog({true, false, false});
        ShowModal(*com::Make<CModalFrameworkDlg>(), c.width, c.height);
        EXPECT_EQ(m_log->calls, Joined({{"main.NewWindow", "frame1.SetParentWindow main"},
                                        Request("frame1", c.sizes),
                                        {"frame1.ShowModal", "frame1.Properties", "frame1.SetParentWindow none",
                                         "frame1 released"}}));
        // The store must hold a size exactly when the case expects it to be written, so an omitted
        // size leaves no entry at all.
        EXPECT_EQ(FrameStore("frame1").Exists("MODAL_DIALOG_WIDTH"), std::ranges::count(c.sizes, "WIDTH") == 1);
        EXPECT_EQ(FrameStore("frame1").Exists("MODAL_DIALOG_HEIGHT"), std::ranges::count(c.sizes, "HEIGHT") == 1);
        // Only the third case gets here, with the width passed as the text "6000".
        if (c.width && !c.width->IsMissing()) {  // the size goes in unchanged, the text as text
            EXPECT_EQ(FrameStore("frame1").Item("MODAL_DIALOG_WIDTH").Type(), com::VarType::String);
        }
    }
    // Stops the test before the indexing below if a dialog was not shown.
    ASSERT_EQ(User().FramedDialogs().size(), 4u);
    EXPECT_EQ(User().FramedDialogs()[0].width, 6000);  // the definition's own size
    EXPECT_EQ(User().FramedDialogs()[2].width, 6000);
    // The caller's 3000 replaces the 4000 of the definition.
    EXPECT_EQ(User().FramedDialogs()[2].height, 3000);
}

// Shows twice on one host, so the results are in frame1 and frame2 and in the first and second
// Init calls.
TEST_F(DialogHostTest, the_control_gets_the_callers_objects_and_the_read_only_flag) {
    User().QueueFramedDialog({false, false, false});
    User().QueueFramedDialog({false, false, false});
    auto host = com::Make<CModalFrameworkDlg>();
    ShowModal(*host);
    // This entry point takes the read-only flag before the title; the plain ShowModalDialog above
    // has no such argument and must store False.
    host->ShowModalDialogEx(m_server->Session(), m_server->Server(), m_node, m_subObject, m_main, ProbeControl::ProgId,
                            true, "Read only");

    EXPECT_EQ(FrameStore("frame1").Item("MODAL_DIALOG_FRAMEOCX").ToString(), ProbeControl::ProgId);
    EXPECT_EQ(FrameStore("frame1").Item("MODAL_DIALOG_TILE").ToString(), "Properties");
    EXPECT_EQ(FrameStore("frame1").Item("MODAL_DIALOG_READONLY").Type(), com::VarType::Boolean);
    EXPECT_FALSE(FrameStore("frame1").Item("MODAL_DIALOG_READONLY").ToBool());
    EXPECT_TRUE(FrameStore("frame2").Item("MODAL_DIALOG_READONLY").ToBool());
    EXPECT_EQ(User().FramedDialogs()[1].title, "Read only");

    const auto& inits = ProbeControl::Inits();
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_TRUE(inits[0].session.SameObject(m_server->Session()));
    EXPECT_TRUE(inits[0].server.SameObject(m_server->Server()));
    EXPECT_TRUE(inits[0].node.SameObject(m_node));
    EXPECT_TRUE(inits[0].subObject.SameObject(m_subObject));
    // The host was given the recording window, but SetParentWindow hands the wrapped window on to
    // the real frame, so the control sees the real main window.
    EXPECT_TRUE(inits[0].mainWindow.SameObject(Main()));  // the frame's parent
    EXPECT_FALSE(inits[0].readOnly);
    EXPECT_TRUE(inits[1].readOnly);
}

// A flag changes only if the dialog wrote its value. After {true, false, true}, a second run that
// writes button 2 alone gives {true, true, true}, not {false, true, false}.
TEST_F(DialogHostTest, button_answers_are_read_only_where_the_dialog_wrote_them) {
    auto host = com::Make<CModalFrameworkDlg>();
    EXPECT_EQ(Flags(*host), (std::vector<bool>{false, false, false}));
    User().QueueFramedDialog({true, false, true});
    ShowModal(*host);
    EXPECT_EQ(Flags(*host), (std::vector<bool>{true, false, true}));
    User().QueueFramedDialog({false, true, false});  // writes only MODAL_DIALOG_BUTTON2_CLICKED
    ShowModal(*host);
    EXPECT_FALSE(FrameStore("frame2").Exists("MODAL_DIALOG_BUTTON1_CLICKED"));
    EXPECT_EQ(Flags(*host), (std::vector<bool>{true, true, true}));

    // An index past the last button is answered with false, while a negative one raises an error.
    for (int32_t beyond : {3, 100}) EXPECT_FALSE(host->ButtonClicked(beyond));
    const auto error = Failure([&] { host->ButtonClicked(-1); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 9);
}

TEST_F(DialogHostTest, a_missing_definition_reaches_the_caller_with_the_window_released_and_flags_kept) {
    auto modal = com::Make<CModalFrameworkDlg>();
    auto modeless = com::Make<CFrameworkDlg>();
    // Both hosts first complete a show, as frame1 and frame2, so there are flags to keep when the
    // next show fails.
    User().QueueFramedDialog({false, true, false});
    User().QueueFramedDialog({true, false, false});
    ShowModal(*modal);
    ShowModeless(*modeless);
    // From here on the definition cannot be found. Clearing the calls does not reset the frame
    // numbering, so the failing shows use frame3 and frame4.
    std::filesystem::remove(HostFolder() / "dialog.axs");
    m_log->calls.clear();

    const auto modalError = Failure([&] { ShowModal(*modal); });
    ASSERT_TRUE(modalError);
    EXPECT_EQ(modalError->Number(), outside::DialogDefinitionError);
    // Just the tail is compared: the parent link is undone before the window goes, even when an
    // error is on its way out.
    EXPECT_EQ(Calls(m_log->calls.end() - 2, m_log->calls.end()),
              (Calls{"frame3.SetParentWindow none", "frame3 released"}));

    m_log->calls.clear();
    const auto modelessError = Failure([&] { ShowModeless(*modeless); });
    ASSERT_TRUE(modelessError);
    EXPECT_EQ(modelessError->Number(), outside::DialogDefinitionError);
    EXPECT_EQ(Calls(m_log->calls.end() - 2, m_log->calls.end()),
              (Calls{"frame4.SetParentWindow none", "frame4 released"}));
    // The failed show leaves no window behind, neither the new frame4 nor frame2 from the earlier
    // show.
    EXPECT_FALSE(modeless->Window());

    // These are still the answers of the successful runs.
    EXPECT_EQ(Flags(*modal), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Flags(*modeless), (std::vector<bool>{true, false, false}));
}

TEST_F(DialogHostTest, a_frame_window_without_a_value_store_fails_with_424_and_is_released) {
    // NewWindow copies this setting to the frame it makes, so it has to be set before the show. No
    // answer is queued because the dialog is never reached.
    m_main->withoutStore = true;
    for (const auto& show : std::vector<std::function<void()>>{[&] { ShowModal(*com::Make<CModalFrameworkDlg>()); },
                                                               [&] { ShowModeless(*com::Make<CFrameworkDlg>()); }}) {
        m_log->calls.clear();
        const auto error = Failure(show);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), com::err::ObjectRequired);
        EXPECT_EQ(error->Description(), "Object required: the frame window has no value store");
        EXPECT_EQ(m_log->calls.back(), "frame1 released");
        // Restarts the numbering so the modeless pass also ends in "frame1 released". The new
        // window has a store by default, hence the setting again. The lambdas read m_main when
        // called, so they pick up the new window.
        Rerecord();
        m_main->withoutStore = true;
    }
}

TEST_F(DialogHostTest, a_modeless_host_keeps_its_window_until_the_next_dialog_or_its_end) {
    auto host = com::Make<CFrameworkDlg>();
    EXPECT_FALSE(host->Window());
    User().QueueFramedDialog({false, false, true});
    ShowModeless(*host, true);
    // Unlike the modal log, this one ends after the flags are read: the parent link stays and
    // nothing is released.
    EXPECT_EQ(m_log->calls, Joined({{"main.NewWindow", "frame1.SetParentWindow main"},
                                    Request("frame1", {}),
                                    {"frame1.Show", "frame1.Properties"}}));
    // The cast throws if the host kept anything but the recording window itself.
    EXPECT_EQ(dynamic_cast<formwork_test::RecordingWindow&>(*host->Window()).Name(), "frame1");
    EXPECT_EQ(Flags(*host), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(FrameStore("frame1").Item("MODAL_DIALOG_READONLY").ToBool());

    m_log->calls.clear();
    User().QueueFramedDialog({true, false, false});
    ShowModeless(*host);
    // The old frame must be gone before the main window is asked for a new one.
    EXPECT_EQ(Calls(m_log->calls.begin(), m_log->calls.begin() + 4),
              (Calls{"frame1.SetParentWindow none", "frame1 released", "main.NewWindow", "frame2.SetParentWindow main"}));
    EXPECT_EQ(dynamic_cast<formwork_test::RecordingWindow&>(*host->Window()).Name(), "frame2");
    // Button 3 stays set from the first dialog, since the second wrote button 1 alone.
    EXPECT_EQ(Flags(*host), (std::vector<bool>{true, false, true}));

    m_log->calls.clear();
    // Drops the last reference, and the host's end releases the window it kept.
    host.Reset();
    EXPECT_EQ(m_log->calls, (Calls{"frame2.SetParentWindow none", "frame2 released"}));
}

// A dialog host shown over the recording main window; the host lets go of the dialog host inside
// one of the window and store calls it makes.
template <class Host>
struct DialogWorld {
    // Members are destroyed in reverse order, so the folder outlasts the window and server, and
    // the driver outlasts its installation.
    test::TempFolder folder;
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    com::Ptr<outside::HostWindow> main;
    std::unique_ptr<outside::ContentServer> server = outside::ContentServer::OpenInMemory();
    formwork_test::CallLog log = std::make_shared<formwork_test::Recording>();
    com::Ptr<formwork_test::RecordingWindow> window;
    com::Ptr<Host> host = com::Make<Host>();
    Host* const raw = host.Get();  // how the host calls: its reference may go meanwhile

    DialogWorld() {
        std::filesystem::create_directories(folder.Path() / "host");
        std::ofstream(folder.Path() / "host" / "dialog.axs") << kThreeButtons;
        main = outside::HostWindow::OpenMain(folder.Path() / "settings.db", folder.Path() / "host");
        window = com::Make<formwork_test::RecordingWindow>(main, "main", log);
        // Enough for one show per world.
        driver.QueueFramedDialog({true, false, false});
    }
    // The static list holds references to this world's objects and would keep them alive past its
    // end.
    ~DialogWorld() { ProbeControl::Inits().clear(); }
    // The hook runs after a call is logged but before it is forwarded to the real window or store.
    // Releases are logged without running it.
    void OnEachCall(std::function<void()> hook) { log->onCall = std::move(hook); }
    void LetGo(test::LetGo) { host.Reset(); }  // neither host has UnInit or Clear
    std::size_t ErrorsShown() const { return driver.ErrorDialogs().size(); }
    com::Ptr<ox::Node> Node() const { return com::Query<ox::Node>(server->Server()); }
};

// The show is called through the raw pointer because the hook may reset the owning one midway. The
// host must then last until its own call returns.
TEST(DialogHostLettingGo, both_hosts_survive_their_caller_letting_go_inside_any_window_call) {
    test::SweepLettingGo<DialogWorld<CModalFrameworkDlg>>(
        [](DialogWorld<CModalFrameworkDlg>& w) {
            w.raw->ShowModalDialog(w.server->Session(), w.server->Server(), w.Node(), nullptr, w.window,
                                   ProbeControl::ProgId, "Properties");
        },
        test::LetGo::Release);
    test::SweepLettingGo<DialogWorld<CFrameworkDlg>>(
        [](DialogWorld<CFrameworkDlg>& w) {
            w.raw->ShowDialog(w.server->Session(), w.server->Server(), w.Node(), nullptr, w.window,
                              ProbeControl::ProgId, false, "Gallery");
        },
        test::LetGo::Release);
}

// Checks the registry entry of each listed class, then creates an object by ProgID to see that it
// supports the registered default interface.
TEST(FormworkRegistration, every_class_is_registered_creatable_with_its_identifiers) {
    struct Expected {
        const char* progId;
        const char* classId;
        const char* defaultInterface;
    };
    const Expected classes[] = {
        {"Formwork.CModalFrameworkDlg", "{3FE04877-1DAF-11D2-9F69-0060979CED75}", "{758C111E-3240-11D2-8905-006097B58A00}"},
        {"Formwork.CFrameworkDlg", "{CEF86903-6850-11D2-8938-006097B58A00}", "{CEF86902-6850-11D2-8938-006097B58A00}"},
        {"Formwork.CUISettingCol", "{5936E6BC-C441-11D1-B8BE-006097042D99}", "{782F6E13-C5C9-11D1-B8BE-006097042D99}"},
        {"Formwork.CPropGroupList", "{FEB8720D-4C0A-11D1-B3A3-00609731DBA5}", "{FEB8720C-4C0A-11D1-B3A3-00609731DBA5}"},
        {"Formwork.CObjPortPersistantUIState", "{E1EFD633-2743-11D2-BD02-00C04F8C8120}",
         "{A6B93D4C-D215-11D3-878B-00500462D642}"},
    };
    for (const Expected& e : classes) {
        const com::ClassInfo* info = com::Registry::Instance().Find(e.progId);
        // Ends the test at the first class not found, because info is dereferenced below.
        ASSERT_NE(info, nullptr) << e.progId;
        EXPECT_EQ(info->classId.ToString(), e.classId);
        EXPECT_EQ(info->defaultInterface.ToString(), e.defaultInterface);
        // The listed classes share one type library.
        EXPECT_EQ(info->typeLibrary.ToString(), "{3FE04878-1DAF-11D2-9F69-0060979CED75}");
        EXPECT_TRUE(info->creatable);
        com::Ptr<com::Unknown> made = com::Registry::Instance().CreateObject(e.progId);
        EXPECT_TRUE(made && made->Supports(info->defaultInterface)) << e.progId;
    }
}
}  // namespace
