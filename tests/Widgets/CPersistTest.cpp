// CPersist: the stored text, the short-text rule, parsing by commas, saving on the last release.
#include "CallLog.h"
#include "FakeHost.h"

#include "CPersist.h"
#include "WidgetErrors.h"

#include "com/Dispatch.h"

#include <gtest/gtest.h>

namespace {
using namespace widgets_test;

// The order is that of the stored text and of Init's arguments: top, height, left, width. All four
// share one type, so the compiler would not notice a swap.
struct Geometry {
    int32_t top, height, left, width;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// Four different values, so that a part ending up in the wrong place shows.
constexpr Geometry kDefaults{10, 20, 30, 40};

class CPersistTest : public ::testing::Test {
protected:
    // The name alone is the settings key; the form name passed before it does not become part of
    // it.
    com::Ptr<Panelkit::CPersist> MakeStore(const std::string& name = "frmMaintvLeft") {
        auto store = com::Make<Panelkit::CPersist>();
        store->Init("frmMain", name, kDefaults.top, kDefaults.height, kDefaults.left, kDefaults.width,
                    com::Make<FakeSession>(), window);
        return store;
    }
    static Geometry Values(const Panelkit::CPersist& store) {
        return {store.Top(), store.Height(), store.Left(), store.Width()};
    }
    com::Variant Stored(const std::string& name = "frmMaintvLeft") const { return window->settings->values[name]; }

    // Must stay above the window, whose initialiser uses it: members are initialised in the order
    // they are declared.
    Log log = std::make_shared<CallLog>();
    com::Ptr<FakeMainWindow> window = com::Make<FakeMainWindow>(log);
};

struct ReadCase {
    const char* stored;
    Geometry expected;
};

TEST_F(CPersistTest, reading_parses_four_numbers_or_keeps_the_defaults_for_a_short_text) {
    // Seven characters or fewer are ignored even when well formed, so "1,2,3,4" leaves 10, 20, 30,
    // 40. Counting bytes would send the fourth text, eleven bytes long, on to the parser.
    const ReadCase cases[] = {
        {"120,3000,240,4500", {120, 3000, 240, 4500}},
        {"-15,-3000,-240,-4500", {-15, -3000, -240, -4500}},
        {"1,2,3,4", kDefaults},  // seven characters: ignored
        {"\u00e4,\u00f6,\u00fc,\u00df", kDefaults},  // seven characters in eleven bytes: ignored too
    };
    for (const ReadCase& c : cases) {
        auto store = MakeStore();
        // Set anew for each case, because the previous case's store saved its own values under
        // this key when it was released.
        window->settings->values["frmMaintvLeft"] = com::Variant(c.stored);
        // True means that a text was found, not that it was applied: the ignored short texts give
        // it too, and ValueText still returns them.
        EXPECT_TRUE(store->ReadRegistryData()) << c.stored;
        EXPECT_EQ(Values(*store), c.expected) << c.stored;
        EXPECT_EQ(store->ValueText(), c.stored);
    }
}

TEST_F(CPersistTest, no_stored_value_answers_false_and_keeps_the_defaults) {
    auto store = MakeStore();
    // False is kept for a missing value, which lets a caller tell it from a text that was too
    // short.
    EXPECT_FALSE(store->ReadRegistryData());
    EXPECT_EQ(Values(*store), kDefaults);
}

struct BadCase {
    const char* stored;
    int32_t number;
    Geometry afterwards;  // parts before the failing one stay converted
};

TEST_F(CPersistTest, a_bad_stored_text_fails_towards_the_caller_after_converting_what_came_before) {
    // "12345678" is long enough to be parsed but has no comma, so it fails before any part is
    // converted. In "120,3000240" the 120 is taken before the second comma is missed. The fourth
    // part is everything after the third comma, so "1,2,3,4,5" fails on "4,5" and the width stays
    // 40.
    const BadCase cases[] = {
        {"12345678", com::err::InvalidArgument, kDefaults},
        {"120,3000240", com::err::InvalidArgument, {120, kDefaults.height, kDefaults.left, kDefaults.width}},
        {"120,abc,240,4500", com::err::TypeMismatch, {120, kDefaults.height, kDefaults.left, kDefaults.width}},
        {"1,2,3,4,5", com::err::TypeMismatch, {1, 2, 3, kDefaults.width}},
        // A character beyond 16 bits counts twice, as the classic strings count it: eight, not seven.
        {"1,2,3,\U0001F600", com::err::TypeMismatch, {1, 2, 3, kDefaults.width}},
    };
    for (const BadCase& c : cases) {
        auto store = MakeStore();
        window->settings->values["frmMaintvLeft"] = com::Variant(c.stored);
        try {
            store->ReadRegistryData();
            ADD_FAILURE() << c.stored << " was accepted";
        } catch (const com::Error& error) {
            EXPECT_EQ(error.Number(), c.number) << c.stored;
        }
        // Nothing is rolled back, so a caller that catches the error holds a mix of stored and
        // default values.
        EXPECT_EQ(Values(*store), c.afterwards) << c.stored;
    }
}

TEST_F(CPersistTest, saving_writes_the_four_values_as_one_text_under_the_store_name) {
    auto store = MakeStore();
    store->SetTop(120);
    store->SetHeight(3000);
    store->SetLeft(-240);
    store->SetWidth(4500);
    store->SaveRegistryData();
    EXPECT_EQ(Stored().ToString(), "120,3000,-240,4500");
    EXPECT_EQ(Stored().Type(), com::VarType::String);

    // Starts from the defaults, so equal values can only have come from the saved text.
    auto reread = MakeStore();
    EXPECT_TRUE(reread->ReadRegistryData());
    EXPECT_EQ(Values(*reread), (Geometry{120, 3000, -240, 4500}));
}

TEST_F(CPersistTest, the_last_release_saves_what_the_host_last_set) {
    {
        // The inner scope holds the one reference, so its end triggers the save. No explicit save
        // is made, and the three untouched parts are written with their defaults.
        auto store = MakeStore();
        com::LetProperty(store, "Width", 7777);
        EXPECT_EQ(com::GetProperty(store, "Width").ToLong(), 7777);
    }
    EXPECT_EQ(Stored().ToString(), "10,20,30,7777");
}

TEST_F(CPersistTest, a_store_never_initialised_saves_nothing_on_release_and_refuses_explicit_use) {
    // Taken first, since objects made earlier may be counted as well. The same number afterwards
    // shows that the refused save kept no reference to the store.
    const int64_t before = com::Unknown::LiveObjects();
    {
        auto store = com::Make<Panelkit::CPersist>();
        try {
            store->SaveRegistryData();
            ADD_FAILURE() << "saved without a main window";
        } catch (const com::Error& error) {
            EXPECT_EQ(error.Number(), com::err::ObjectErrorBase + 400);
            EXPECT_EQ(error.Description(), "ERROR: Object not initialized.");
        }
    }
    EXPECT_EQ(com::Unknown::LiveObjects(), before);
    EXPECT_TRUE(window->settings->values.empty());
}

TEST_F(CPersistTest, a_failing_settings_store_reaches_the_caller_and_writes_nothing) {
    auto store = MakeStore();
    // Stays set to the end of the test, so it hits both the explicit save and the one made on
    // release.
    window->settings->failOn = "SetItem";
    EXPECT_THROW(store->SaveRegistryData(), com::Error);
    EXPECT_TRUE(window->settings->values.empty());
    store.Reset();  // the release's save fails too, quietly: a destructor has no caller to tell
    EXPECT_TRUE(window->settings->values.empty());
}

}  // namespace
