/*
 * Tests a list of recent texts, newest first, that is kept in the settings store under a root name
 * plus a number: R1, R2 and so on. The tests fill the store or leave it empty, load a list with
 * Init and compare the entries in memory with the stored values, because the two can differ. Add
 * writes to the store itself, so no separate saving is needed. Failures of Add appear in the
 * scripted user's message box, while Count, Item and Remove raise theirs to the caller.
 */
#include "Formwork/CPropGroupList.h"

#include "Failure.h"
#include "HostFrame.h"
#include "RecordingWindow.h"
#include "com/Dispatch.h"

#include <gtest/gtest.h>

namespace {
using Formwork::CPropGroupList;
using formwork_test::Failure;

class CPropGroupListTest : public formwork_test::HostFrameTest {
protected:
    // Stores the values under R1, R2, ... (nothing for a null entry).
    void Store(std::initializer_list<const char*> values) {
        int32_t position = 1;
        for (const char* value : values) {
            if (value) Settings().SetItem("R" + std::to_string(position), value);
            // Null entries are counted too: {"alpha", nullptr, "gamma"} fills R1 and R3 and leaves
            // R2 missing.
            ++position;
        }
    }
    std::vector<std::string> Stored(int32_t upTo) {
        std::vector<std::string> values;
        for (int32_t k = 1; k <= upTo; ++k) {
            const std::string name = "R" + std::to_string(k);
            // Keeps a name that was never written apart from one that was emptied; the two have
            // different effects on Init.
            values.push_back(Settings().Exists(name) ? Settings().Item(name).ToString() : "<missing>");
        }
        return values;
    }
    static std::vector<std::string> Entries(CPropGroupList& list) {
        std::vector<std::string> texts;
        for (int32_t i = 1; i <= list.Count(); ++i) texts.push_back(list.Item(i));
        return texts;
    }
    com::Ptr<CPropGroupList> Loaded(int32_t maxItems, bool allowRepeats) {
        auto list = com::Make<CPropGroupList>();
        list->Init(Main(), "R", maxItems, allowRepeats);
        return list;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(CPropGroupListTest, init_skips_empty_values_and_stops_at_the_first_missing_name) {
    Store({"alpha", "", "beta", nullptr, "gamma"});
    // R4 is missing, so gamma under R5 is not reached; the empty R2 is only passed over.
    EXPECT_EQ(Entries(*Loaded(5, false)), (Texts{"alpha", "beta"}));
    // The maximum counts names, not entries: with 2, R1 and the empty R2 are read and beta under
    // R3 is left out.
    EXPECT_EQ(Entries(*Loaded(2, false)), (Texts{"alpha"}));  // never beyond the maximum
}

TEST_F(CPropGroupListTest, init_skips_repeats_and_values_that_are_no_text_reporting_the_first_once) {
    Store({"alpha", "beta", "Alpha", nullptr, nullptr});
    // Null is no text, but unlike a missing name it does not end the loading: R3 is skipped as a
    // repeat of alpha, and gamma under R5 still gets in.
    Settings().SetItem("R2", com::Variant::Null());
    Settings().SetItem("R4", com::Variant::Null());
    Settings().SetItem("R5", "gamma");
    User().QueueMessageBox(controls::mb::Ok);
    auto list = Loaded(5, false);
    EXPECT_EQ(Entries(*list), (Texts{"alpha", "gamma"}));
    ASSERT_EQ(User().MessageBoxes().size(), 1u);
    // rfind from position 0 is a test for the beginning of the text, so the rest of the message is
    // not pinned down.
    EXPECT_EQ(User().MessageBoxes()[0].text.rfind("ERROR CPropGroupList::Init 94 the stored value R2 is ignored: ", 0), 0u)
        << User().MessageBoxes()[0].text;
    list->Add("delta");
    EXPECT_EQ(Stored(5), (Texts{"delta", "alpha", "gamma", "", ""}));
}

TEST_F(CPropGroupListTest, a_known_value_moves_to_the_front_and_a_new_one_drops_the_oldest) {
    Store({"alpha", "beta", "gamma"});
    auto list = Loaded(3, false);
    // Texts are compared without regard to case. The entry moves to the front in its new spelling,
    // and the empty result says that nothing was added; a new text is returned as it was given.
    EXPECT_EQ(list->Add("Beta"), "");
    EXPECT_EQ(Entries(*list), (Texts{"Beta", "alpha", "gamma"}));
    EXPECT_EQ(Stored(3), (Texts{"Beta", "alpha", "gamma"}));

    // The list is full at three, so gamma, the oldest, is dropped from the list and the store.
    EXPECT_EQ(list->Add("delta"), "delta");
    EXPECT_EQ(Entries(*list), (Texts{"delta", "Beta", "alpha"}));
    EXPECT_EQ(Stored(3), (Texts{"delta", "Beta", "alpha"}));
}

TEST_F(CPropGroupListTest, adding_the_first_entry_again_changes_and_writes_nothing) {
    Store({"alpha", "beta"});
    formwork_test::CallLog log = std::make_shared<formwork_test::Recording>();
    auto recorded = com::Make<formwork_test::RecordingWindow>(Main(), "main", log);
    auto list = com::Make<CPropGroupList>();
    list->Init(recorded, "R", 3, false);
    // Matches the front entry, so even the spelling stays alpha.
    EXPECT_EQ(list->Add("ALPHA"), "");
    EXPECT_EQ(Entries(*list), (Texts{"alpha", "beta"}));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log->calls.empty()) << log->calls.front();
}

TEST_F(CPropGroupListTest, with_repeats_allowed_every_add_makes_an_entry) {
    Store({"alpha", "beta"});
    auto list = Loaded(3, true);
    EXPECT_EQ(list->Add("alpha"), "alpha");
    EXPECT_EQ(Entries(*list), (Texts{"alpha", "alpha", "beta"}));
    EXPECT_EQ(Stored(3), (Texts{"alpha", "alpha", "beta"}));
}

TEST_F(CPropGroupListTest, the_first_rewrite_after_a_shrink_empties_every_name_up_to_the_maximum) {
    Store({"alpha", "", "", "beta"});
    auto list = Loaded(5, false);
    // Two entries came from four names. The rewrite moves beta to R3 and must empty R4, or the old
    // beta would stay there as well; R5 is emptied although it was not stored before.
    EXPECT_EQ(list->Add("gamma"), "gamma");
    EXPECT_EQ(Stored(5), (Texts{"gamma", "alpha", "beta", "", ""}));
}

TEST_F(CPropGroupListTest, remove_empties_the_stored_value_only) {
    Store({"alpha", "beta"});
    auto list = Loaded(5, false);
    list->Remove(1);
    EXPECT_EQ(Stored(2), (Texts{"", "beta"}));
    EXPECT_EQ(Entries(*list), (Texts{"alpha", "beta"}));
    list->Remove(3);  // above Count: nothing
    EXPECT_EQ(Stored(3), (Texts{"", "beta", "<missing>"}));
    const auto error = Failure([&] { list->Remove(0); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 5);

    EXPECT_EQ(Entries(*Loaded(5, false)), (Texts{"beta"}));  // the next Init skips the emptied name
}

TEST_F(CPropGroupListTest, remove_after_moves_empties_the_name_the_entry_was_last_written_to) {
    Store({"alpha", "", "beta"});
    auto list = Loaded(5, false);
    list->Remove(2);  // beta was loaded from R3
    EXPECT_EQ(Stored(3), (Texts{"alpha", "", ""}));
    // The list still holds beta, so the rewrite puts the removed text back, under R3.
    list->Add("gamma");  // the rewrite stores every entry again
    EXPECT_EQ(Stored(4), (Texts{"gamma", "alpha", "beta", ""}));
}

TEST_F(CPropGroupListTest, entries_are_found_by_key_and_enumerated_in_list_order) {
    auto list = Loaded(3, false);
    EXPECT_EQ(list->Add("first", std::string("one")), "first");
    EXPECT_EQ(list->Add("second", std::string("")), "second");  // an empty key is no key
    EXPECT_EQ(com::CallMethod(list, "Add", {"third"}).ToString(), "third");
    EXPECT_EQ(com::GetProperty(list, "Count").ToLong(), 3);
    EXPECT_EQ(list->Item(std::string("ONE")), "first");
    com::Variant third[] = {int32_t{3}};  // the default member
    EXPECT_EQ(com::Invoke(list, com::DISPID_VALUE, com::CallKind::Get, third).ToString(), "first");

    std::vector<std::string> enumerated;
    // Held in a variable so that the collection outlives the loop over it.
    const com::Ptr<com::Collection> texts = list->NewEnum();
    for (const auto& entry : *texts) enumerated.push_back(entry.item.ToString());
    EXPECT_EQ(enumerated, (Texts{"third", "second", "first"}));

    for (const com::Variant& missing : {com::Variant(4), com::Variant(0), com::Variant("two")}) {
        const auto error = Failure([&] { list->Item(missing); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), 5);
    }
}

TEST_F(CPropGroupListTest, add_failures_show_the_message_box_and_give_the_empty_string) {
    auto uninitialised = com::Make<CPropGroupList>();
    auto list = Loaded(2, false);
    list->Add("first", std::string("one"));
    User().QueueMessageBox(controls::mb::Ok);
    User().QueueMessageBox(controls::mb::Ok);

    EXPECT_EQ(uninitialised->Add("x"), "");
    // Keys too are compared without regard to case, so One collides with one, although the list
    // has room.
    EXPECT_EQ(list->Add("again", std::string("One")), "");
    ASSERT_EQ(User().MessageBoxes().size(), 2u);
    EXPECT_EQ(User().MessageBoxes()[0].text, "ERROR CPropGroupList::Add -2147221104 ERROR: Object not initialized.");
    EXPECT_EQ(User().MessageBoxes()[1].text.rfind("ERROR CPropGroupList::Add 457 ", 0), 0u)
        << User().MessageBoxes()[1].text;
    for (const auto& box : User().MessageBoxes()) {
        EXPECT_EQ(box.title, "Calvenne Quorvane");
        EXPECT_EQ(box.style, controls::mb::OkOnly);
    }
    EXPECT_EQ(Entries(*list), (Texts{"first"}));
}

TEST_F(CPropGroupListTest, a_key_in_use_loses_no_entry_of_a_full_list) {
    auto list = Loaded(2, false);
    list->Add("first", std::string("one"));
    list->Add("second", std::string("two"));
    User().QueueMessageBox(controls::mb::Ok);
    // The key belongs to second, which would stay in the list, so the text is refused and first
    // keeps its place.
    EXPECT_EQ(list->Add("third", std::string("TWO")), "");
    EXPECT_EQ(User().MessageBoxes().at(0).text.rfind("ERROR CPropGroupList::Add 457 ", 0), 0u);
    EXPECT_EQ(Entries(*list), (Texts{"second", "first"}));
    EXPECT_EQ(Stored(2), (Texts{"second", "first"}));

    EXPECT_EQ(list->Add("third", std::string("one")), "third");  // the dropped entry gives its key up
    EXPECT_EQ(Entries(*list), (Texts{"third", "second"}));
    EXPECT_EQ(list->Item(std::string("one")), "third");
}

TEST_F(CPropGroupListTest, reads_before_init_raise_the_class_error) {
    auto list = com::Make<CPropGroupList>();
    const std::function<void()> calls[] = {[&] { list->Count(); }, [&] { list->Item(1); }, [&] { list->Remove(1); }};
    for (const auto& call : calls) {
        const auto error = Failure(call);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), -2147221104);
        // The source reads Add whichever member was called, so it does not tell them apart.
        EXPECT_EQ(error->Source(), "CPropGroupList::Add");
        EXPECT_EQ(error->Description(), "ERROR: Object not initialized.");
    }
}

TEST_F(CPropGroupListTest, init_refuses_an_empty_root_name_or_a_maximum_below_one_and_keeps_the_list) {
    Store({"alpha"});
    auto list = Loaded(3, false);
    for (const auto& [root, maxItems] : {std::pair{"", 3}, std::pair{"R", 0}, std::pair{"R", -1}}) {
        const auto error = Failure([&] { list->Init(Main(), root, maxItems, false); });
        ASSERT_TRUE(error) << root << maxItems;
        EXPECT_EQ(error->Number(), 5);
    }
    EXPECT_EQ(Entries(*list), (Texts{"alpha"}));
    // The refused calls left the old root name and maximum in force: the rewrite covers R1 to R3.
    EXPECT_EQ(list->Add("beta"), "beta");
    EXPECT_EQ(Stored(3), (Texts{"beta", "alpha", ""}));
}

TEST_F(CPropGroupListTest, the_list_survives_between_runs) {
    // Add stored the text itself; this list is gone before the store is reopened.
    Loaded(3, false)->Add("kept");
    Reopen();
    EXPECT_EQ(Entries(*Loaded(3, false)), (Texts{"kept"}));
}
}  // namespace
