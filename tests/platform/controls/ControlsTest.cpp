/*
 * Exercises the controls without a window on screen: properties are set directly or late-bound,
 * and the User methods stand in for typing, clicking and dragging. Handlers connected to the
 * events record what they hear, and the tests compare that record with the expected order. The
 * clipboard, the drag in progress and the locale override are shared by the whole process, so what
 * a test leaves in them can reach the next.
 */
#include "controls/Clipboard.h"
#include "controls/ElasticFrame.h"
#include "controls/Font.h"
#include "controls/ImageList.h"
#include "controls/IndexTab.h"
#include "controls/Locale.h"
#include "controls/TextBox.h"
#include "controls/TreeView.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace controls;
using controls_test::ExpectError;

TEST(TextBox, change_is_raised_for_every_typed_character_and_every_set) {
    auto box = com::Make<TextBox>();
    std::vector<std::string> seen;
    box->Change.Connect([&] { seen.push_back(box->Text()); });
    box->SetText("C:\\");
    box->SetText("C:\\");  // unchanged: no event
    // Raises Change once per character, so "ab" adds two entries, and the backspace adds one more.
    box->UserType("ab");
    box->UserBackspace();
    box->SetLocked(true);
    // A locked box ignores typing, so the text stays as it is and no event follows.
    box->UserType("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"C:\\", "C:\\a", "C:\\ab", "C:\\a"}));
}

TEST(IndexTab, switching_pages_raises_switch_with_the_new_index_and_may_be_cancelled) {
    auto tab = com::Make<IndexTab>();
    tab->SetCaption("Resources|Controls");
    EXPECT_EQ(tab->Captions(), (std::vector<std::string>{"Resources", "Controls"}));
    std::vector<int> switches;
    bool refuse = false;
    // The cancel flag is passed by reference. What the handler leaves in it decides whether the
    // page changes.
    tab->Switch.Connect([&](int16_t, int16_t newTab, bool& cancel) {
        switches.push_back(newTab);
        cancel = refuse;
    });
    tab->UserClickTab(1);
    // Page 1 is already current, so this click raises no event and switches gets no second 1.
    tab->UserClickTab(1);
    refuse = true;
    // The event is raised and recorded, but the handler refuses, so page 1 stays current.
    tab->UserClickTab(0);
    EXPECT_EQ(switches, (std::vector<int>{1, 0}));
    EXPECT_EQ(tab->CurrTab(), 1);
    // Two captions give pages 0 and 1, which makes 2 the first index out of range.
    ExpectError(380, [&] { tab->SetCurrTab(2); });
}

TEST(ImageList, a_duplicate_key_fails_with_35602_and_positions_follow_inserts) {
    auto images = com::Make<ImageList>();
    images->Add(std::nullopt, "Folder", Picture::Stock("Folder"));
    // Positions count from 1. Inserting at 1 pushes "Folder" to position 2, as checked below.
    images->Add(1, "Channel", Picture::FromBytes({1, 2, 3}, "PNG"));
    // Keys are compared without regard to case, so "folder" counts as a duplicate of "Folder".
    ExpectError(35602, [&] { images->Add(std::nullopt, "folder", Picture::Stock("Other")); });
    ExpectError(35600, [&] { images->Add(5, "Far", Picture::Stock("Far")); });
    ExpectError(35601, [&] { images->Item("nope"); });
    // The two refused adds have left nothing in the list.
    EXPECT_EQ(images->Count(), 2);
    EXPECT_EQ(images->Item("Folder")->Index(), 2);
    // A number is taken as a position and text as a key. The format comes back in lower case
    // although it was given as "PNG".
    EXPECT_EQ(images->Item(com::Variant(int32_t{1}))->Picture()->Format(), "png");
}

TEST(Font, late_bound_charset_name_and_size_set_the_font) {
    auto font = com::Make<Font>();
    com::LetProperty(font, "Charset", int16_t{128});
    com::LetProperty(font, "Name", "MS PGothic");
    // The value is passed as a whole number and must be converted to the floating-point size.
    com::LetProperty(font, "Size", int32_t{9});
    EXPECT_EQ(font->Charset(), 128);
    EXPECT_EQ(font->Name(), "MS PGothic");
    EXPECT_FLOAT_EQ(font->Size(), 9);
    com::LetProperty(font, "Name", "");  // keeps the face
    EXPECT_EQ(font->Name(), "MS PGothic");
}

TEST(Locale, identifier_comes_from_the_environment_names) {
    struct Case {
        const char* name;
        int32_t lcid;
    };
    // A territory without an entry of its own falls back to one for the language, as en_NZ gives
    // 1033. "C" and an empty name give 1033 too.
    for (const Case& c : {Case{"ja_JP.UTF-8", 1041}, Case{"zh_TW.UTF-8", 1028}, Case{"ko_KR", 1042},
                          Case{"zh_CN.GB2312", 2052}, Case{"de_DE@euro", 1031}, Case{"en_US.UTF-8", 1033},
                          Case{"cs_CZ", 1029}, Case{"ru_RU", 1049}, Case{"el_GR", 1032}, Case{"he_IL", 1037},
                          Case{"th_TH", 1054}, Case{"lt_LT", 1063}, Case{"en_AU.UTF-8", 3081}, Case{"en_NZ", 1033},
                          Case{"uk_UA.UTF-8", 1058}, Case{"C", 1033}, Case{"", 1033}})
        EXPECT_EQ(Locale::IdentifierOf(c.name), c.lcid) << c.name;
    // Here there is no fallback to a related territory: de_LU gives nothing, while the bare
    // language "de" still gives 1031.
    for (const auto& [name, own] : {std::pair<const char*, std::optional<int32_t>>{"de_DE.UTF-8", 1031}, {"de", 1031},
                                    {"de_LU", std::nullopt}, {"en_AU", 3081}, {"en_NZ", std::nullopt}, {"C", 1033},
                                    {"vi_VN", std::nullopt}})
        EXPECT_EQ(Locale::OwnIdentifierOf(name), own) << name;
    Locale::SetOverride(1041);
    EXPECT_EQ(Locale::UserDefaultLCID(), 1041);
    // The override applies to the whole process, so it is cleared before other tests run.
    Locale::SetOverride(std::nullopt);
}

TEST(ElasticFrame, children_fill_the_frame_when_it_is_resized) {
    auto frame = com::Make<ElasticFrame>();
    auto tree = com::Make<TreeView>();
    frame->Add(tree);
    // The tree itself is never sized here; its width and height come from the frame.
    frame->Move(0, 0, 4800, 3600);
    EXPECT_FLOAT_EQ(tree->Width(), 4800);
    com::LetProperty(frame, "Height", 1234.5f);
    EXPECT_FLOAT_EQ(tree->Height(), 1234.5f);
    EXPECT_FLOAT_EQ(com::GetProperty(frame, "Height").ToSingle(), 1234.5f);
    auto label = com::Make<TextBox>();
    // ZOrder 0 brings a control to the front and 1 sends it to the back, so the label must end up
    // above the frame.
    label->ZOrder(0);
    frame->ZOrder(1);
    EXPECT_GT(label->ZIndex(), frame->ZIndex());
    EXPECT_NE(tree->hWnd(), frame->hWnd());
}

TEST(TreeView, dragging_forwards_start_feedback_drop_and_completion) {
    auto source = com::Make<TreeView>();
    auto target = com::Make<TreeView>();
    target->SetOLEDropMode(1);
    std::vector<std::string> events;
    source->OLEStartDrag.Connect([&](com::Ptr<DataObject> data, int32_t& allowed) {
        // No data yet, only a promise of the text format. OLESetData supplies it when the target
        // asks.
        data->SetData(com::Variant::Missing(), cf::Text);  // rendered on demand
        allowed = drop::Move;
        events.push_back("start");
    });
    source->OLESetData.Connect([&](com::Ptr<DataObject> data, int16_t format) {
        data->SetData("payload", format);
        events.push_back("setdata");
    });
    source->OLEGiveFeedback.Connect([&](int32_t effect, bool&) { events.push_back("feedback " + std::to_string(effect)); });
    source->OLECompleteDrag.Connect([&](int32_t effect) { events.push_back("complete " + std::to_string(effect)); });
    target->OLEDragOver.Connect([&](com::Ptr<DataObject>, int32_t& effect, int16_t, int16_t, float, float, int16_t) {
        // The target offers copy and move, but the source allowed only move. What both accept is
        // move, which is the 2 in the feedback and completion entries.
        effect = drop::Copy | drop::Move;
        events.push_back("over");
    });
    target->OLEDragDrop.Connect([&](com::Ptr<DataObject> data, int32_t&, int16_t, int16_t, float, float) {
        // GetData makes the source render its data first, which is why "setdata" is recorded
        // before "drop payload".
        events.push_back("drop " + data->GetData(cf::Text).ToString());
    });
    source->OLEDrag();
    // The target is not told which control is the source; it takes part in the drag that OLEDrag
    // started.
    target->UserDragOver(10, 10);
    target->UserDragDrop(10, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "over", "feedback 2", "setdata", "drop payload", "complete 2"}));
    // The drop has to end the shared drag, or a later one would find it still running.
    EXPECT_FALSE(OleDrag::DragInProgress());
}

TEST(Clipboard, holds_text_by_format) {
    Clipboard::Instance().SetText("copied");
    EXPECT_EQ(Clipboard::Instance().GetText(), "copied");
    // Removes the text and its format together, so GetFormat then reports no text.
    Clipboard::Instance().Clear();
    EXPECT_FALSE(Clipboard::Instance().GetFormat(cf::Text));
}
