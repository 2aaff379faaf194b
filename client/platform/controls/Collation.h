#pragma once
// Collation: how the lists and trees order and match the texts they show, by the person's
// locale ("Ärger" before "Zebra" in German; "Item 2" before "Item 10" where the locale asks for
// numeric order). Sorting and type-ahead ask here and nowhere else, so the comparison is one
// replaceable place. Text is UTF-8.

#include <memory>
#include <string>
#include <string_view>

namespace controls {

class Collation {
public:
    virtual ~Collation() = default;

    // A key whose byte order is the text's order, without regard to case; equal texts give
    // equal keys, so a stable sort keeps their order.
    virtual std::string SortKey(std::string_view text) const = 0;
    // Appends the text's SortKey to keys, so that a run of keys can share one buffer.
    virtual void AppendSortKey(std::string_view text, std::string& keys) const { keys += SortKey(text); }
    // Whether the text begins with the prefix, without regard to case or accents where the
    // locale counts them as the same letter (German "a" finds "Ärger", Swedish does not).
    virtual bool StartsWith(std::string_view text, std::string_view prefix) const = 0;

    // The collation of com::UserLocaleName(LocaleCategory::Collate), made again when it changes.
    static std::shared_ptr<const Collation> User();
};

}  // namespace controls
