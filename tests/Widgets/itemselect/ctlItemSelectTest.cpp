// The item-selection control on its own: its face, sizing, the selection step and the text-change
// rule in each mode, RestrictEdit, the dialog options' lifetime and the late-bound face.
#include "ControlFixture.h"

#include "itemselect/CItemSelectDialog.h"

#include "controls/SystemColors.h"
#include "support/RecordingSink.h"

#include "com/Dispatch.h"
#include "com/EventSource.h"
#include "com/Registry.h"

namespace itemselect_test {

namespace {
using namespace Panelkit;

// An alias of the shared fixture that gives these tests their own suite name.
class ItemSelectControl : public ControlFixture {};

// Left, top, width and height. Positions are relative to the containing pane, so the text box
// stands at 60 inside a pane that itself starts at 1170.
std::vector<float> Geometry(const controls::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
}  // namespace

// The panes join without gaps: 1170 + 4425 = 5595 is where the button pane starts, and 5595 + 1215
// = 6810 is the control's width. The text box pane is 120 wider than its box and the button pane
// 15 wider than its button, margins that the row test below relies on again.
TEST_F(ItemSelectControl, new_control_shows_caption_text_box_and_button_in_one_row) {
    EXPECT_EQ(Geometry(*control), (std::vector<float>{0, 0, 6810, 465}));
    EXPECT_EQ(Geometry(*control->elcCaption()), (std::vector<float>{0, 0, 1170, 465}));
    EXPECT_EQ(Geometry(*control->vstextbox()), (std::vector<float>{1170, 0, 4425, 465}));
    EXPECT_EQ(Geometry(*control->txtSelectedItem()), (std::vector<float>{60, 60, 4305, 350}));
    EXPECT_EQ(Geometry(*control->vsbutton()), (std::vector<float>{5595, 0, 1215, 465}));
    EXPECT_EQ(Geometry(*control->btnBrowse()), (std::vector<float>{0, 40, 1200, 345}));
    EXPECT_EQ(control->Caption(), "Enter Caption Here");
    EXPECT_EQ(control->BrowseButtonCaption(), "&Browse...");
    EXPECT_EQ(control->ResizeMode(), 0);
    EXPECT_EQ(control->SelectedItemKey(), "");
    EXPECT_EQ(control->CaptionWidth(), 1170);
    EXPECT_EQ(control->SelectedItemWidth(), 4305);
    EXPECT_EQ(control->BrowseButtonWidth(), 1200);
    EXPECT_EQ(control->BrowseButtonLeft(), 0);
}

// Modes 1, 2 and 3 stand for caption, text box and button, in the order of the elements list, so
// mode - 1 is the index of the element expected in front.
TEST_F(ItemSelectControl, resize_mode_brings_its_element_to_the_front_and_reports_the_change) {
    const std::vector<com::Ptr<controls::Control>> elements{control->elcCaption(), control->txtSelectedItem(),
                                                            control->btnBrowse()};
    for (int32_t mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        control->SetResizeMode(static_cast<eSIZE_MODE>(mode));
        const auto& front = elements[static_cast<std::size_t>(mode - 1)];
        for (const auto& other : elements)
            if (other != front) {
                EXPECT_GT(front->ZIndex(), other->ZIndex());
            }
        EXPECT_EQ(control->ResizeMode(), mode);
    }
    std::vector<int64_t> before;
    for (const auto& element : elements) before.push_back(element->ZIndex());
    // A value outside the three modes is stored and reported like the others but moves no element.
    // That makes the fourth report after the three from the loop.
    control->SetResizeMode(static_cast<eSIZE_MODE>(7));
    EXPECT_EQ(control->ResizeMode(), 7) << "any value is kept";
    for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i]->ZIndex(), before[i]);
    EXPECT_EQ(changes, std::vector<std::string>(4, "ResizeMode"));
}

// Each setter is run through the same checks by way of member pointers. The write must reach the
// element, read back unchanged, and move the resize mode to the pane that was sized.
TEST_F(ItemSelectControl, size_writes_set_their_element_and_leave_resize_mode_at_the_sized_pane) {
    struct Case {
        void (ctlItemSelect::*set)(int32_t);
        int32_t (ctlItemSelect::*get)() const;
        // Reads the element directly, so a getter that merely returned a stored number would not
        // be enough to pass.
        float (controls::Control::*shown)() const;
        com::Ptr<controls::Control> element;
        eSIZE_MODE mode;
        const char* property;
    };
    const Case cases[] = {
        {&ctlItemSelect::SetCaptionWidth, &ctlItemSelect::CaptionWidth, &controls::Control::Width,
         control->elcCaption(), eSIZING_MODE_CAPTION, "CaptionWidth"},
        {&ctlItemSelect::SetSelectedItemWidth, &ctlItemSelect::SelectedItemWidth, &controls::Control::Width,
         control->txtSelectedItem(), eSIZING_MODE_SELECTED_ITEM, "SelectedItemWidth"},
        {&ctlItemSelect::SetBrowseButtonWidth, &ctlItemSelect::BrowseButtonWidth, &controls::Control::Width,
         control->btnBrowse(), eSIZING_MODE_BROWSE, "BrowseButtonWidth"},
        {&ctlItemSelect::SetBrowseButtonLeft, &ctlItemSelect::BrowseButtonLeft, &controls::Control::Left,
         control->btnBrowse(), eSIZING_MODE_BROWSE, "BrowseButtonLeft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Each row expects exactly two reports, so those of the previous row have to go first.
        changes.clear();
        ((*control).*c.set)(777);
        EXPECT_EQ(((*c.element).*c.shown)(), 777.0f);
        EXPECT_EQ(((*control).*c.get)(), 777);
        EXPECT_EQ(control->ResizeMode(), c.mode);
        // The order matters to a container: the mode is reported before the property that was
        // written.
        EXPECT_EQ(changes, (std::vector<std::string>{"ResizeMode", c.property}));
    }
}

// Left and width of the three panes, left to right.
std::vector<float> Row(const ctlItemSelect& c) {
    return {c.elcCaption()->Left(), c.elcCaption()->Width(), c.vstextbox()->Left(), c.vstextbox()->Width(),
            c.vsbutton()->Left(), c.vsbutton()->Width()};
}

// A width write resizes its own pane and moves the panes to its right. Caption 3000 puts the text
// box pane at 3000 and the button pane at 3000 + 4425 = 7425. Text box 5000 makes its pane 5000 +
// 120 = 5120 and moves the button pane to 8120. Button 1500 makes the last pane 1515 and moves
// nothing.
TEST_F(ItemSelectControl, caption_text_box_and_button_stay_in_one_row_after_each_width_write_and_resize) {
    EXPECT_EQ(Row(*control), (std::vector<float>{0, 1170, 1170, 4425, 5595, 1215})) << "the design row";
    control->SetCaptionWidth(3000);
    EXPECT_EQ(Row(*control), (std::vector<float>{0, 3000, 3000, 4425, 7425, 1215}));
    control->SetSelectedItemWidth(5000);
    EXPECT_EQ(Row(*control), (std::vector<float>{0, 3000, 3000, 5120, 8120, 1215}));
    control->SetBrowseButtonWidth(1500);
    EXPECT_EQ(Row(*control), (std::vector<float>{0, 3000, 3000, 5120, 8120, 1515}));
    // The outer container takes the new width, but the panes do not stretch to fill it. The row
    // ends at 8120 + 1515 = 9635 and the rest stays empty.
    control->SetWidth(12000);
    EXPECT_EQ(control->elcMain()->Width(), 12000);
    EXPECT_EQ(Row(*control), (std::vector<float>{0, 3000, 3000, 5120, 8120, 1515})) << "a resize keeps the widths set";
}

// The fractions are set on the elements because the control's own setters take whole numbers. One
// value goes down and the other up, which tells rounding to even apart from both truncation and
// always rounding up.
TEST_F(ItemSelectControl, size_reads_round_halves_to_even) {
    control->elcCaption()->SetWidth(900.5f);
    control->btnBrowse()->SetLeft(901.5f);
    EXPECT_EQ(control->CaptionWidth(), 900);
    EXPECT_EQ(control->BrowseButtonLeft(), 902);
}

// Unlike the size writes, these leave the resize mode alone, so each gives a single report.
TEST_F(ItemSelectControl, caption_and_button_caption_writes_report_their_change) {
    control->SetCaption("Package:");
    control->SetBrowseButtonCaption("&Pick...");
    EXPECT_EQ(control->elcCaption()->Caption(), "Package:");
    EXPECT_EQ(control->btnBrowse()->Caption(), "&Pick...");
    EXPECT_EQ(changes, (std::vector<std::string>{"Caption", "BrowseButtonCaption"}));
}

TEST_F(ItemSelectControl, typing_in_a_file_mode_raises_one_event_per_character_with_the_whole_text) {
    for (const eDIALOG_TYPE mode : {FileOpen, FileSave}) {
        SCOPED_TRACE(mode);
        events.clear();
        control->SettxtSelectedItemText("");
        // Emptying the text is itself a text change: in the second round it replaces "a.q" and
        // raises an event, which must not count as typing.
        events.clear();
        UseMode(mode);
        control->txtSelectedItem()->UserType("a.q");
        EXPECT_EQ(events, (std::vector<std::string>{"a", "a.", "a.q"}));
        EXPECT_EQ(control->SelectedItemKey(), "a.q");
    }
}

// In a file mode the key is also the text shown. Writing the text box raises the event under the
// text-change rule, and the selection step raises it once more. Hosts therefore have to bear the
// same key twice in a row.
TEST_F(ItemSelectControl, setting_the_key_in_a_file_mode_raises_the_event_twice_with_the_key) {
    control->SetSelectedItemKey("/packages/site-export.qop");
    EXPECT_EQ(control->txtSelectedItemText(), "/packages/site-export.qop");
    EXPECT_EQ(events, std::vector<std::string>(2, "/packages/site-export.qop"));
}

// The two events are not batched. Each one goes to the signal and then to the sinks before the
// next begins, so the log alternates.
TEST_F(ItemSelectControl, each_change_reaches_the_signal_and_then_the_late_bound_sinks) {
    std::vector<std::string> heard;
    control->OnSelectedItemKeyChanged.Connect([&](const std::string& key) { heard.push_back("signal:" + key); });
    com::Advise(com::Ptr<com::Unknown>(control), ctlItemSelect::EventsIID, com::Make<::test::RecordingSink>(heard, "sink"));
    control->SetSelectedItemKey("/a.qop");
    EXPECT_EQ(heard, (std::vector<std::string>{"signal:/a.qop", "sink:OnSelectedItemKeyChanged(/a.qop)", "signal:/a.qop",
                                               "sink:OnSelectedItemKeyChanged(/a.qop)"}));
}

// A text written from code counts like typed text: it becomes the key in a file mode. It raises
// one event, not the two that setting the key gives.
TEST_F(ItemSelectControl, writing_the_text_from_code_follows_the_text_change_rule) {
    control->SettxtSelectedItemText("/tmp/a.qop");
    EXPECT_EQ(control->SelectedItemKey(), "/tmp/a.qop");
    EXPECT_EQ(events, std::vector<std::string>{"/tmp/a.qop"});
}

// The mode is chosen and Init called before the key is set, because the name shown has to be asked
// from the server. Hosts get the GUID in the event and from SelectedItemKey; the path is for
// display only. Here the event comes once, since in this mode a changed text raises none.
TEST_F(ItemSelectControl, server_mode_shows_the_fully_qualified_name_and_keeps_the_guid) {
    UseMode(QuorvaneSelect);
    InitControl();
    control->SetSelectedItemKey(guid::LocalNews);
    EXPECT_EQ(control->txtSelectedItemText(), "/Channels/News/Local News");
    EXPECT_EQ(control->SelectedItemKey(), guid::LocalNews);
    EXPECT_EQ(events, std::vector<std::string>{guid::LocalNews});
    EXPECT_EQ(CompactOption(), "False");
}

// After this the text and the key no longer agree, so code that needs the item must read the key
// and not the text.
TEST_F(ItemSelectControl, typing_in_server_mode_changes_the_text_only) {
    UseMode(QuorvaneSelect);
    InitControl();
    control->SetSelectedItemKey(guid::News);
    events.clear();
    control->txtSelectedItem()->UserType("xy");
    EXPECT_EQ(control->txtSelectedItemText(), "/Channels/Newsxy");
    EXPECT_EQ(control->SelectedItemKey(), guid::News);
    EXPECT_TRUE(events.empty());
}

// The key is compared with the one held before anything else happens. Hence the server is not
// asked for the name, and the "!" typed behind it is not overwritten.
TEST_F(ItemSelectControl, selecting_the_key_already_held_raises_nothing_and_keeps_the_text) {
    UseMode(QuorvaneSelect);
    InitControl();
    control->SetSelectedItemKey(guid::News);
    control->txtSelectedItem()->UserType("!");
    events.clear();
    // Clears the calls made by the first selection, so the count below covers only the repeated
    // one.
    site->Calls().Clear();
    control->SetSelectedItemKey(guid::News);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(control->txtSelectedItemText(), "/Channels/News!");
    EXPECT_EQ(site->Calls().Count(outside::Operation::GetNodeByGuid), 0);

    UseMode(FileOpen);
    control->SetSelectedItemKey("/a.qop");
    events.clear();
    control->SetSelectedItemKey("/a.qop");
    EXPECT_TRUE(events.empty()) << "the comparison is exact in every mode";
    control->SetSelectedItemKey("/A.qop");
    // "/A.qop" differs from "/a.qop" only in case and still counts as a new key, with the usual
    // two events of a file mode.
    EXPECT_EQ(events.size(), 2u) << "and case-sensitive";
}

// The name is looked up before the key or text is stored. With the order reversed, a failed lookup
// would leave the control holding a key it cannot show.
TEST_F(ItemSelectControl, a_key_the_server_cannot_name_fails_and_changes_nothing) {
    UseMode(QuorvaneSelect);
    InitControl();
    control->SetSelectedItemKey(guid::News);
    events.clear();
    const com::Error error = ErrorOf([&] { control->SetSelectedItemKey("{00000000-0000-0000-0000-000000000404}"); });
    EXPECT_NE(error.Number(), 0);
    EXPECT_EQ(control->SelectedItemKey(), guid::News);
    EXPECT_EQ(control->txtSelectedItemText(), "/Channels/News");
    EXPECT_TRUE(events.empty());
}

// The error goes to the caller with its number and text and is not shown in the error dialog. The
// key stays empty, so a host can call Init and set the same key again without it being taken for a
// repeat.
TEST_F(ItemSelectControl, server_mode_key_before_init_fails_as_not_initialised) {
    UseMode(QuorvaneSelect);
    const com::Error error = ErrorOf([&] { control->SetSelectedItemKey(guid::News); });
    EXPECT_EQ(error.Number(), com::err::ObjectErrorBase + 400);
    EXPECT_EQ(error.Description(), "ERROR: Object not initialized.");
    EXPECT_EQ(control->SelectedItemKey(), "");
    EXPECT_TRUE(outside::CommonDialogObject::Calls().empty());
}

// The mode is looked at when RestrictEdit is called. A call in file mode has no effect that shows
// up later, so a host has to switch to server mode first and then call it.
TEST_F(ItemSelectControl, restrict_edit_locks_the_text_box_in_server_mode_only) {
    control->RestrictEdit();
    EXPECT_FALSE(control->txtSelectedItem()->Locked());
    EXPECT_EQ(control->txtSelectedItem()->BackColor(), controls::syscolor::Window);
    control->txtSelectedItem()->UserType("x");
    EXPECT_EQ(control->txtSelectedItemText(), "x") << "file mode stays editable";

    UseMode(QuorvaneSelect);
    control->RestrictEdit();
    EXPECT_TRUE(control->txtSelectedItem()->Locked());
    // The literal is too large for a signed 32-bit number, so the cast is needed to compare it
    // with the signed colour value.
    EXPECT_EQ(control->txtSelectedItem()->BackColor(), static_cast<int32_t>(0x8000000F));
    // The locked box ignores the keystroke, and the "x" typed in file mode remains.
    control->txtSelectedItem()->UserType("y");
    EXPECT_EQ(control->txtSelectedItemText(), "x");
}

// The options are made on the first request and the same objects are returned until UnInit drops
// them. The next request then makes new ones with the defaults, so a host that reuses a control
// has to set its options again. A pointer kept from before refers to the old dialog and no longer
// affects the control.
TEST_F(ItemSelectControl, dialog_options_start_empty_and_uninit_gives_a_fresh_dialog) {
    const com::Ptr<CItemSelectDialog> first = control->Dialog();
    EXPECT_EQ(control->Dialog(), first) << "made once";
    EXPECT_EQ(first->DisplayType(), FileOpen);
    EXPECT_EQ(first->Title(), "");
    EXPECT_EQ(first->File(), first->File());
    EXPECT_EQ(first->File()->DefaulFileExtensions(), "");
    EXPECT_EQ(first->File()->FileExtensionFilter(), "");
    EXPECT_EQ(first->Quorvane()->WantedQuorvaneTypes(), 0);
    first->SetTitle("Open package");
    first->SetDisplayType(FileSave);
    InitControl();
    control->SetSelectedItemKey("/kept.qop");

    control->UnInit();
    const com::Ptr<CItemSelectDialog> fresh = control->Dialog();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->DisplayType(), FileOpen);
    EXPECT_EQ(fresh->Title(), "");
    // The selection belongs to the control and not to the dialog options, so both key and text
    // outlive UnInit.
    EXPECT_EQ(control->SelectedItemKey(), "/kept.qop");
    EXPECT_EQ(control->txtSelectedItemText(), "/kept.qop");
}

// The two calls are there to create the file and server options, which exist only once asked for.
// No pointer is kept here, so the control's reference to the dialog is the last one, and exactly
// three objects go: the dialog and its two option objects.
TEST_F(ItemSelectControl, uninit_releases_the_dialog_with_its_file_and_server_options) {
    control->Dialog()->File();
    control->Dialog()->Quorvane();
    const int64_t alive = com::Unknown::LiveObjects();
    control->UnInit();
    EXPECT_EQ(com::Unknown::LiveObjects(), alive - 3);
}

// Runs a host's whole path by name: options first, then Init, then the key. The enumerators are
// converted to int32_t so that they travel as plain integers in the Variant.
TEST_F(ItemSelectControl, host_reaches_the_control_and_its_options_late_bound) {
    const com::Ptr<com::Unknown> made = com::Registry::Instance().CreateObject("Panelkit.ctlItemSelect");
    const com::Ptr<com::Unknown> dialog = com::GetProperty(made, "Dialog").ToObject();
    com::LetProperty(dialog, "DisplayType", com::Variant(int32_t{QuorvaneSelect}));
    com::LetProperty(com::GetProperty(dialog, "Quorvane").ToObject(), "WantedQuorvaneTypes", com::Variant(int32_t{4}));
    com::LetProperty(com::GetProperty(dialog, "File").ToObject(), "FileExtensionFilter", com::Variant("*.qop"));
    com::CallMethod(made, "Init",
                    {com::Variant(site->Session()), com::Variant(site->Server()), com::Variant(window), com::Variant(true)});
    com::LetProperty(made, "SelectedItemKey", com::Variant(guid::News));
    EXPECT_EQ(com::GetProperty(made, "txtSelectedItemText").ToString(), "/Channels/News");
    // The size rule holds on this route too: writing the caption width moves the resize mode to
    // the caption.
    com::LetProperty(made, "CaptionWidth", com::Variant(int32_t{500}));
    EXPECT_EQ(com::GetProperty(made, "ResizeMode").ToLong(), eSIZING_MODE_CAPTION);
    EXPECT_EQ(com::GetProperty(com::GetProperty(dialog, "File").ToObject(), "FileExtensionFilter").ToString(), "*.qop");
    EXPECT_EQ(com::GetProperty(com::GetProperty(dialog, "Quorvane").ToObject(), "WantedQuorvaneTypes").ToLong(), 4);

    // The option classes are registered, so they can be looked up, but creating one by ProgID must
    // fail. A host gets them only through the control's Dialog.
    for (const char* progId : {"Panelkit.CItemSelectDialog", "Panelkit.CItemSelectFile", "Panelkit.CItemSelectQuorvane"}) {
        SCOPED_TRACE(progId);
        const com::ClassInfo* info = com::Registry::Instance().Find(progId);
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->creatable);
        EXPECT_NE(ErrorOf([&] { com::Registry::Instance().CreateObject(progId); }).Number(), 0);
    }
    // Hosts bind to a class by these IDs, so a changed value would break those already built
    // against them.
    const com::ClassInfo* info = com::Registry::Instance().Find("Panelkit.ctlItemSelect");
    EXPECT_EQ(info->classId, com::Guid::Parse("{7B9CED3F-A438-11D3-B861-00C04F59224B}"));
    EXPECT_EQ(info->defaultInterface, com::Guid::Parse("{5DB9ADEE-4A3B-11D4-9F45-00B0D0285288}"));
}

}  // namespace itemselect_test
