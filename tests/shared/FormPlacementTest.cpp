// A form's place kept in the host's settings store: restored as a manual start-up position (a
// fixed dialog takes back its place only), values that cannot be read passed over, a failing
// store shown and the form left as it was.
#include "HostWindows.h"

#include "OxCliCmn/FormPlacement.h"

#include "controls/ScriptedUserDriver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using controls::BorderStyle;
using controls::StartUpPosition;

// Comparison is exact, which is sound for floats here because the positions and sizes used are
// whole numbers small enough for a float to hold without rounding.
struct Place {
    float left, top, width, height;
    friend bool operator==(const Place&, const Place&) = default;
};

Place PlaceOf(const controls::Form& form) { return {form.Left(), form.Top(), form.Width(), form.Height()}; }

class FormPlacement : public ::testing::Test {
protected:
    // Each form starts centred at 0, 0 with size 6000 by 4000, so a restored place differs visibly
    // from an untouched one. The name matters: the setting is stored under it, as
    // "frmViewer.Placement".
    com::Ptr<controls::Form> NewForm(BorderStyle border) const {
        auto form = com::Make<controls::Form>("Viewer");
        form->SetName("frmViewer");
        form->SetBorder(border);
        form->SetStartUp(StartUpPosition::CenterScreen);
        form->Move(0, 0, 6000, 4000);
        return form;
    }

    ::test::TempFolder folder;
    // The settings file lies in the temporary folder, which is declared first and is therefore
    // removed only after the window has been released.
    com::Ptr<outside::HostWindow> window = outside::HostWindow::OpenMain(folder.Path() / "settings.db", {});
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
};

// The stored text is left, top, width, height. Both forms take 1500 and -300 from it; the sizable
// one also takes 9000 by 7000, while the fixed dialog stays at 6000 by 4000.
TEST_F(FormPlacement, a_kept_place_comes_back_and_a_fixed_dialog_keeps_its_own_size) {
    const com::Ptr<controls::Form> viewer = NewForm(BorderStyle::Sizable);
    viewer->Move(1500, -300, 9000, 7000);  // as the person left it, partly above the screen
    OxCliCmn::KeepPlacement(*viewer, window, nullptr);
    EXPECT_EQ(window->Settings()->Item("frmViewer.Placement").ToString(), "1500,-300,9000,7000");

    const struct {
        BorderStyle border;
        Place expected;
    } cases[] = {{BorderStyle::Sizable, {1500, -300, 9000, 7000}}, {BorderStyle::FixedDialog, {1500, -300, 6000, 4000}}};
    for (const auto& restored : cases) {
        const com::Ptr<controls::Form> form = NewForm(restored.border);
        OxCliCmn::RestorePlacement(*form, window, nullptr);
        EXPECT_EQ(PlaceOf(*form), restored.expected);
        EXPECT_EQ(form->StartUp(), StartUpPosition::Manual);
    }
    EXPECT_TRUE(driver.ErrorDialogs().empty());
}

// The values fail in different ways: too few or too many parts, text that is no number, a last
// part left empty, a left edge beyond 32 bits, and "15,15,0,4000", which reads well but gives no
// width. One bad part rejects the whole value, so nothing is half applied.
TEST_F(FormPlacement, a_stored_value_that_cannot_be_read_leaves_the_start_up_position) {
    const std::pair<const char*, com::Variant> bad[] = {
        {"three numbers", com::Variant("1,2,3")},     {"not numbers", com::Variant("a,b,c,d")},
        {"five numbers", com::Variant("1,2,3,4,5")},  {"no width", com::Variant("15,15,0,4000")},
        {"cut short", com::Variant("15,15,6000,")},   {"out of reach", com::Variant("99999999999,0,6000,4000")},
        {"a number", com::Variant(int32_t{1500})},    {"Null", com::Variant::Null()},
    };
    // A new form for each value, so that an earlier one cannot hide a change made by a later one.
    for (const auto& [what, stored] : bad) {
        window->Settings()->SetItem("frmViewer.Placement", stored);
        const com::Ptr<controls::Form> form = NewForm(BorderStyle::Sizable);
        OxCliCmn::RestorePlacement(*form, window, nullptr);
        EXPECT_EQ(PlaceOf(*form), (Place{0, 0, 6000, 4000})) << what;
        EXPECT_EQ(form->StartUp(), StartUpPosition::CenterScreen);
    }
    EXPECT_TRUE(driver.ErrorDialogs().empty()) << "a value passed over is no failure";
}

// Neither call lets the store's error out to its caller. Each shows one dialog, so two are
// expected, in call order and each naming its own procedure.
TEST_F(FormPlacement, a_failing_store_is_shown_and_the_form_stays_as_it_was) {
    const auto failing = com::Make<testing_shared::EventRecorder>();  // its Settings fails
    const com::Ptr<controls::Form> form = NewForm(BorderStyle::Sizable);
    OxCliCmn::RestorePlacement(*form, failing, nullptr);
    OxCliCmn::KeepPlacement(*form, failing, nullptr);
    EXPECT_EQ(PlaceOf(*form), (Place{0, 0, 6000, 4000}));
    EXPECT_EQ(form->StartUp(), StartUpPosition::CenterScreen);
    ASSERT_EQ(driver.ErrorDialogs().size(), 2u);
    EXPECT_NE(driver.ErrorDialogs()[0].details.find("OxCliCmn::RestorePlacement"), std::string::npos);
    EXPECT_NE(driver.ErrorDialogs()[1].details.find("OxCliCmn::KeepPlacement"), std::string::npos);
}

}  // namespace
