/*
 * Drives the HTML editor selection dialog through a scripted user driver and checks what it shows,
 * when OK is enabled and which path the caller gets back. Each dialog test queues an action before
 * the call to ConfigureHTMLEditor; the driver runs it on the open form, where it finds controls by
 * name, clicks, types and reads them. Real files in a temporary folder decide which paths count as
 * an existing file. The tests at the end leave the shared fixture: one runs with no driver
 * installed, the other drops the host's reference to the control during the call.
 */
#include "Markupdesk/ConfigHTMLEditorUI.h"

#include "com/Registry.h"
#include "controls/CommandButton.h"
#include "controls/ElasticFrame.h"
#include "controls/Form.h"
#include "controls/Frame.h"
#include "controls/Label.h"
#include "controls/Locale.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/TextBox.h"

#include "support/LetGoSweep.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Markupdesk::ConfigHTMLEditorUI;

namespace {
constexpr char kNoEditor[] = "No HTML Editor Configured";
constexpr char kWarning[] = "You must enter the path to an existing file. Please enter a valid path.";

// The control named name anywhere under root.
template <class T>
com::Ptr<T> Find(const std::vector<com::Ptr<controls::Control>>& controls, std::string_view name) {
    // Searches depth first, testing a control before its children. The first control with the name
    // ends the search with whatever the query for T yields, so the names must be unique in the
    // form.
    for (const auto& control : controls) {
        if (control->Name() == name) return com::Query<T>(control);
        if (auto inner = Find<T>(control->Children(), name)) return inner;
    }
    // An unknown name gives an empty pointer. The callers below dereference the result at once, so
    // a name used in a test must exist in the dialog.
    return {};
}

// What the person saw when the dialog opened.
struct Seen {
    std::string currentPath;
    std::string newPath;
    bool okEnabled = false;
};

class EditorDialogTest : public testing::Test {
protected:
    // Both files are created without execute permission, so an enabled OK in these tests shows
    // that being executable is not required.
    EditorDialogTest() {
        fs::create_directories(m_folder / "tools");
        std::ofstream(m_folder / "tools" / "editor") << "#!/bin/sh\n";
        std::ofstream(m_folder / "tools" / "other.sh") << "#!/bin/sh\n";
    }
    ~EditorDialogTest() override { fs::remove_all(m_folder); }

    std::string Editor() const { return (m_folder / "tools" / "editor").string(); }
    std::string Other() const { return (m_folder / "tools" / "other.sh").string(); }

    static com::Ptr<controls::TextBox> NewPath(controls::Form& form) {
        return Find<controls::TextBox>(form.Children(), "txtNewPath");
    }
    static com::Ptr<controls::CommandButton> Button(controls::Form& form, std::string_view name) {
        return Find<controls::CommandButton>(form.Children(), name);
    }
    // Copies the state out of the controls. Call it from within a modal action, while the form is
    // up; the copy can then be checked after the dialog has closed.
    static Seen Look(controls::Form& form) {
        return {Find<controls::Label>(form.Children(), "lblCurrPath")->Caption(), NewPath(form)->Text(),
                Button(form, "btnOk")->Enabled()};
    }

    // Runs one ConfigureHTMLEditor call with the person's actions; returns the new editor.
    std::string Configure(const std::string& current, controls::ScriptedUserDriver::ModalAction action) {
        // The action has to be queued first, because the call below is modal and returns only once
        // the person's part is over.
        m_driver.QueueModal(std::move(action));
        // Starting from a value the dialog would not produce tells an output set to empty from one
        // that was not written at all. A cancelled call is expected to give "", not "unchanged".
        std::string newEditor = "unchanged";
        std::string newName = "unchanged";
        m_control->ConfigureHTMLEditor(current, "Editor Name", newEditor, newName);
        EXPECT_EQ(newName, "") << "the editor name is always returned empty";
        return newEditor;
    }

    // The process id keeps test processes that run at the same time out of each other's folder,
    // which the destructor removes whole.
    const fs::path m_folder = fs::temp_directory_path() / ("markupdesk-dialog-" + std::to_string(::getpid()));
    com::Ptr<ConfigHTMLEditorUI> m_control = com::Make<ConfigHTMLEditorUI>();
    controls::ScriptedUserDriver m_driver;
    // Declared after the driver so that it is destroyed first: the driver must outlive its
    // installation.
    controls::ScopedUserDriver m_installed{m_driver};
};

// Serves both as a complete modal action and as the last step called from within a longer one.
const auto kClickOk = [](controls::Form& form) { Find<controls::CommandButton>(form.Children(), "btnOk")->UserClick(); };
const auto kClickCancel = [](controls::Form& form) {
    Find<controls::CommandButton>(form.Children(), "btnCancel")->UserClick();
};
}  // namespace

TEST_F(EditorDialogTest, ok_is_enabled_exactly_for_readable_files) {
    struct Case {
        std::string current;
        std::string shownCurrent;
        bool okEnabled;
    };
    const std::string folder = (m_folder / "tools").string();
    // A single trailing slash or backslash after a file's name is tolerated, although the file
    // system itself would not open "editor/" as a file. A folder stays refused with or without the
    // slash. An empty path shows the placeholder text in the label, while the box for the new path
    // stays empty.
    const Case cases[] = {
        {Editor(), Editor(), true},
        {Editor() + "/", Editor() + "/", true},
        {Editor() + "\\", Editor() + "\\", true},
        {folder, folder, false},
        {folder + "/", folder + "/", false},
        {Editor() + ".missing", Editor() + ".missing", false},
        {"", kNoEditor, false},
    };
    for (const Case& c : cases) {
        Seen seen;
        // The action fills seen by reference while the dialog is up; the expectations run after
        // Configure has returned.
        const std::string result = Configure(c.current, [&](controls::Form& form) {
            seen = Look(form);
            kClickCancel(form);
        });
        EXPECT_EQ(seen.currentPath, c.shownCurrent) << c.current;
        EXPECT_EQ(seen.newPath, c.current);
        EXPECT_EQ(seen.okEnabled, c.okEnabled) << c.current;
        EXPECT_EQ(result, "") << "cancelled";
    }
}

TEST_F(EditorDialogTest, ok_at_once_returns_the_current_path_and_a_second_call_can_cancel) {
    // Both calls go to the same control. The second must return "" on Cancel, which shows that the
    // path accepted by the first call is not carried over.
    EXPECT_EQ(Configure(Editor(), kClickOk), Editor());
    Seen second;
    EXPECT_EQ(Configure(Editor(), [&](controls::Form& form) {
                  second = Look(form);
                  kClickCancel(form);
              }),
              "");
    EXPECT_TRUE(second.okEnabled) << "the same path opens the second dialog with OK enabled";
    // The driver lists one caption per dialog shown, so two equal entries prove that the second
    // call really opened a dialog again.
    EXPECT_EQ(m_driver.ModalForms(), (std::vector<std::string>{"Select HTML Editor", "Select HTML Editor"}));
}

TEST_F(EditorDialogTest, typing_reruns_the_file_test_on_every_change) {
    const std::string typed = Other();
    std::vector<bool> okAfterEachLetter;
    const std::string result = Configure("", [&](controls::Form& form) {
        for (char letter : typed) {
            // One letter per call makes each letter its own change, so OK can be sampled after
            // each of them.
            NewPath(form)->UserType(std::string(1, letter));
            okAfterEachLetter.push_back(Button(form, "btnOk")->Enabled());
        }
        kClickOk(form);
    });
    // Each shorter prefix of the path is either missing or a folder: ".../tools" is a folder and
    // ".../tools/other.s" does not exist. Only the last letter completes a file, so just the last
    // entry is true.
    std::vector<bool> expected(typed.size(), false);
    expected.back() = true;
    EXPECT_EQ(okAfterEachLetter, expected);
    EXPECT_EQ(result, typed);
}

TEST_F(EditorDialogTest, ok_on_a_path_that_is_no_file_warns_and_keeps_the_dialog_open) {
    // One answer for each of the two refused clicks. They are queued before Configure, since the
    // boxes come up while the dialog is running.
    m_driver.QueueMessageBox(controls::mb::Ok);
    m_driver.QueueMessageBox(controls::mb::Ok);
    bool openAfterWarning = false;
    const std::string result = Configure("", [&](controls::Form& form) {
        Button(form, "btnOk")->DoClick();  // a click that arrives although OK is disabled
        // The first click met an empty path, this one meets an existing folder. Both must lead to
        // the same warning.
        NewPath(form)->SetText((m_folder / "tools").string());
        Button(form, "btnOk")->DoClick();
        // Has to be read before the Cancel click, which closes the form.
        openAfterWarning = form.Visible();
        kClickCancel(form);
    });
    EXPECT_EQ(result, "");
    EXPECT_TRUE(openAfterWarning);
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    for (const controls::MessageBoxRequest& box : m_driver.MessageBoxes()) {
        EXPECT_EQ(box.text, kWarning);
        EXPECT_EQ(box.style, controls::mb::OkOnly | controls::mb::Exclamation);
        EXPECT_EQ(box.title, "OXHtmlEditorManagerUI");
    }
}

TEST_F(EditorDialogTest, browse_starts_at_the_current_editor_and_takes_the_chosen_file) {
    m_driver.QueueFile(Other());
    Seen afterBrowse;
    const std::string result = Configure(Editor(), [&](controls::Form& form) {
        Button(form, "btnBrowse")->UserClick();
        afterBrowse = Look(form);
        kClickOk(form);
    });
    ASSERT_EQ(m_driver.FileDialogs().size(), 1u);
    const controls::FileDialogRequest& request = m_driver.FileDialogs()[0];
    EXPECT_EQ(request.kind, controls::FileDialogKind::Open);
    EXPECT_EQ(request.title, "Configure HTML Editor");
    EXPECT_EQ(request.defaultExt, ".exe");
    EXPECT_EQ(request.filter, "Programs (*.exe;*.com, *.bat)|*.exe;*.com;*.bat|All Files (*.*)|*.*");
    // The dialog gets the full path of the current editor as file name and its folder, with the
    // closing slash, as start folder: for ".../tools/editor" that is ".../tools/".
    EXPECT_EQ(request.fileName, Editor());
    EXPECT_EQ(request.initDir, (m_folder / "tools").string() + "/");
    // The chosen file replaces the text of the box and passes the file test at once, so OK can
    // return it without further typing.
    EXPECT_EQ(afterBrowse.newPath, Other());
    EXPECT_TRUE(afterBrowse.okEnabled);
    EXPECT_EQ(result, Other());
}

TEST_F(EditorDialogTest, a_cancelled_or_failing_browse_changes_nothing) {
    // The answers are used in order, so the first Browse is cancelled and the second one fails.
    m_driver.QueueFileCancel();  // the second Browse finds no answer queued: the file dialog fails
    std::vector<Seen> seen;
    const std::string result = Configure(Editor(), [&](controls::Form& form) {
        Button(form, "btnBrowse")->UserClick();
        seen.push_back(Look(form));
        Button(form, "btnBrowse")->UserClick();
        seen.push_back(Look(form));
        kClickOk(form);
    });
    // The request is recorded even when no answer is there for it, so the failing Browse counts
    // too.
    EXPECT_EQ(m_driver.FileDialogs().size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.newPath, Editor());
        EXPECT_TRUE(s.okEnabled);
    }
    EXPECT_EQ(result, Editor());
}

TEST_F(EditorDialogTest, closing_the_window_cancels_and_the_dialog_opens_again) {
    // Closing by the window counts as Cancel and returns "", although OK was enabled for this
    // path.
    EXPECT_EQ(Configure(Editor(), [](controls::Form& form) { form.UserClose(); }), "");
    EXPECT_EQ(Configure(Editor(), kClickOk), Editor());
}

TEST_F(EditorDialogTest, host_calls_it_late_bound_and_gets_the_path_back_by_reference) {
    com::Ptr<com::Unknown> control = com::Registry::Instance().CreateObject("Markupdesk.ConfigHTMLEditorUI");
    m_driver.QueueModal(kClickOk);
    // The arguments are current path, current name, new path and new name. They sit in a named
    // vector because the call writes its results back into it; "something" must be overwritten
    // with an empty string.
    std::vector<com::Variant> args{Editor(), "", "", "something"};
    com::Invoke(control, "ConfigureHTMLEditor", com::CallKind::Method, args);
    EXPECT_EQ(args[2].ToString(), Editor());
    EXPECT_EQ(args[3].ToString(), "");
}

TEST_F(EditorDialogTest, the_dialog_shows_its_texts) {
    // The form can be examined only while the dialog is up, so the expectations run inside the
    // action, which then closes the window to end the call.
    Configure(Editor(), [](controls::Form& form) {
        EXPECT_EQ(form.Caption(), "Select HTML Editor");
        EXPECT_EQ(form.Border(), controls::BorderStyle::FixedDialog);
        EXPECT_FALSE(form.MinButton() || form.MaxButton() || form.ShowInTaskbar());
        EXPECT_EQ(form.Width(), 6135);
        EXPECT_EQ(form.Height(), 4050);
        const auto& all = form.Children();
        const std::pair<const char*, const char*> labels[] = {
            {"lblInstructionsInfo", "Choose an HTML editor for use when editing Calvenne Quorvane templates."},
            {"lblCurrPathInfo", "Path:"},
            {"lblNewPathInfo", "Path:"},
        };
        for (const auto& [name, text] : labels) EXPECT_EQ(Find<controls::Label>(all, name)->Caption(), text);
        EXPECT_EQ(Find<controls::Frame>(all, "frameCurrent")->Caption(), "Current HTML Editor:");
        EXPECT_EQ(Find<controls::Frame>(all, "frameNew")->Caption(), "New HTML Editor:");
        const std::pair<const char*, const char*> buttons[] = {
            {"btnBrowse", "Browse..."}, {"btnOk", "OK"}, {"btnCancel", "Cancel"}};
        for (const auto& [name, text] : buttons) {
            const auto button = Find<controls::CommandButton>(all, name);
            EXPECT_EQ(button->Caption(), text);
            EXPECT_FALSE(button->Default() || button->Cancel()) << name << ": Enter and Esc do nothing";
        }
        EXPECT_TRUE(Find<controls::Frame>(all, "frameNew")->Font()->Bold());
        form.UserClose();
    });
}

TEST_F(EditorDialogTest, the_path_label_and_box_take_the_font_of_the_users_language) {
    controls::Locale::SetOverride(1041);
    // The fixture made its control before the override was set, so a new one is made under it.
    m_control = com::Make<ConfigHTMLEditorUI>();
    std::vector<float> sizes;
    Configure("", [&](controls::Form& form) {
        sizes = {Find<controls::Label>(form.Children(), "lblCurrPath")->Font()->Size(), NewPath(form)->Font()->Size(),
                 Find<controls::Label>(form.Children(), "lblCurrPathInfo")->Font()->Size()};
        EXPECT_EQ(NewPath(form)->Font()->Charset(), 128);
        form.UserClose();
    });
    // The override is static and would reach later tests, so it is taken back before the sizes are
    // compared.
    controls::Locale::SetOverride(std::nullopt);
    EXPECT_EQ(sizes, (std::vector<float>{9, 9, 8.25f})) << "size 8 given, one more for Japanese; other labels keep theirs";
}

// A plain test without the fixture, because the fixture would install a driver. The error must
// reach the caller as an exception with its number intact.
TEST(EditorDialog, without_a_user_driver_the_failure_goes_to_the_caller) {
    const auto control = com::Make<ConfigHTMLEditorUI>();
    std::string newEditor, newName;
    try {
        control->ConfigureHTMLEditor("", "", newEditor, newName);
        FAIL() << "no driver, yet the dialog was shown";
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Number(), controls::NoUserDriver);
    }
}

namespace {

// The editor selection with its dialog up; the host lets go of the control while it is.
struct EditorWorld {
    test::TempFolder folder;
    controls::ScriptedUserDriver driver;
    // The order of the members matters: the folder exists before the constructor writes into it,
    // and the driver outlives its installation.
    controls::ScopedUserDriver installed{driver};
    com::Ptr<ConfigHTMLEditorUI> control = com::Make<ConfigHTMLEditorUI>();
    ConfigHTMLEditorUI* const raw = control.Get();  // how the host calls: its reference may go meanwhile
    std::function<void()> hook;

    EditorWorld() { std::ofstream(Editor()) << "#!/bin/sh\n"; }
    std::string Editor() const { return (folder.Path() / "editor").string(); }
    void OnEachCall(std::function<void()> h) { hook = std::move(h); }
    void LetGo(test::LetGo) { control.Reset(); }  // the control has no UnInit or Clear
    std::size_t ErrorsShown() const { return driver.ErrorDialogs().size(); }
    // The hook, if one is set, runs with the dialog already up and before the person acts. The
    // control may thus lose the host's reference in the middle of its own call, yet must still
    // return the path. The person's action is captured by value because the driver keeps the
    // queued function.
    void Configure(const std::function<void(controls::Form&)>& person) {
        driver.QueueModal([this, person](controls::Form& form) {
            if (hook) hook();
            person(form);
        });
        std::string newEditor;
        std::string newName;
        raw->ConfigureHTMLEditor(Editor(), "Editor Name", newEditor, newName);
        EXPECT_EQ(newEditor, Editor());
    }
};

TEST(EditorSelectionLettingGo, the_dialog_survives_its_host_letting_go_while_it_is_up) {
    // The step needs no expectation of its own, since Configure checks the returned path each time
    // it runs.
    test::SweepLettingGo<EditorWorld>([](EditorWorld& w) { w.Configure(kClickOk); }, test::LetGo::Release);
}

}  // namespace
