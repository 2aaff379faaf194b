/*
 * Tests how answers in a window property store, given as Booleans or texts, become button flags.
 */
#include "Formwork/ButtonFlags.h"

#include "Failure.h"
#include "hostframe/WindowProperties.h"

#include <gtest/gtest.h>

namespace {
using Formwork::ButtonFlags;

// Flags count from 0 and the stored names from 1: Clicked(0) belongs to BUTTON1.
std::vector<bool> Flags(const ButtonFlags& flags) { return {flags.Clicked(0), flags.Clicked(1), flags.Clicked(2)}; }

TEST(ButtonFlags, a_written_answer_replaces_the_flag_whatever_it_says) {
    ButtonFlags flags("test");
    auto store = com::Make<outside::WindowProperties>();
    store->SetItem("MODAL_DIALOG_BUTTON1_CLICKED", true);
    // The text "-1" converts to true; BUTTON2 is not stored and its flag stays false.
    store->SetItem("MODAL_DIALOG_BUTTON3_CLICKED", "-1");
    flags.ReadAnswers(*store);
    EXPECT_EQ(Flags(flags), (std::vector<bool>{true, false, true}));

    store->Clear();
    store->SetItem("MODAL_DIALOG_BUTTON1_CLICKED", false);
    store->SetItem("MODAL_DIALOG_BUTTON3_CLICKED", "0");
    flags.ReadAnswers(*store);
    EXPECT_EQ(Flags(flags), (std::vector<bool>{false, false, false}));
}

TEST(ButtonFlags, an_answer_that_does_not_convert_changes_no_flag) {
    ButtonFlags flags("test");
    auto store = com::Make<outside::WindowProperties>();
    store->SetItem("MODAL_DIALOG_BUTTON1_CLICKED", true);
    store->SetItem("MODAL_DIALOG_BUTTON2_CLICKED", "perhaps");
    const auto error = formwork_test::Failure([&] { flags.ReadAnswers(*store); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 13);
    // Button 1 had a valid true, yet its flag is still false: one answer that fails to convert
    // keeps the others from being taken over.
    EXPECT_EQ(Flags(flags), (std::vector<bool>{false, false, false}));
}
}  // namespace
