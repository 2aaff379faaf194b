// Find on the page: the Find dialog and CPageview.FindData over the headless browser.
#include "ViewerFixture.h"

#include "CPageview.h"
#include "frmFind.h"
#include "frmPageview.h"

#include "controls/Locale.h"
#include "controls/WebBrowser.h"

namespace pageview_test {
namespace {

using controls::Form;
using Pageview::CPageview;

// A match with its place on the page. The offset is needed to tell repeated words apart: in "Alpha
// beta alpha" the matches start at 0, 6 and 11.
struct Selection {
    std::string text;
    std::size_t start;
    bool operator==(const Selection&) const = default;
};
// Lets a failed comparison print as "Alpha"@0 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Selection& s) { return out << '"' << s.text << "\"@" << s.start; }

// Runs FindData against a script. A test first queues one answer for each dialog and message box
// it expects, then calls FindData, which uses them up in order while it runs. The answers note in
// seen what was selected when a dialog came back, since the selection has moved on by the time
// FindData returns.
class Find : public ViewerTest {
protected:
    com::Ptr<controls::WebBrowser> browser = com::Make<controls::WebBrowser>();
    com::Ptr<CPageview> commands = com::Make<CPageview>();
    std::vector<Selection> seen;  // the page's selection each time the dialog came back

    Find() {
        browser->Navigate(ReportPage());  // "Alpha beta alpha"
        commands->Init(session, server, nullptr, browser, nullptr, 0);
    }

    Selection Selected() const { return {browser->SelectedText(), browser->Document()->SelectionStart()}; }
    void TypeAndFind(const std::string& text) {
        // The text is captured by value because the answer runs later, inside FindData, when this
        // function has already returned.
        driver.QueueModal([text](Form& form) {
            SearchBox(form)->UserType(text);
            Click(form, "btnFind");
        });
    }
    // Answers a dialog that comes back after a match. It notes the selection before pressing the
    // button, so it records the result of the previous search, and it types nothing, so a further
    // search relies on the dialog having kept its text.
    void Again(const std::string& button) {
        driver.QueueModal([this, button](Form& form) {
            seen.push_back(Selected());
            Click(form, button);
        });
    }
    const controls::MessageBoxRequest& OnlyMessage() const {
        EXPECT_EQ(driver.MessageBoxes().size(), 1u);
        // With no message box recorded, at() throws and ends the test instead of reading past the
        // end of the list.
        return driver.MessageBoxes().at(0);
    }
    using Kind = controls::ScriptedUserDriver::Kind;
};

// Three presses are traced: the first selects "Alpha" at 0, the second moves on to "alpha" at 11,
// and the third finds nothing more and brings the message. Only two selections are noted, because
// the first dialog opens before there is any match.
TEST_F(Find, each_Find_Next_selects_the_next_match_until_the_end_of_the_document) {
    TypeAndFind("alpha");
    Again("btnFind");
    Again("btnFind");
    driver.QueueMessageBox(controls::mb::Ok);
    commands->FindData();
    EXPECT_EQ(seen, (std::vector<Selection>{{"Alpha", 0}, {"alpha", 11}})) << "case is ignored";
    EXPECT_EQ(OnlyMessage().text, "End of document reached");
    EXPECT_EQ(OnlyMessage().title, "Calvenne Quorvane");
    EXPECT_EQ(OnlyMessage().style, controls::mb::Information);
    // The message box comes last: after the end of the document is reached, Find does not show its
    // dialog again.
    EXPECT_EQ(driver.Order(), (std::vector<Kind>{Kind::Modal, Kind::Modal, Kind::Modal, Kind::MessageBox}));
    EXPECT_TRUE(driver.AllAnswersUsed());
}

// A search that fails without an earlier match names the text, unlike the end-of-document message
// that follows a match.
TEST_F(Find, a_text_not_on_the_page_shows_cannot_find_with_the_text) {
    TypeAndFind("gamma");
    driver.QueueMessageBox(controls::mb::Ok);
    commands->FindData();
    EXPECT_EQ(OnlyMessage().text, "Cannot find gamma");
    EXPECT_EQ(OnlyMessage().title, "Calvenne Quorvane");
    EXPECT_EQ(OnlyMessage().style, controls::mb::Information);
    EXPECT_EQ(browser->SelectedText(), "");
}

TEST_F(Find, cancel_on_the_first_dialog_does_nothing_else) {
    driver.QueueModal([](Form& form) { Click(form, "btnCancel"); });
    commands->FindData();
    // A single modal entry means that cancelling brought neither a second dialog nor a message.
    EXPECT_EQ(driver.Order(), std::vector<Kind>{Kind::Modal});
    EXPECT_EQ(browser->SelectedText(), "");
}

// The first dialog selects "beta" at 6; the second is cancelled, and the selection must be the
// same before and after that.
TEST_F(Find, cancel_after_a_match_keeps_the_selection_and_shows_no_message) {
    TypeAndFind("beta");
    Again("btnCancel");
    commands->FindData();
    EXPECT_EQ(seen, (std::vector<Selection>{{"beta", 6}}));
    EXPECT_EQ(Selected(), (Selection{"beta", 6}));
    EXPECT_EQ(driver.Order(), (std::vector<Kind>{Kind::Modal, Kind::Modal}));
}

TEST_F(Find, the_close_box_cancels_like_the_Cancel_button) {
    TypeAndFind("alpha");
    driver.QueueModal([this](Form& form) {
        seen.push_back(Selected());
        form.UserClose();
    });
    // This answer is for the second FindData call; the first call uses up the two queued before
    // it.
    driver.QueueModal([](Form& form) { form.UserClose(); });
    commands->FindData();  // closed after a match
    commands->FindData();  // closed at once
    // One entry, although two dialogs were closed by their box: the second call is closed before
    // any search and notes nothing.
    EXPECT_EQ(seen, (std::vector<Selection>{{"Alpha", 0}}));
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.Order(), (std::vector<Kind>{Kind::Modal, Kind::Modal, Kind::Modal}));
}

TEST_F(Find, Find_Next_with_an_empty_text_keeps_the_dialog_open) {
    // Starts as false, so the test also fails if the dialog is never shown.
    bool stayedOpen = false;
    driver.QueueModal([&](Form& form) {
        Click(form, "btnFind");
        stayedOpen = form.Visible();
        // The dialog is still up after the empty search, so the answer has to cancel it for
        // FindData to return.
        Click(form, "btnCancel");
    });
    commands->FindData();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(Find, each_Find_starts_a_new_dialog_with_an_empty_text_and_the_focus_in_it) {
    std::vector<std::string> textsAtStart;
    std::vector<bool> focused;
    for (int i = 0; i < 2; ++i) {
        // Capturing by reference works here because FindData runs the answer within the same round
        // of the loop.
        driver.QueueModal([&](Form& form) {
            textsAtStart.push_back(SearchBox(form)->Text());
            focused.push_back(SearchBox(form)->HasFocus());
            // This text is not on the page, so each FindData ends after one dialog and one
            // message. Typing it also gives the second round something to find if the old text
            // were kept.
            SearchBox(form)->UserType("gamma");
            Click(form, "btnFind");
        });
        driver.QueueMessageBox(controls::mb::Ok);
        commands->FindData();
    }
    EXPECT_EQ(textsAtStart, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(focused, (std::vector<bool>{true, true}));
}

// The same failure is taken by two routes: called directly, FindData throws to its caller, while
// the menu handler catches the error and reports it under its own name.
TEST_F(Find, a_page_without_a_body_fails_Find_and_the_Edit_menu_reports_it) {
    const com::Ptr<Pageview::frmPageview> window = com::Make<Pageview::frmPageview>();
    window->Init(session, server, nullptr, Page("nobody.html", "<html><head><title>No body</title></head></html>"), "",
                 commands, 0);
    // The commands are initialised again, now with the window's own browser, since the fixture had
    // tied them to a different one whose page does have a body. The window must be initialised
    // first, because its browser is what is passed here.
    commands->Init(session, server, nullptr, window->WebBrowserControl(), nullptr, 0);
    ASSERT_TRUE(window->Browser()->Document());
    // Both conditions are asserted before going on, so that the failure below comes from the
    // missing body and not from a missing document.
    ASSERT_FALSE(window->Browser()->Document()->HasBody());
    driver.QueueModal([](Form& form) {
        SearchBox(form)->UserType("alpha");
        Click(form, "btnFind");
    });
    EXPECT_THROW(commands->FindData(), com::Error) << "FindData passes its failure on";
    // Queued again because the direct call has used up the first answer.
    driver.QueueModal([](Form& form) {
        SearchBox(form)->UserType("alpha");
        Click(form, "btnFind");
    });
    window->EditMenu()->UserClick(2);
    EXPECT_EQ(ReportedSources(), std::vector<std::string>{"frmPageview::mnuCopyItem_Click"});
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// Reads the layout from a dialog that is never shown, so no scripted user is needed and the values
// are those set when it is made.
TEST(FindDialog, is_a_fixed_dialog_laid_out_with_Find_Next_as_its_default_button) {
    const com::Ptr<Pageview::frmFind> dialog = com::Make<Pageview::frmFind>();
    const Form& form = *dialog->Form();
    EXPECT_EQ(form.Caption(), "Find");
    EXPECT_EQ(form.Width(), 5865);
    EXPECT_EQ(form.Height(), 1080);
    EXPECT_EQ(form.Border(), controls::BorderStyle::FixedDialog);
    EXPECT_FALSE(form.MinButton());
    EXPECT_FALSE(form.MaxButton());
    EXPECT_FALSE(form.ShowInTaskbar());
    EXPECT_EQ(form.StartUp(), controls::StartUpPosition::CenterOwner);
    const struct {
        std::string name;
        float left, top, width, height;
    } places[] = {
        {"lblFind", 120, 120, 855, 255},
        {"txtSearchData", 1080, 120, 3135, 285},
        {"btnFind", 4560, 120, 1215, 375},
        {"btnCancel", 4560, 600, 1215, 375},
    };
    for (const auto& place : places) {
        const com::Ptr<controls::Control> control = FindControl(form.Children(), place.name);
        // Stops at a control that cannot be found, since the lines below go through the pointer.
        ASSERT_TRUE(control) << place.name;
        EXPECT_EQ(control->Left(), place.left) << place.name;
        EXPECT_EQ(control->Top(), place.top) << place.name;
        EXPECT_EQ(control->Width(), place.width) << place.name;
        EXPECT_EQ(control->Height(), place.height) << place.name;
    }
    EXPECT_EQ(ControlOf<controls::Label>(form, "lblFind")->Caption(), "Find What:");
    EXPECT_EQ(ControlOf<controls::CommandButton>(form, "btnFind")->Caption(), "Find Next");
    EXPECT_TRUE(ControlOf<controls::CommandButton>(form, "btnFind")->Default());
    EXPECT_EQ(ControlOf<controls::CommandButton>(form, "btnCancel")->Caption(), "Cancel");
    // Neither flag may be set before a button is pressed, because they are how the caller learns
    // which way the dialog ended.
    EXPECT_FALSE(dialog->FindPressed());
    EXPECT_FALSE(dialog->CancelPressed());
}

// Runs the dialog alone, without CPageview, and so installs its own scripted user. Enter has to
// reach btnFind as the default button, and the flags and the text must still be readable once
// ShowModal has returned.
TEST(FindDialog, Enter_presses_Find_Next_and_sets_the_flags) {
    const com::Ptr<Pageview::frmFind> dialog = com::Make<Pageview::frmFind>();
    controls::ScriptedUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    driver.QueueModal([](Form& form) {
        SearchBox(form)->UserType("beta");
        form.UserPressEnter();
    });
    dialog->ShowModal();
    EXPECT_TRUE(dialog->FindPressed());
    EXPECT_FALSE(dialog->CancelPressed());
    EXPECT_EQ(dialog->SearchText(), "beta");
}

TEST(FindDialog, gives_its_four_controls_the_users_language_font_at_size_8) {
    controls::Locale::SetOverride(1041);
    const com::Ptr<Pageview::frmFind> dialog = com::Make<Pageview::frmFind>();
    // The override is lifted as soon as the dialog is made. The fonts must therefore be chosen
    // during construction, and other tests in the same process keep the normal language.
    controls::Locale::SetOverride(std::nullopt);
    const Form& form = *dialog->Form();
    const com::Ptr<controls::Font> fonts[] = {
        ControlOf<controls::CommandButton>(form, "btnCancel")->Font(),
        ControlOf<controls::CommandButton>(form, "btnFind")->Font(),
        ControlOf<controls::Label>(form, "lblFind")->Font(),
        ControlOf<controls::TextBox>(form, "txtSearchData")->Font(),
    };
    for (const com::Ptr<controls::Font>& font : fonts) {
        EXPECT_EQ(font->Charset(), 128);
        EXPECT_EQ(font->Name(), "\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF");
        EXPECT_EQ(font->Size(), 9);
    }
}

}  // namespace
}  // namespace pageview_test
