#pragma once
// IcuCollation: Collation from ICU's data for a POSIX locale name, so it does not depend on which
// C library locales the machine has. Keywords of the name choose variants ("de_DE@colNumeric=yes"
// orders the digits in text as numbers). A name ICU does not know gives the root order.

#include "controls/Collation.h"

#include <unicode/coll.h>

namespace controls {

class IcuCollation : public Collation {
public:
    explicit IcuCollation(std::string_view posixName);

    std::string SortKey(std::string_view text) const override;
    void AppendSortKey(std::string_view text, std::string& keys) const override;
    bool StartsWith(std::string_view text, std::string_view prefix) const override;

private:
    static std::unique_ptr<icu::Collator> Make(std::string_view posixName, icu::Collator::ECollationStrength strength);

    std::unique_ptr<icu::Collator> m_order;     // secondary strength: case ignored
    std::unique_ptr<icu::Collator> m_matching;  // primary strength: case and accents ignored
};

}  // namespace controls
