#pragma once
// A dialog definition file ("dialog.axs"): the default size and the buttons, each with its
// caption and the answer it writes when clicked ("answer": n writes MODAL_DIALOG_BUTTONn_CLICKED
// = True into the window's store).
//
//   { "dialog": { "width": 7200, "height": 5400,
//                 "buttons": [ { "caption": "OK", "answer": 1 }, { "caption": "Cancel", "answer": 2 } ] } }
//
// Sizes are in twips; at most three buttons, each answer 1, 2 or 3 and used once. A file has at
// most 1 MiB.

#include "com/Error.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace outside {

// Error number of a dialog definition that cannot be read.
inline constexpr int32_t DialogDefinitionError = com::err::ObjectErrorBase + 0x320;

struct DialogButton {
    std::string caption;
    int32_t answer = 0;
};

struct DialogDefinition {
    int32_t width = 7200;
    int32_t height = 5400;
    std::vector<DialogButton> buttons;

    static DialogDefinition Load(const std::filesystem::path& file);
    static DialogDefinition Parse(std::string_view text, std::string name);
};

}  // namespace outside
