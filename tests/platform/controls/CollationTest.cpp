// The built-in sorts and type-ahead order and match texts as the person's locale collates them.
#include "controls/Collation.h"
#include "controls/ListView.h"
#include "controls/TreeView.h"
#include "controls/TypeAhead.h"

#include "support/LocaleScope.h"

#include <gtest/gtest.h>

namespace {

// None of the expected orders matches this one, so a view left unsorted fails in each case.
const std::vector<std::string> kTexts{"Zebra", "Item 10", "Ärger", "Гора", "Öl", "Item 2", "Ґанок", "Ol"};

std::string SortedListTexts() {
    const com::Ptr<controls::ListView> list = com::Make<controls::ListView>();
    for (const std::string& text : kTexts) list->Add(std::nullopt, text, text);
    // Sorting is turned on after the items are in, so the existing items have to be reordered. The
    // tree below takes the other way.
    list->SetSorted(true);
    std::string out;
    for (const auto& item : list->Items()) out += item->Text() + ",";
    return out;
}

std::string SortedTreeTexts() {
    const com::Ptr<controls::TreeView> tree = com::Make<controls::TreeView>();
    // Sorting is on before the first node is added, so each node has to find its place on
    // insertion.
    tree->SetSorted(true);
    for (const std::string& text : kTexts) tree->Add(com::Variant::Missing(), std::nullopt, text, text);
    std::string out;
    for (const com::Ptr<controls::Node>& node : tree->RootNodes()) out += node->Text() + ",";
    return out;
}

}  // namespace

TEST(Collation, the_built_in_sorts_follow_the_locale) {
    struct Case {
        const char* locale;
        const char* order;
    };
    // Digits are normally compared one by one, which puts "Item 10" before "Item 2";
    // colNumeric=yes compares them as numbers and turns the two round. Swedish has Ä and Ö as
    // letters after Z, while German sorts them with A and O.
    const Case cases[] = {
        {"de_DE.UTF-8", "Ärger,Item 10,Item 2,Ol,Öl,Zebra,Ґанок,Гора,"},
        {"en_AU.UTF-8", "Ärger,Item 10,Item 2,Ol,Öl,Zebra,Ґанок,Гора,"},
        // Ukrainian puts its own script first and Ґ after Г as a letter of its own.
        {"uk_UA.UTF-8", "Гора,Ґанок,Ärger,Item 10,Item 2,Ol,Öl,Zebra,"},
        {"C", "Ärger,Item 10,Item 2,Ol,Öl,Zebra,Ґанок,Гора,"},
        {"de_DE.UTF-8@colNumeric=yes", "Ärger,Item 2,Item 10,Ol,Öl,Zebra,Ґанок,Гора,"},
        {"sv_SE.UTF-8", "Item 10,Item 2,Ol,Zebra,Ärger,Öl,Ґанок,Гора,"},
    };
    for (const Case& c : cases) {
        // Must be set before the views are made and filled, as they sort by the locale in force.
        const test::LocaleScope locale(c.locale);
        EXPECT_EQ(SortedListTexts(), c.order) << c.locale;
        EXPECT_EQ(SortedTreeTexts(), c.order) << c.locale;
    }
}

// A key longer than the room first given (one character, U+FDFA, weighs as the phrase it stands
// for) comes out whole, and a key appended to others leaves the bytes before it.
TEST(Collation, a_sort_key_is_whole_however_long_and_appends_after_what_is_there) {
    const test::LocaleScope locale("en_US.UTF-8");
    const std::shared_ptr<const controls::Collation> collation = controls::Collation::User();
    const std::string ligature = "\xEF\xB7\xBA";
    const std::string phrase = "\xD8\xB5\xD9\x84\xD9\x89 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87 \xD8\xB9\xD9\x84\xD9\x8A\xD9\x87 "
                               "\xD9\x88\xD8\xB3\xD9\x84\xD9\x85";
    // The one character and the spelled-out phrase must give equal keys, which a key cut short
    // would not.
    EXPECT_EQ(collation->SortKey(ligature), collation->SortKey(phrase));
    std::string keys = collation->SortKey("Zebra");
    // A copy, because the append changes keys in place. The result must be these bytes followed by
    // the key the phrase gets on its own.
    const std::string before = keys;
    collation->AppendSortKey(ligature, keys);
    EXPECT_EQ(keys, before + collation->SortKey(phrase));
}

TEST(Collation, type_ahead_takes_the_letters_the_locale_counts_as_the_same) {
    struct Case {
        const char* locale;
        std::u16string typed;
        std::optional<std::size_t> found;
    };
    const std::vector<std::string> texts{"Zebra", "Ärger", "Item 10", "Ґанок"};
    // The number is an index into texts. In German "a" finds "Ärger" at 1, but in Swedish ä is a
    // letter of its own and nothing matches. Ukrainian likewise keeps г apart from ґ.
    const Case cases[] = {
        {"de_DE.UTF-8", u"a", 1}, {"C", u"A", 1},         {"sv_SE.UTF-8", u"a", std::nullopt},
        {"sv_SE.UTF-8", u"ä", 1}, {"uk_UA.UTF-8", u"г", std::nullopt}, {"uk_UA.UTF-8", u"ґ", 3},
        {"en_AU.UTF-8", u"item 1", 2},
    };
    for (const Case& c : cases) {
        const test::LocaleScope locale(c.locale);
        // A new one for each case, so that letters typed in the case before do not count as the
        // start of this text.
        controls::TypeAhead typeAhead;
        std::optional<std::size_t> at;
        // The keys go in one at a time and the last result counts: after the six keys of "item 1"
        // the match is "Item 10" at 2.
        for (const char16_t unit : c.typed) at = typeAhead.Type(static_cast<int16_t>(unit), texts, 0);
        EXPECT_EQ(at, c.found) << c.locale;
    }
}
