/*
 * Tests how six user interface settings are loaded from the main window's settings store, filled
 * with defaults and saved. The tests put values into the store or leave it empty, run Init on the
 * main window and compare what the state object reads with what the store then holds. A
 * RecordingWindow around the same main window logs the writes, which makes their order checkable.
 * Init must come before Save, setters change only the object until Save runs, and UnInit ends that
 * connection.
 */
#include "Formwork/CObjPortPersistantUIState.h"

#include "Failure.h"
#include "HostFrame.h"
#include "RecordingWindow.h"
#include "com/Dispatch.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

namespace {
using Formwork::CObjPortPersistantUIState;
using formwork_test::Failure;

using State = CObjPortPersistantUIState;
class CObjPortPersistantUIStateTest : public formwork_test::HostFrameTest {
protected:
    com::Ptr<State> m_state = com::Make<State>();
};

TEST_F(CObjPortPersistantUIStateTest, an_empty_store_gets_every_default_written_back_in_load_order) {
    formwork_test::CallLog log = std::make_shared<formwork_test::Recording>();
    // A name missing from the store gets its default written during Init itself, without a Save;
    // the log shows the load order, which differs from the order Save uses.
    m_state->Init(com::Make<formwork_test::RecordingWindow>(Main(), "main", log));
    EXPECT_EQ(log->calls, (std::vector<std::string>{
                              "main.Settings.SetItem CreatedState", "main.Settings.SetItem ImportMode",
                              "main.Settings.SetItem ShowServerBackupNotice", "main.Settings.SetItem ShowImportModeNotice",
                              "main.Settings.SetItem ExportShowDetails", "main.Settings.SetItem ImportShowDetails"}));

    struct Expected {
        const char* name;
        com::VarType type;
        int32_t value;
    };
    // A Boolean true reads as -1 through ToLong, hence the -1 for the two notices that are on by
    // default.
    const Expected stored[] = {{"CreatedState", com::VarType::Long, 0},
                               {"ImportMode", com::VarType::Long, 2},
                               {"ShowServerBackupNotice", com::VarType::Boolean, -1},
                               {"ShowImportModeNotice", com::VarType::Boolean, -1},
                               {"ExportShowDetails", com::VarType::Boolean, 0},
                               {"ImportShowDetails", com::VarType::Boolean, 0}};
    for (const Expected& e : stored) {
        ASSERT_TRUE(Settings().Exists(e.name)) << e.name;
        EXPECT_EQ(Settings().Item(e.name).Type(), e.type) << e.name;
        EXPECT_EQ(Settings().Item(e.name).ToLong(), e.value) << e.name;
    }
    EXPECT_EQ(m_state->ImportMode(), ox::imUpdateExisting);
    EXPECT_EQ(m_state->CreatedState(), Formwork::IMPORT_STATE_INPROGRESS);
    EXPECT_TRUE(m_state->ShowServerBackupNotice());
    EXPECT_TRUE(m_state->ShowImportModeNotice());
    EXPECT_FALSE(m_state->ShowDetailsImport());
    EXPECT_FALSE(m_state->ShowDetailsExport());
}

TEST_F(CObjPortPersistantUIStateTest, stored_numbers_are_read_by_their_leading_number_rounded_half_to_even) {
    // Text counts up to where its leading number ends, and no leading number gives 0: "3x" is 3,
    // "x3" is 0. Halves go to the even neighbour, so "2.5" gives 2, "3.5" gives 4 and "-1.5" gives
    // -2.
    const std::pair<com::Variant, int32_t> cases[] = {
        {com::Variant("1"), 1},   {com::Variant(int32_t{1}), 1}, {com::Variant("3x"), 3},  {com::Variant("x3"), 0},
        {com::Variant(""), 0},    {com::Variant("2.5"), 2},      {com::Variant("3.5"), 4}, {com::Variant(" 7 days"), 7},
        {com::Variant("-1.5"), -2}, {com::Variant("inf"), 0},    {com::Variant(2.5), 2},
    };
    for (const auto& [stored, expected] : cases) {
        Settings().SetItem("ImportMode", stored);
        Settings().SetItem("CreatedState", stored);
        // Init may run again without UnInit and reads the store afresh.
        m_state->Init(Main());
        EXPECT_EQ(m_state->ImportMode(), expected) << stored.ToString();
        EXPECT_EQ(m_state->CreatedState(), expected) << stored.ToString();
        EXPECT_EQ(Settings().Item("ImportMode").ToString(), stored.ToString());  // read, not rewritten
    }
}

// Stored numbers are kept typed; a fractional one must not pass through German number text.
TEST_F(CObjPortPersistantUIStateTest, a_stored_fraction_reads_the_same_in_every_locale) {
    for (const char* locale : {"C", "de_DE.UTF-8", "uk_UA.UTF-8"}) {
        const test::LocaleScope scope(locale);
        // With a decimal comma the text would be "3,5", whose leading number is 3; the expected 4
        // comes only from rounding 3.5 itself.
        Settings().SetItem("ImportMode", com::Variant(3.5));
        Settings().SetItem("CreatedState", com::Variant(float(6.5)));
        m_state->Init(Main());
        EXPECT_EQ(m_state->ImportMode(), 4) << locale;
        EXPECT_EQ(m_state->CreatedState(), 6) << locale;
        m_state->UnInit();
    }
}

TEST_F(CObjPortPersistantUIStateTest, stored_flags_convert_as_booleans) {
    // The number 5 and the text "-1" are true like a stored true, and the word TRUE is accepted in
    // capitals.
    const std::pair<com::Variant, bool> cases[] = {
        {com::Variant(true), true}, {com::Variant(false), false}, {com::Variant(int32_t{0}), false},
        {com::Variant(int32_t{5}), true}, {com::Variant("-1"), true}, {com::Variant("0"), false},
        {com::Variant("TRUE"), true}, {com::Variant("false"), false},
    };
    for (const auto& [stored, expected] : cases) {
        Settings().SetItem("ImportShowDetails", stored);
        m_state->Init(Main());
        EXPECT_EQ(m_state->ShowDetailsImport(), expected) << stored.ToString();
    }
}

TEST_F(CObjPortPersistantUIStateTest, a_stored_flag_that_does_not_convert_stops_init_at_its_name) {
    // Set before Init and different from the default false, so the check below can tell a kept
    // value from a loaded default.
    m_state->SetShowDetailsExport(true);
    Settings().SetItem("ImportMode", int32_t{3});
    Settings().SetItem("ShowImportModeNotice", "maybe");
    // Names load one after another and the first failure ends the loading with no undo:
    // CreatedState, ImportMode and ShowServerBackupNotice are done, ShowImportModeNotice fails,
    // and the two names after it are not reached.
    const auto error = Failure([&] { m_state->Init(Main()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 13);
    EXPECT_EQ(m_state->ImportMode(), 3);            // loaded before the failing name
    EXPECT_TRUE(m_state->ShowServerBackupNotice());  // its default, written back
    EXPECT_TRUE(Settings().Exists("ShowServerBackupNotice"));
    EXPECT_TRUE(m_state->ShowDetailsExport());  // after the failing name: kept, and not written
    EXPECT_FALSE(Settings().Exists("ExportShowDetails"));
    EXPECT_FALSE(Settings().Exists("ImportShowDetails"));
    EXPECT_EQ(Settings().Item("ShowImportModeNotice").ToString(), "maybe");
}

TEST_F(CObjPortPersistantUIStateTest, save_writes_all_six_in_its_order_under_the_stored_names) {
    // Fills the store with the defaults first, so the log below holds only the writes of Save.
    m_state->Init(Main());
    formwork_test::CallLog log = std::make_shared<formwork_test::Recording>();
    m_state->Init(com::Make<formwork_test::RecordingWindow>(Main(), "main", log));  // nothing missing: no writes
    m_state->SetShowDetailsImport(true);
    m_state->SetImportMode(ox::imSkipExisting);
    m_state->SetCreatedState(Formwork::IMPORT_STATE_APPROVED);
    m_state->Save();
    EXPECT_EQ(log->calls, (std::vector<std::string>{
                              "main.Settings.SetItem ImportMode", "main.Settings.SetItem CreatedState",
                              "main.Settings.SetItem ShowServerBackupNotice", "main.Settings.SetItem ImportShowDetails",
                              "main.Settings.SetItem ExportShowDetails", "main.Settings.SetItem ShowImportModeNotice"}));
    EXPECT_EQ(Settings().Item("ImportShowDetails").Type(), com::VarType::Boolean);
    EXPECT_TRUE(Settings().Item("ImportShowDetails").ToBool());
    // The property name and the stored name differ; a value under the property name would not be
    // found by the next Init.
    EXPECT_FALSE(Settings().Exists("ShowDetailsImport"));
    EXPECT_EQ(Settings().Item("ImportMode").ToLong(), 3);
    EXPECT_EQ(Settings().Item("CreatedState").ToLong(), 1);
}

TEST_F(CObjPortPersistantUIStateTest, changes_without_save_leave_the_store_unchanged) {
    m_state->Init(Main());
    m_state->SetImportMode(ox::imCreateNew);
    com::LetProperty(m_state, "ShowDetailsExport", true);
    EXPECT_EQ(com::GetProperty(m_state, "ShowDetailsExport").ToLong(), -1);
    m_state->UnInit();
    // The object is released before the store is opened again, so the values read afterwards can
    // come only from the store: 2 and false are the defaults Init wrote.
    m_state.Reset();
    Reopen();
    EXPECT_EQ(Settings().Item("ImportMode").ToLong(), 2);
    EXPECT_FALSE(Settings().Item("ExportShowDetails").ToBool());
}

TEST_F(CObjPortPersistantUIStateTest, init_and_save_without_a_main_window_fail_to_the_caller) {
    for (const std::function<void()>& call :
         {std::function<void()>([&] { m_state->Init(nullptr); }), std::function<void()>([&] { m_state->Save(); })}) {
        const auto error = Failure(call);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), 424);
    }
    // After UnInit, Save fails as it does before the first Init.
    m_state->Init(Main());
    m_state->UnInit();
    EXPECT_TRUE(Failure([&] { m_state->Save(); }));
}
}  // namespace
