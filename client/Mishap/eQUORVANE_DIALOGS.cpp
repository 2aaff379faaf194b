/*
 * Maps a dialog number to its title through a constant table.
 */
#include "Mishap/eQUORVANE_DIALOGS.h"

#include <algorithm>
#include <array>

namespace Mishap {

namespace {
struct DialogTitle {
    eQUORVANE_DIALOGS dialog;
    std::string_view text;
};

constexpr std::array kTitles{
    DialogTitle{eQUORVANE_DIALOGS::SiteDeploy, "Site Deploy"},
};
}  // namespace

std::string_view TitleText(eQUORVANE_DIALOGS dialog) {
    const auto found =
        std::find_if(kTitles.begin(), kTitles.end(), [dialog](const DialogTitle& t) { return t.dialog == dialog; });
    // The first row serves values without a row, so the table must stay non-empty with SiteDeploy
    // first.
    return found == kTitles.end() ? kTitles.front().text : found->text;
}

}  // namespace Mishap
