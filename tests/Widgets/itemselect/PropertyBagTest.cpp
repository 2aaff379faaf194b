// Saving the control into its form's property bag and loading it back: order, types, defaults,
// and a bag that cannot be read.
#include "ControlFixture.h"

#include "itemselect/PropertyBag.h"

namespace itemselect_test {

namespace {
using namespace Panelkit;

class SavedProperties : public ControlFixture {
protected:
    com::Ptr<PropertyBag> bag = com::Make<PropertyBag>();
};

// Lists the names in the order the bag keeps them, so a comparison also checks the order of
// writing.
std::vector<std::string> Names(const PropertyBag& bag) {
    std::vector<std::string> names;
    for (const auto& [name, value] : bag.Entries()) names.push_back(name);
    return names;
}

// Caption width, text box width, button width and button left, in that order. They are read as
// floats from the elements, because the control's own getters round and would hide a fraction.
std::vector<float> Sizes(const ctlItemSelect& c) {
    return {c.elcCaption()->Width(), c.txtSelectedItem()->Width(), c.btnBrowse()->Width(), c.btnBrowse()->Left()};
}
}  // namespace

// Only the caption width and the mode are set, so the other sizes are the design values 4305, 1200
// and 0. Sizes are saved as Single and the mode as Long.
TEST_F(SavedProperties, save_writes_all_seven_values_in_order_with_their_types) {
    control->SetCaptionWidth(1500);
    control->SetResizeMode(eSIZING_MODE_CAPTION);
    control->Save(bag);
    EXPECT_EQ(Names(*bag), (std::vector<std::string>{"elcCaptionWidth", "elcSelectedItemWidth", "elcBrowseWidth",
                                                     "elcBrowseLeft", "SizeMode", "BrowseButtonCaption", "Caption"}));
    const auto& e = bag->Entries();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(e[i].second.Type(), com::VarType::Single) << e[i].first;
    EXPECT_EQ(e[0].second.ToSingle(), 1500.0f);
    EXPECT_EQ(e[1].second.ToSingle(), 4305.0f);
    EXPECT_EQ(e[2].second.ToSingle(), 1200.0f);
    EXPECT_EQ(e[3].second.ToSingle(), 0.0f) << "written also when it equals its default";
    EXPECT_EQ(e[4].second.Type(), com::VarType::Long);
    EXPECT_EQ(e[4].second.ToLong(), eSIZING_MODE_CAPTION);
    EXPECT_EQ(e[5].second.ToString(), "&Browse...");
    EXPECT_EQ(e[6].second.ToString(), "Enter Caption Here");
}

// The mode is set after the sizes because each size write moves it to the pane it sized; here the
// last one would have left it at the button.
TEST_F(SavedProperties, a_saved_control_loads_back_as_it_was) {
    control->SetCaptionWidth(1000);
    control->SetSelectedItemWidth(3000);
    control->SetBrowseButtonWidth(900);
    control->SetBrowseButtonLeft(15);
    control->SetResizeMode(eSIZING_MODE_CAPTION);
    control->SetCaption("Package:");
    control->SetBrowseButtonCaption("&Open...");
    control->Save(bag);

    const auto loaded = com::Make<ctlItemSelect>();
    std::vector<std::string> reported;
    loaded->PropertyChanged.Connect([&](const std::string& name) { reported.push_back(name); });
    loaded->Load(bag);
    EXPECT_EQ(Sizes(*loaded), (std::vector<float>{1000, 3000, 900, 15}));
    EXPECT_EQ(loaded->ResizeMode(), eSIZING_MODE_CAPTION) << "the saved mode wins over the sizing steps";
    EXPECT_EQ(loaded->Caption(), "Package:");
    EXPECT_EQ(loaded->BrowseButtonCaption(), "&Open...");
    // The size setters also report their own property name, but loading reports only ResizeMode,
    // so a container hears nothing about the widths themselves.
    EXPECT_EQ(reported, std::vector<std::string>(5, "ResizeMode")) << "four sizing steps and the mode; no caption report";
}

// The caption width that was read serves as the default for the two other widths, while the
// button's left falls back to 0. A missing mode is read as the selected item's.
TEST_F(SavedProperties, a_bag_with_only_the_caption_width_gives_every_width_that_value) {
    bag->WriteProperty("elcCaptionWidth", com::Variant(900.0f));
    control->Load(bag);
    EXPECT_EQ(Sizes(*control), (std::vector<float>{900, 900, 900, 0}));
    EXPECT_EQ(control->ResizeMode(), eSIZING_MODE_SELECTED_ITEM);
}

// With no caption width to pass on, all widths become 0. The read default of the caption, "Put
// caption here.", differs from the design text "Enter Caption Here", so loading an empty bag is
// not the same as starting a new control.
TEST_F(SavedProperties, an_empty_bag_gives_the_read_defaults) {
    control->Load(bag);
    EXPECT_EQ(Sizes(*control), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(control->ResizeMode(), eSIZING_MODE_SELECTED_ITEM);
    EXPECT_EQ(control->BrowseButtonCaption(), "&Browse...");
    EXPECT_EQ(control->Caption(), "Put caption here.");
}

// 900.5 becomes 900 and the other widths inherit it, the string "41.5" becomes 42, and the mode
// 2.5 becomes 2, the selected item's mode.
TEST_F(SavedProperties, values_read_are_converted_to_whole_twips_halves_to_even) {
    bag->WriteProperty("elcCaptionWidth", com::Variant(900.5f));
    bag->WriteProperty("elcBrowseLeft", com::Variant("41.5"));
    bag->WriteProperty("SizeMode", com::Variant(2.5));
    control->Load(bag);
    EXPECT_EQ(Sizes(*control), (std::vector<float>{900, 900, 900, 42}));
    EXPECT_EQ(control->ResizeMode(), eSIZING_MODE_SELECTED_ITEM);
}

// The width 800 is valid and comes first, yet it is not applied. Loading has to convert all values
// before it touches the control, or a bad bag would leave it half changed.
TEST_F(SavedProperties, a_bag_value_that_does_not_convert_fails_and_changes_nothing) {
    bag->WriteProperty("elcCaptionWidth", com::Variant(800.0f));
    bag->WriteProperty("SizeMode", com::Variant("wide"));
    EXPECT_EQ(ErrorOf([&] { control->Load(bag); }).Number(), com::err::TypeMismatch);
    EXPECT_EQ(Sizes(*control), (std::vector<float>{1170, 4305, 1200, 0}));
    EXPECT_EQ(control->ResizeMode(), 0);
    EXPECT_EQ(control->Caption(), "Enter Caption Here");
    EXPECT_TRUE(changes.empty());
}

// InitNew must not apply the read defaults, which would shrink the widths to 0 as an empty bag
// does.
TEST_F(SavedProperties, a_new_control_without_saved_properties_keeps_its_design_state) {
    control->InitNew();
    EXPECT_EQ(Sizes(*control), (std::vector<float>{1170, 4305, 1200, 0}));
    EXPECT_EQ(control->ResizeMode(), 0);
    EXPECT_EQ(control->Caption(), "Enter Caption Here");
}

// Writing "CAPTION" replaces the value of "Caption" but keeps the first spelling and position, so
// the bag still has two entries.
TEST_F(SavedProperties, bag_names_compare_without_case_and_rewrites_keep_their_place) {
    bag->WriteProperty("Caption", com::Variant("a"));
    bag->WriteProperty("SizeMode", com::Variant(int32_t{1}));
    bag->WriteProperty("CAPTION", com::Variant("b"));
    EXPECT_EQ(Names(*bag), (std::vector<std::string>{"Caption", "SizeMode"}));
    EXPECT_EQ(bag->ReadProperty("caption", com::Variant("none")).ToString(), "b");
    EXPECT_EQ(bag->ReadProperty("Missing", com::Variant("none")).ToString(), "none");
}

}  // namespace itemselect_test
