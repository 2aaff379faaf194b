/*
 * Creates one TempFolder on the first call and returns that folder's path from then on.
 */
#include "ScratchFolder.h"

#include "support/TempFolder.h"

namespace bench {

const std::filesystem::path& ScratchFolder() {
    static const test::TempFolder folder;
    return folder.Path();
}

}  // namespace bench
