/*
 * Hands out one process-wide collation under a lock and replaces it when the person's locale name
 * changes; callers still holding the old one keep it alive.
 */
#include "controls/Collation.h"

#include "com/UserLocale.h"
#include "controls/IcuCollation.h"

#include <mutex>

namespace controls {

std::shared_ptr<const Collation> Collation::User() {
    static std::mutex mutex;
    static std::string name;
    static std::shared_ptr<const Collation> collation;
    const std::string wanted = com::UserLocaleName(com::LocaleCategory::Collate);
    const std::lock_guard lock(mutex);
    if (!collation || wanted != name) {
        collation = std::make_shared<IcuCollation>(wanted);
        // Stored after the build, so a constructor that throws leaves the old pair matching.
        name = wanted;
    }
    return collation;
}

}  // namespace controls
