/*
 * Tests a store of dialog settings: title, width and height, and numbered sets of properties for
 * labels and buttons. Init has to run first and only once, except for the two methods that fill a
 * collection given by the caller. Adding a property reports a failure in a message box, answered
 * here by the scripted user, while the other members raise it to the caller. Checks that hold for
 * labels and buttons alike run over a table of member pointers.
 */
#include "Formwork/CUISettingCol.h"

#include "Failure.h"
#include "com/Dispatch.h"
#include "controls/ScriptedUserDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Formwork::CUISettingCol;
using formwork_test::Failure;

// The error the class raises for use before Init.
constexpr int32_t kNotInitialized = -2147221104;

class CUISettingColTest : public ::testing::Test {
protected:
    controls::ScriptedUserDriver m_user;
    // Declared after m_user because it is built on it, and so destroyed before it.
    controls::ScopedUserDriver m_installed{m_user};
    // Not initialised here, since some tests need the object before Init.
    com::Ptr<CUISettingCol> m_settings = com::Make<CUISettingCol>();
};

// Labels and buttons behave alike except where a test says otherwise.
struct Kind {
    const char* name;
    // Pointers to members; the calls below dereference the Ptr first, since .* needs the object
    // itself.
    void (CUISettingCol::*add)(int32_t, com::Variant, std::string);
    com::Variant (CUISettingCol::*read)(int32_t, const std::string&) const;
    int32_t (CUISettingCol::*count)() const;
};
const Kind kKinds[] = {
    {"label", &CUISettingCol::AddLabelProp, &CUISettingCol::LabelProp, &CUISettingCol::LabelCount},
    {"button", &CUISettingCol::AddButtonProp, &CUISettingCol::ButtonProp, &CUISettingCol::ButtonCount},
};

TEST_F(CUISettingColTest, init_gives_the_dialog_defaults_and_no_labels_or_buttons) {
    m_settings->Init();
    EXPECT_EQ(m_settings->DialogTitle(), "");
    // Sizes are set as numbers and read back as text, here "-1" until one is set.
    EXPECT_EQ(m_settings->DialogWidth(), "-1");
    EXPECT_EQ(m_settings->DialogHeight(), "-1");
    EXPECT_EQ(m_settings->LabelCount(), 0);
    EXPECT_EQ(m_settings->ButtonCount(), 0);

    m_settings->SetDialogWidth(400);
    m_settings->SetDialogHeight(300);
    // By name, the title is written as SetDialogTitle but read as DialogTitle.
    com::LetProperty(m_settings, "SetDialogTitle", "Properties");
    EXPECT_EQ(m_settings->DialogWidth(), "400");
    EXPECT_EQ(m_settings->DialogHeight(), "300");
    EXPECT_EQ(com::GetProperty(m_settings, "DialogTitle").ToString(), "Properties");
}

TEST_F(CUISettingColTest, a_second_init_fails_with_duplicate_key_and_keeps_the_counts) {
    m_settings->Init();
    m_settings->AddLabelProp(1, "Name:", "caption");
    const auto error = Failure([&] { m_settings->Init(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 457);
    // A failed repeat does not clear anything: the label added before is still readable.
    EXPECT_EQ(m_settings->LabelCount(), 1);
    EXPECT_EQ(m_settings->LabelProp(1, "caption").ToString(), "Name:");
}

TEST_F(CUISettingColTest, a_first_property_makes_the_set_with_its_defaults_and_a_second_replaces_it) {
    m_settings->Init();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ((*m_settings).*kind.add)(1, "Name:", "caption");
        // One Add made the whole set: the caption it was given and the other four keys at -1. The
        // count stays at 1 however many properties id 1 gets, since it counts sets.
        EXPECT_EQ(((*m_settings).*kind.count)(), 1);
        EXPECT_EQ(((*m_settings).*kind.read)(1, "caption").ToString(), "Name:");
        // Property names are compared without regard to case, so CAPTION below replaces this
        // caption instead of adding a second one.
        EXPECT_EQ(((*m_settings).*kind.read)(1, "Caption").ToString(), "Name:");
        for (const char* key : {"width", "height", "left", "top"})
            EXPECT_EQ(((*m_settings).*kind.read)(1, key).ToLong(), -1) << key;

        ((*m_settings).*kind.add)(1, "Title:", "CAPTION");
        ((*m_settings).*kind.add)(1, int32_t{1200}, "tooltipwidth");
        EXPECT_EQ(((*m_settings).*kind.count)(), 1);
        EXPECT_EQ(((*m_settings).*kind.read)(1, "caption").ToString(), "Title:");
        EXPECT_EQ(((*m_settings).*kind.read)(1, "TooltipWidth").ToLong(), 1200);

        ((*m_settings).*kind.add)(2, "OK", "caption");
        EXPECT_EQ(((*m_settings).*kind.count)(), 2);
    }
    // Replacing a caption raised no duplicate key error in the message box.
    EXPECT_TRUE(m_user.MessageBoxes().empty());
}

TEST_F(CUISettingColTest, ids_outside_one_to_ten_change_nothing_and_report_nothing) {
    m_settings->Init();
    for (const Kind& kind : kKinds)
        for (int32_t id : {0, 11, -1}) {
            ((*m_settings).*kind.add)(id, "x", "caption");
            // An id outside the range is dropped without a word and reads as Empty, unlike an id
            // within it that skips a number, which is reported.
            EXPECT_EQ(((*m_settings).*kind.count)(), 0) << kind.name << id;
            EXPECT_TRUE(((*m_settings).*kind.read)(id, "caption").IsEmpty()) << kind.name << id;
        }
    EXPECT_TRUE(m_user.MessageBoxes().empty());
}

TEST_F(CUISettingColTest, ids_beyond_the_count_read_empty_but_a_missing_key_fails_only_for_buttons) {
    m_settings->Init();
    m_settings->AddLabelProp(1, "Name:", "caption");
    m_settings->AddButtonProp(1, "OK", "caption");
    EXPECT_TRUE(m_settings->LabelProp(2, "caption").IsEmpty());
    EXPECT_TRUE(m_settings->ButtonProp(2, "caption").IsEmpty());
    // The two kinds part here: an unknown property of an existing label is Empty, of an existing
    // button error 5.
    EXPECT_TRUE(m_settings->LabelProp(1, "font").IsEmpty());
    const auto error = Failure([&] { m_settings->ButtonProp(1, "font"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 5);
}

TEST_F(CUISettingColTest, adds_before_init_show_the_class_error_and_change_nothing) {
    m_user.QueueMessageBox(controls::mb::Ok);
    m_user.QueueMessageBox(controls::mb::Ok);
    m_settings->AddLabelProp(1, "Name:", "caption");
    m_settings->AddButtonProp(1, "OK", "caption");
    ASSERT_EQ(m_user.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_user.MessageBoxes()[0].text, "ERROR CUISettingCol::AddLabelProp -2147221104 ERROR: Object not initialized.");
    EXPECT_EQ(m_user.MessageBoxes()[1].text,
              "ERROR CUISettingCol::AddButtonProp -2147221104 ERROR: Object not initialized.");
    for (const auto& box : m_user.MessageBoxes()) {
        EXPECT_EQ(box.title, "Calvenne Quorvane");
        EXPECT_EQ(box.style, controls::mb::OkOnly);
    }
    // Init still works after the refused adds, and the counts show that they left nothing behind.
    m_settings->Init();
    EXPECT_EQ(m_settings->LabelCount(), 0);
    EXPECT_EQ(m_settings->ButtonCount(), 0);
}

TEST_F(CUISettingColTest, reads_and_writes_before_init_raise_the_class_error_with_their_source) {
    struct Case {
        const char* what;
        std::function<void(CUISettingCol&)> call;
        const char* source;
    };
    // The two property readers name themselves as the source; the other members all give
    // CUISettingCol::Add, so what is needed to tell the cases apart in a failure message.
    const Case cases[] = {
        {"SetDialogTitle", [](CUISettingCol& s) { s.SetDialogTitle("t"); }, "CUISettingCol::Add"},
        {"SetDialogWidth", [](CUISettingCol& s) { s.SetDialogWidth(1); }, "CUISettingCol::Add"},
        {"SetDialogHeight", [](CUISettingCol& s) { s.SetDialogHeight(1); }, "CUISettingCol::Add"},
        {"DialogTitle", [](CUISettingCol& s) { s.DialogTitle(); }, "CUISettingCol::Add"},
        {"DialogWidth", [](CUISettingCol& s) { s.DialogWidth(); }, "CUISettingCol::Add"},
        {"DialogHeight", [](CUISettingCol& s) { s.DialogHeight(); }, "CUISettingCol::Add"},
        {"LabelCount", [](CUISettingCol& s) { s.LabelCount(); }, "CUISettingCol::Add"},
        {"ButtonCount", [](CUISettingCol& s) { s.ButtonCount(); }, "CUISettingCol::Add"},
        {"LabelProp", [](CUISettingCol& s) { s.LabelProp(1, "caption"); }, "CUISettingCol::LabelProp"},
        {"ButtonProp", [](CUISettingCol& s) { s.ButtonProp(1, "caption"); }, "CUISettingCol::ButtonProp"},
    };
    for (const Case& c : cases) {
        // No case calls Init, so one object serves them all.
        const auto error = Failure([&] { c.call(*m_settings); });
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->Number(), kNotInitialized) << c.what;
        EXPECT_EQ(error->Source(), c.source) << c.what;
        EXPECT_EQ(error->Description(), "ERROR: Object not initialized.") << c.what;
    }
}

TEST_F(CUISettingColTest, an_id_that_skips_the_next_one_is_refused_in_the_message_box) {
    m_settings->Init();
    m_settings->AddLabelProp(1, "Name:", "caption");
    m_user.QueueMessageBox(controls::mb::Ok);
    // Sets are numbered without gaps: with one label the next new id is 2, so 3 is refused and
    // leaves the count at 1.
    m_settings->AddLabelProp(3, "Path:", "caption");
    ASSERT_EQ(m_user.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_user.MessageBoxes()[0].text.rfind("ERROR CUISettingCol::AddLabelProp 5 Invalid procedure call or argument", 0),
              0u)
        << m_user.MessageBoxes()[0].text;
    EXPECT_EQ(m_settings->LabelCount(), 1);
    m_settings->AddLabelProp(2, "Path:", "caption");
    EXPECT_EQ(m_settings->LabelCount(), 2);
}

TEST_F(CUISettingColTest, init_collections_add_the_five_defaults_to_the_callers_collection) {
    auto label = com::Make<com::Collection>();
    m_settings->initLabelCol(label);  // needs no Init
    ASSERT_EQ(label->Count(), 5);
    const char* keys[] = {"caption", "width", "height", "left", "top"};
    // Positions in the collection start at 1 and the array at 0, hence i - 1; the loop also fixes
    // the order of the keys.
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(*label->At(i).key, keys[i - 1]);
    EXPECT_EQ(label->Item("caption").ToString(), "");
    EXPECT_EQ(label->Item("top").ToLong(), -1);

    // Late-bound, by reference, on a collection that already holds one of the keys.
    auto button = com::Make<com::Collection>();
    // Width collides with the default key width, as keys ignore case; the caller's 10 is kept and
    // not replaced by -1.
    button->Add(int32_t{10}, std::string("Width"));
    com::Variant args[] = {com::Variant(button)};
    const auto error = Failure([&] { com::Invoke(m_settings, "initButtonCol", com::CallKind::Method, args); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 457);
    EXPECT_EQ(button->Item("width").ToLong(), 10);
}
}  // namespace
