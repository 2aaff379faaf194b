/*
 * Checks how ApplyLocaleFont fits a font to the user's locale. One test reads back the charset,
 * face and size of a real controls::Font, the others log the late-bound writes to see their order,
 * their types and what a failure leaves behind. The locale comes from an override that must be set
 * before ApplyLocaleFont runs and is cleared after each test.
 */
#include "OxCliCmn/LocaleFont.h"

#include "controls/Font.h"
#include "controls/Locale.h"

#include "com/Object.h"

#include <gtest/gtest.h>

namespace {
// Sets the user's locale for one test.
class LocaleFont : public ::testing::Test {
protected:
    void UseLocale(int32_t lcid) { controls::Locale::SetOverride(lcid); }
    // The override is static state and would outlive the fixture; gtest runs TearDown after a
    // failed assertion too, so the next test starts without it.
    void TearDown() override { controls::Locale::SetOverride(std::nullopt); }
};

// A font object that logs each late-bound write with the type it arrived as, and can refuse one.
class RecordingFont final : public com::Object<RecordingFont> {
public:
    std::vector<std::string> writes;
    // While this is empty it matches none of the three names in the table, so no write is refused.
    std::string refused;

    static const com::DispatchTable<RecordingFont>& Members() {
        static const auto write = [](const char* name) {
            return [name](RecordingFont& self, std::span<com::Variant> args) {
                // Throws before the log is touched, so a refused write leaves no entry.
                if (self.refused == name) throw com::Error(380, "Font", "Invalid property value");
                self.writes.push_back(std::string(name) + "=" + args[0].TypeName() + ":" + args[0].ToString());
                return com::Variant();
            };
        };
        static const com::DispatchTable<RecordingFont> table{
            com::Entry<RecordingFont>(1, "Charset", com::CallKind::Let, write("Charset")),
            com::Entry<RecordingFont>(2, "Name", com::CallKind::Let, write("Name")),
            com::Entry<RecordingFont>(3, "Size", com::CallKind::Let, write("Size")),
        };
        return table;
    }
};

struct LocaleCase {
    int32_t lcid;
    int16_t charset;
    const char* name;  // the face the control ends with, starting from "Arial"
    // ApplyLocaleFont is passed 8 in every case, so the 9 of the first four rows is its own choice
    // for those locales.
    float size;
};

const LocaleCase kLocaleCases[] = {
    {1041, 128, "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", 9},  // Japanese
    {1028, 136, "\u65B0\u7D30\u660E\u9AD4", 9},                     // Chinese (Taiwan)
    {1042, 129, "\uAD74\uB9BC", 9},                                 // Korean
    {2052, 134, "\u5B8B\u4F53", 9},                                 // Chinese (PRC)
    {1033, 1, "MS Sans Serif", 8},                                  // English (US)
    {2057, 1, "MS Sans Serif", 8},                                  // English (UK): primary language 9
    {1031, 1, "Arial", 8},                                          // German: empty name keeps the face
    {1029, 238, "Arial", 8},                                        // Czech
    {1060, 238, "Arial", 8},                                        // Slovenian
    {1032, 161, "Arial", 8},                                        // Greek
    {1037, 177, "Arial", 8},                                        // Hebrew
    {1049, 204, "Arial", 8},                                        // Russian
    {1054, 222, "Arial", 8},                                        // Thai
    {1062, 186, "Arial", 8},                                        // Latvian
};
}  // namespace

TEST_F(LocaleFont, each_locale_gets_its_charset_face_and_size) {
    for (const LocaleCase& c : kLocaleCases) {
        SCOPED_TRACE(c.lcid);
        UseLocale(c.lcid);
        // A new font for each row, at size 10, which no row expects, so a size that was not
        // written would show.
        const auto font = com::Make<controls::Font>("Arial", 10.0f);
        OxCliCmn::ApplyLocaleFont(font, 8);
        EXPECT_EQ(font->Charset(), c.charset);
        EXPECT_EQ(font->Name(), c.name);
        EXPECT_FLOAT_EQ(font->Size(), c.size);
    }
}

TEST_F(LocaleFont, sets_charset_then_name_then_size_with_their_types) {
    UseLocale(1031);
    const auto font = com::Make<RecordingFont>();
    OxCliCmn::ApplyLocaleFont(font, 8);
    // The German name is still written, as an empty String; the real font in the test above keeps
    // "Arial" on such a write.
    EXPECT_EQ(font->writes, (std::vector<std::string>{"Charset=Integer:1", "Name=String:", "Size=Long:8"}));
}

TEST_F(LocaleFont, a_failing_property_ends_it_silently_keeping_what_was_set) {
    UseLocale(1041);
    const auto font = com::Make<RecordingFont>();
    font->refused = "Name";
    OxCliCmn::ApplyLocaleFont(font, 8);
    // Charset 128 stays, Name throws 380 and Size is not tried; an error leaving ApplyLocaleFont
    // would fail the test here.
    EXPECT_EQ(font->writes, std::vector<std::string>{"Charset=Integer:128"});
    OxCliCmn::ApplyLocaleFont(nullptr, 8);  // no font at all: nothing to adjust
}
