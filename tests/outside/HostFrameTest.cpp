/*
 * Checks the frame that hosts dialogs: the settings store, the main window with the frame windows
 * it makes, and the reader for dialog definitions. A frame window takes its orders from named
 * entries in its property store, loads a definition file, creates the control named there and
 * hands the dialog to the installed user driver, which answers from a queue. The clicked buttons
 * come back as entries in the same store. A probe control registered here records how it is
 * started and released, in a log that the fixture empties before each test.
 */
#include "hostframe/HostWindow.h"
#include "hostframe/SettingsFile.h"
#include "server/DbEventObject.h"

#include "controls/ScriptedUserDriver.h"

#include "com/Registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace outside {
namespace {

namespace fs = std::filesystem;


// Reads in binary mode, so two results can be compared byte for byte.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::test::TempFolder;

// A control for the dialog loader: it records how it was initialised and released.
class IProbeControl : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{44444444-0000-0000-0000-000000000001}");
};

// What the probe controls were told, kept outside the control because a dialog releases its
// control before the test looks.
struct ProbeLog {
    std::vector<std::string> calls;
    std::vector<com::Variant> initArgs;
};
// The log is created at first use and shared by the whole process, hence the reset in SetUp.
ProbeLog& Probes() {
    static ProbeLog log;
    return log;
}

// The smallest control the dialog loader accepts: it can be called by name or number through
// Members, and it does nothing but write to the log. Each Init in the log should have its UnInit
// once the dialog is over.
class ProbeControl final : public com::Object<ProbeControl, IProbeControl> {
public:
    void Init(com::Variant session, com::Variant server, com::Variant node, com::Variant subObject,
              com::Variant mainWindow, bool& readOnly) {
        Probes().calls.push_back("Init");
        // The arguments replace those of an earlier Init, so the log holds the latest set. Their
        // order gives the indexes the tests use: 0 session, 1 server, 4 main window, 5 read-only.
        Probes().initArgs = {session, server, node, subObject, mainWindow, readOnly};
    }
    void UnInit() { Probes().calls.push_back("UnInit"); }
    static const com::DispatchTable<ProbeControl>& Members() {
        static const com::DispatchTable<ProbeControl> table{com::Method(1, "Init", &ProbeControl::Init),
                                                            com::Method(2, "UnInit", &ProbeControl::UnInit)};
        return table;
    }
};
// Registered at start-up by being a namespace-scope object, so the tests can name the control by
// its ProgID just as a real one.
const com::ClassRegistration probe({"OutsideTest.ProbeControl", com::Guid::Literal("{44444444-0000-0000-0000-000000000002}"),
                                    IProbeControl::IID, com::Guid::Literal("{44444444-0000-0000-0000-0000000000FF}"), true,
                                    com::FactoryOf<ProbeControl>()});

TEST(SettingsFile, every_type_reads_back_with_its_type_after_reopening) {
    TempFolder folder;
    // The test does not create the config folder; opening the store has to.
    const fs::path file = folder.Path() / "config" / "settings.db";
    struct Case {
        const char* name;
        com::Variant value;
    };
    const std::vector<Case> cases{
        {"Text", com::Variant("120,3000,240,4500")}, {"Long", com::Variant(int32_t{-2147483647})},
        {"True", com::Variant(true)},                {"False", com::Variant(false)},
        {"Double", com::Variant(2.5)},               {"Date", com::Variant(com::Date(45000.75))},
        {"Integer", com::Variant(int16_t{-7})},      {"Single", com::Variant(1.25f)},
        {"Empty", com::Variant()},                   {"Null", com::Variant::Null()},
        {"Unicode", com::Variant("新細明體")},
    };
    {
        // The block closes this store before the file is opened again, so what is read later comes
        // from the file and not from memory.
        auto settings = SettingsFile::Open(file);
        for (const Case& c : cases) settings->SetItem(c.name, c.value);
        settings->SetItem("Long", int32_t{42});  // a rewrite replaces value and type
        settings->SetItem("Long", int32_t{-2147483647});
    }
    auto reopened = SettingsFile::Open(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(reopened->Exists(c.name));
        const com::Variant read = reopened->Item(c.name);
        // The type is compared for each case, the text only for numbers and strings. An int16 -7
        // that came back as an int32 would have the same text but fail here.
        EXPECT_EQ(read.Type(), c.value.Type());
        if (c.value.IsNumeric() || c.value.IsString()) {
            EXPECT_EQ(read.ToString(), c.value.ToString());
        }
    }
    EXPECT_TRUE(reopened->Exists("TEXT")) << "names compare without regard to case";
    EXPECT_FALSE(reopened->Exists("Missing"));
    // A missing name reads as Empty and raises no error, so a caller who needs to tell it from a
    // stored Empty has to ask Exists.
    EXPECT_TRUE(reopened->Item("Missing").IsEmpty());
}

TEST(SettingsFile, an_object_is_refused_and_the_old_value_stays) {
    TempFolder folder;
    auto settings = SettingsFile::Open(folder.Path() / "s.db");
    settings->SetItem("Window", "old");
    // An object cannot be written to a file, and the refusal has to come before the old value is
    // touched.
    EXPECT_EQ(::test::ErrorOf([&] { settings->SetItemRef("Window", com::Ptr<com::Unknown>(settings)); }).Number(),
              com::err::TypeMismatch);
    EXPECT_EQ(settings->Item("Window").ToString(), "old");
    EXPECT_EQ(com::GetProperty(settings, "Item", {"window"}).ToString(), "old");
}

TEST(SettingsFile, a_damaged_file_is_reported_clearly_and_left_untouched) {
    TempFolder folder;
    const fs::path file = folder.Path() / "settings.db";
    // 4096 bytes of x have no database header, so opening fails on the content and not on a
    // missing or short file.
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    const std::string before = Bytes(file);
    const com::Error error = ::test::ErrorOf([&] { SettingsFile::Open(file); });
    EXPECT_EQ(error.Number(), SettingsFileError);
    EXPECT_NE(error.Description().find(file.string()), std::string::npos) << error.Description();
    EXPECT_NE(error.Description().find("damaged"), std::string::npos) << error.Description();
    // The user may still want to rescue the file, so a failed open must not write to it or replace
    // it.
    EXPECT_EQ(Bytes(file), before);
}

TEST(SettingsFile, a_damaged_date_fails_with_overflow_and_the_other_values_still_read) {
    TempFolder folder;
    const fs::path file = folder.Path() / "settings.db";
    {
        auto settings = SettingsFile::Open(file);
        settings->SetItem("Opened", com::Variant(com::Date(45000.5)));
        settings->SetItem("Width", int32_t{7200});
    }
    {
        // Writes to the table directly, past SettingsFile, which leaves the row marked as a date
        // but with a number no date can hold.
        sql::Database db = sql::Database::OpenFile(file, "test");
        db.Execute("UPDATE settings SET value = 1e300 WHERE name = 'Opened'");
    }
    auto reopened = SettingsFile::Open(file);
    // The file still opens: a value is converted when it is read, so one bad row fails alone and
    // Width stays readable.
    EXPECT_EQ(::test::ErrorOf([&] { reopened->Item("Opened"); }).Number(), com::err::Overflow);
    EXPECT_EQ(reopened->Item("Width").ToLong(), 7200);
}

TEST(SettingsFile, a_batch_lands_at_its_outermost_commit_and_a_cancel_drops_all_of_it) {
    TempFolder folder;
    const fs::path file = folder.Path() / "settings.db";
    auto writer = SettingsFile::Open(file);
    // A second store on the same file sees just what has been written there, which shows when a
    // batch really lands.
    auto reader = SettingsFile::Open(file);
    writer->SetItem("R1", "old");
    // Gives both values as one text; R2 does not exist at first and reads as empty, hence "old,"
    // below.
    const auto seen = [&] { return reader->Item("R1").ToString() + "," + reader->Item("R2").ToString(); };

    // The batches nest. Two BeginBatch calls make the depth 2, the first CommitBatch takes it to 1
    // and writes nothing, and the second takes it to 0 and writes R1 and R2 together.
    writer->BeginBatch();
    writer->SetItem("R1", "new");
    writer->BeginBatch();
    writer->SetItem("R2", "new");
    writer->CommitBatch();
    EXPECT_EQ(writer->Item("R2").ToString(), "new") << "the batch reads its own writes";
    EXPECT_EQ(seen(), "old,") << "an inner commit writes nothing yet";
    writer->CommitBatch();
    EXPECT_EQ(seen(), "new,new");

    writer->BeginBatch();
    writer->SetItem("R1", "dropped");
    writer->BeginBatch();
    writer->SetItem("R2", "dropped");
    // Cancelling the inner batch also drops R1, which was set in the outer one; a batch lands
    // whole or not at all.
    writer->CancelBatch();
    writer->CommitBatch();  // the outer commit of a cancelled batch has nothing left to write
    EXPECT_EQ(seen(), "new,new");
    writer->SetItem("R1", "after");
    EXPECT_EQ(seen(), "after,new") << "writes after a cancel land one by one again";
}

TEST(SettingsFile, the_default_place_is_under_the_xdg_config_folder) {
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
    // An absolute XDG_CONFIG_HOME is used as it is.
    EXPECT_EQ(SettingsFile::DefaultPath(), fs::path("/tmp/xdg-config/quorvane/deskhost/settings.db"));
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    ::setenv("HOME", "/home/someone", 1);
    // A relative XDG_CONFIG_HOME does not count, so the place falls back to .config in the home
    // folder.
    EXPECT_EQ(SettingsFile::DefaultPath(), fs::path("/home/someone/.config/quorvane/deskhost/settings.db"));
}

// Gives each test a main window on its own settings file and folder, a scripted user driver and a
// small dialog definition. The folder is declared first because the window is opened on paths
// inside it; being destroyed last, it also outlives the window.
class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probes() = {};
        std::ofstream(m_folder.Path() / "dialog.axs") << R"({"dialog": {"width": 6000, "height": 4000,
            "buttons": [{"caption": "OK", "answer": 1}, {"caption": "Cancel", "answer": 2}]}})";
    }

    // Makes a frame window ready to be shown: control, title, session and read-only flag go into
    // its property store, then the definition is loaded. The main window's own object serves as
    // the session, so a test can recognise it by identity. Whether the ProgID exists is found out
    // at showing, not here.
    com::Ptr<ox::MainWindow> FrameFor(const char* progId) {
        auto frame = m_main->NewWindow();
        frame->SetParentWindow(m_main);
        frame->Properties()->SetItem("MODAL_DIALOG_FRAMEOCX", progId);
        frame->Properties()->SetItem("MODAL_DIALOG_TILE", "Pick a gallery");
        frame->Properties()->SetItemRef("MODAL_DIALOG_SESSION", com::Ptr<com::Unknown>(m_main));
        frame->Properties()->SetItem("MODAL_DIALOG_READONLY", true);
        frame->Load(m_main->ResolvePath("dialog.axs"));
        return frame;
    }

    TempFolder m_folder;
    // The second argument is the folder against which ResolvePath resolves names such as
    // dialog.axs.
    com::Ptr<HostWindow> m_main = HostWindow::OpenMain(m_folder.Path() / "settings.db", m_folder.Path());
    controls::ScriptedUserDriver m_driver;
    controls::ScopedUserDriver m_installed{m_driver};
};

TEST_F(HostWindowTest, events_reach_subscribers_in_order_and_the_log_by_either_way) {
    std::vector<std::string> seen;
    m_main->Frame().Subscribe([&](const DeliveredEvent& e) { seen.push_back("A " + e.path); });
    m_main->Frame().Subscribe([&](const DeliveredEvent& e) { seen.push_back("B " + e.eventName); });
    auto event = com::Make<DbEventObject>();
    event->SetPath("Database/{1}/");
    event->SetEventName("Added");
    m_main->DispatchEvent(event, 0);
    // The log and the subscribers must have taken the path by now, for changing the event here
    // must not alter what was delivered before.
    event->SetPath("Database/{2}/");  // reused by the sender once delivered
    m_main->DispatchEvent(event, 0);
    // The second way in: path and name as plain texts, without an event object. The third field of
    // the log entry keeps the two ways apart.
    com::CallMethod(m_main, "FireEvent", {"Database/{1}/Shortcuts", "Modified"});
    EXPECT_EQ(seen, (std::vector<std::string>{"A Database/{1}/", "B Added", "A Database/{2}/", "B Added",
                                              "A Database/{1}/Shortcuts", "B Modified"}));
    ASSERT_EQ(m_main->Frame().EventLog().size(), 3u);
    EXPECT_EQ(m_main->Frame().EventLog()[2], (DeliveredEvent{"Database/{1}/Shortcuts", "Modified", "FireEvent"}));
    // An empty event is refused with an error, and no subscriber is called with it.
    EXPECT_EQ(::test::ErrorOf([&] { m_main->DispatchEvent(nullptr, 0); }).Number(), com::err::ObjectRequired);
}

TEST_F(HostWindowTest, busy_state_nests_and_tells_observers_only_when_it_changes) {
    std::vector<bool> changes;
    m_main->Frame().ObserveBusy([&](bool busy) { changes.push_back(busy); });
    auto frame = m_main->NewWindow();
    // The count is shared by the windows: main makes it 1, the frame 2, main's first false 1 and
    // the second 0. The surplus false has to leave it at 0; at -1, the last true would only get
    // back to 0 and the third change would be missing.
    m_main->ShowBusy(true);
    frame->ShowBusy(true);
    m_main->ShowBusy(false);
    EXPECT_TRUE(m_main->Frame().IsBusy());
    m_main->ShowBusy(false);
    m_main->ShowBusy(false);  // one too many changes nothing
    EXPECT_FALSE(m_main->Frame().IsBusy());
    m_main->ShowBusy(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(HostWindowTest, frame_windows_share_the_settings_and_have_their_own_store) {
    auto frame = m_main->NewWindow();
    // A new window has no parent, even though the main window made it; the caller has to set one.
    EXPECT_FALSE(frame->ParentWindow());
    com::SetProperty(frame, "ParentWindow", com::Ptr<com::Unknown>(m_main));
    EXPECT_TRUE(frame->ParentWindow().SameObject(m_main));
    // Passing null takes the parent away again.
    frame->SetParentWindow(nullptr);
    EXPECT_FALSE(frame->ParentWindow());
    frame->Properties()->SetItem("Name", "frame");
    EXPECT_FALSE(m_main->Properties()->Exists("Name"));
    EXPECT_TRUE(frame->Settings().SameObject(m_main->Settings()));
    EXPECT_EQ(frame->ResolvePath("dialog.axs"), (m_folder.Path() / "dialog.axs").string());
    // Each of these leaves the folder or names nothing in it. The last one goes down into sub
    // first and then up twice, so looking at the start of the path would not be enough.
    for (const char* outside : {"../dialog.axs", "/etc/passwd", "", "sub/../../x"})
        EXPECT_EQ(::test::ErrorOf([&] { frame->ResolvePath(outside); }).Number(), com::err::InvalidArgument) << outside;
}

TEST_F(HostWindowTest, modal_dialog_initialises_the_control_shows_it_and_writes_the_clicked_answers) {
    auto frame = FrameFor("OutsideTest.ProbeControl");
    // The store's width wins over the 6000 in the definition; no height is given, so the
    // definition's 4000 holds.
    frame->Properties()->SetItem("MODAL_DIALOG_WIDTH", int32_t{9000});
    // One flag for each button in the order of the definition: OK not clicked, Cancel clicked.
    m_driver.QueueFramedDialog(std::vector<bool>{false, true});
    frame->ShowModal();
    EXPECT_EQ(Probes().calls, (std::vector<std::string>{"Init", "UnInit"}));
    ASSERT_EQ(Probes().initArgs.size(), 6u);
    EXPECT_TRUE(Probes().initArgs[0].ToObject().SameObject(m_main)) << "the session from the store";
    EXPECT_TRUE(Probes().initArgs[1].IsEmpty()) << "no server was written";
    EXPECT_TRUE(Probes().initArgs[4].ToObject().SameObject(m_main)) << "the window's parent is the main window";
    EXPECT_TRUE(Probes().initArgs[5].ToBool());
    ASSERT_EQ(m_driver.FramedDialogs().size(), 1u);
    const auto& shown = m_driver.FramedDialogs()[0];
    EXPECT_EQ(shown.title, "Pick a gallery");
    EXPECT_EQ(shown.width, 9000);
    EXPECT_EQ(shown.height, 4000) << "the definition's height when the store gives none";
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"OK", "Cancel"}));
    // A button that was not clicked gets no entry at all, not a false one, so callers have to ask
    // Exists first. Button 3 is not in the definition.
    EXPECT_FALSE(frame->Properties()->Exists("MODAL_DIALOG_BUTTON1_CLICKED"));
    EXPECT_TRUE(frame->Properties()->Item("MODAL_DIALOG_BUTTON2_CLICKED").ToBool());
    EXPECT_FALSE(frame->Properties()->Exists("MODAL_DIALOG_BUTTON3_CLICKED"));
}

TEST_F(HostWindowTest, a_dialog_opens_where_the_person_left_it_in_an_earlier_run) {
    // The place is kept in the settings under the dialog's title, so two dialogs with the same
    // title would share it.
    const std::string name = "Pick a gallery.Placement";
    const struct {
        std::optional<std::string> stored;
        std::optional<controls::WindowPlace> offered;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"1500,-300,9000,6000", controls::WindowPlace{1500, -300, 9000, 6000}},
        {"1500,-300,9000", std::nullopt},  // cut short: the dialog opens over its owner
    };
    for (const auto& run : cases) {
        // The first case stores nothing, and as the settings are still new, no place is offered.
        // The later cases overwrite what the run before them left.
        if (run.stored) m_main->Settings()->SetItem(name, *run.stored);
        auto frame = FrameFor("OutsideTest.ProbeControl");
        // The driver reports the closing place through closedAt before it returns the clicks, as a
        // window would on being closed.
        m_driver.QueueFramedDialog([](const controls::FramedDialogRequest& request) {
            request.closedAt({3000, 2400, 9015, 6015});  // where the person moved it
            return std::vector<bool>{true, false};
        });
        frame->ShowModal();
        // Requests add up over the loop, so the one from this run is the last.
        EXPECT_EQ(m_driver.FramedDialogs().back().place, run.offered) << run.stored.value_or("none");
        EXPECT_EQ(m_main->Settings()->Item(name).ToString(), "3000,2400,9015,6015");
        EXPECT_TRUE(frame->Properties()->Item("MODAL_DIALOG_BUTTON1_CLICKED").ToBool());
    }
}

TEST_F(HostWindowTest, modeless_dialog_keeps_its_control_until_the_window_goes) {
    {
        auto frame = FrameFor("OutsideTest.ProbeControl");
        m_driver.QueueFramedDialog(std::vector<bool>{true, false});
        // Show returns after the answers are in the store, but the control stays alive with the
        // window, hence no UnInit yet.
        frame->Show();
        EXPECT_EQ(Probes().calls, (std::vector<std::string>{"Init"}));
        EXPECT_TRUE(frame->Properties()->Item("MODAL_DIALOG_BUTTON1_CLICKED").ToBool());
    }
    // Dropping the last reference to the frame at the end of the block is what releases the
    // control.
    EXPECT_EQ(Probes().calls, (std::vector<std::string>{"Init", "UnInit"}));
}

TEST_F(HostWindowTest, failures_of_the_dialog_reach_the_caller_and_leave_no_control_behind) {
    auto frame = FrameFor("OutsideTest.NoSuchControl");
    // Loading went through with the unknown ProgID; the failure comes when the dialog is shown and
    // the control has to be created.
    EXPECT_EQ(::test::ErrorOf([&] { frame->ShowModal(); }).Number(), com::err::CannotCreateObject);
    auto unloaded = m_main->NewWindow();
    // No definition was loaded into this window, so there is nothing to show.
    EXPECT_EQ(::test::ErrorOf([&] { unloaded->ShowModal(); }).Number(), DialogDefinitionError);
    EXPECT_EQ(::test::ErrorOf([&] { unloaded->Load(m_main->ResolvePath("missing.axs")); }).Number(), DialogDefinitionError);
    controls::UninstallUserDriver();
    auto undriven = FrameFor("OutsideTest.ProbeControl");
    EXPECT_EQ(::test::ErrorOf([&] { undriven->ShowModal(); }).Number(), controls::NoUserDriver);
    // The one pair comes from the last dialog. Its control was started before the missing driver
    // was noticed and had to be released on the way out; the failures before it started none.
    EXPECT_EQ(Probes().calls, (std::vector<std::string>{"Init", "UnInit"}));
    EXPECT_FALSE(undriven->Properties()->Exists("MODAL_DIALOG_BUTTON1_CLICKED"));
}

TEST(DialogDefinition, the_sample_definition_loads) {
    // The folder comes from a macro set by the build, so the test does not depend on the working
    // directory.
    const auto definition = DialogDefinition::Load(fs::path(OUTSIDE_SAMPLES_DIR) / "dialog.axs");
    ASSERT_EQ(definition.buttons.size(), 3u);
    EXPECT_EQ(definition.buttons[1].caption, "Cancel");
    EXPECT_EQ(definition.buttons[1].answer, 2);
}

TEST(DialogDefinition, a_faulty_definition_names_the_place_and_the_fault) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"dialog": {"buttons": [{"caption": "A", "answer": 1}, {"caption": "B", "answer": 1}]}})",
         "d.axs: at /dialog/buttons/1/answer: the answer 1 is used twice"},
        {R"({"dialog": {"buttons": [{"caption": "A", "answer": 4}]}})", "d.axs: at /dialog/buttons/0/answer: the answer must be 1, 2 or 3"},
        {R"({"dialog": {"buttons": [{"answer": 1}]}})", "d.axs: at /dialog/buttons/0: the member \"caption\" is missing"},
        {R"({"dialog": {"width": "wide"}})", "d.axs: at /dialog/width: expected a whole number, found string"},
        {R"({"dialog": {"buttons": [)", "d.axs: at line 1, column 25: syntax error"},
        {R"({"dialog": {"buttons": [{"caption": "1", "answer": 1}, {"caption": "2", "answer": 2},
            {"caption": "3", "answer": 3}, {"caption": "4", "answer": 3}]}})", "d.axs: at /dialog/buttons: a dialog has at most three buttons"},
        {R"({"dialog": {"width": 4294967295}})", "d.axs: at /dialog/width: the number 4294967295 is out of the 32-bit range"},
        {std::string("{\"dialog\": {}}\n\0{", 17), "d.axs: at line 2, column 1: a NUL byte is not allowed in the file"},
        {"{\"dialog\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "d.axs: at line 1, column 75: objects and arrays nest deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        const com::Error error = ::test::ErrorOf([&] { DialogDefinition::Parse(c.text, "d.axs"); });
        EXPECT_EQ(error.Number(), DialogDefinitionError);
        // rfind with position 0 matches at the beginning alone, so the description has to start
        // with the message and may go on after it.
        EXPECT_EQ(error.Description().rfind(c.message, 0), 0u) << error.Description();
    }
}

TEST(Readers, a_pipe_or_a_device_fails_at_once_as_dialog_definition_and_as_settings_file) {
    ::test::TempFolder folder;
    const auto fifo = folder.Path() / "pipe";
    // Opening a pipe for reading waits until somebody writes, and /dev/zero has no end, so either
    // would hang a reader that did not check the kind of file first.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {fifo, fs::path("/dev/zero")}) {
        const com::Error dialog = ::test::ErrorOf([&] { DialogDefinition::Load(file); });
        EXPECT_EQ(dialog.Number(), DialogDefinitionError);
        EXPECT_EQ(dialog.Description(), file.string() + ": this is not a regular file");
        const com::Error settings = ::test::ErrorOf([&] { SettingsFile::Open(file); });
        EXPECT_EQ(settings.Number(), SettingsFileError);
        // The store puts its own sentence in front of the reason, while the dialog reader above
        // gives the reason alone.
        EXPECT_EQ(settings.Description(), "The settings store cannot be used: " + file.string() + ": this is not a regular file");
    }
}

}  // namespace
}  // namespace outside
