/*
 * Turns JSON text into a checked DialogDefinition. Load and Parse differ only in where the text
 * comes from: both hand the parsed document to Read, which stops at the first bad value and fails
 * on the field that holds it, so a definition that is returned has a positive size and at most
 * three buttons with distinct answers.
 */
#include "hostframe/DialogDefinition.h"

#include "json/JsonDocument.h"

#include <set>

namespace outside {

namespace {
constexpr char kSource[] = "Hostframe.DialogDefinition";
constexpr std::size_t kMaxButtons = 3;
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

DialogDefinition Read(const json::Document& doc) {
    const json::Field dialog = doc.Root().At("dialog");
    DialogDefinition definition;
    // The member is its own fallback, so a file without a width keeps 7200.
    definition.width = dialog.IntOr("width", definition.width);
    definition.height = dialog.IntOr("height", definition.height);
    if (definition.width <= 0 || definition.height <= 0) dialog.Fail("the size must be positive");
    std::set<int32_t> answers;
    if (auto buttons = dialog.Find("buttons")) {
        const auto items = buttons->Items();
        if (items.size() > kMaxButtons) buttons->Fail("a dialog has at most three buttons");
        for (const json::Field& button : items) {
            DialogButton made{button.At("caption").String(), button.At("answer").Int()};
            if (made.caption.empty()) button.At("caption").Fail("a button needs a caption");
            if (made.answer < 1 || made.answer > 3) button.At("answer").Fail("the answer must be 1, 2 or 3");
            // insert gives false for an answer already seen: with 1, 2, 1 the third button fails.
            if (!answers.insert(made.answer).second)
                button.At("answer").Fail("the answer " + std::to_string(made.answer) + " is used twice");
            definition.buttons.push_back(std::move(made));
        }
    }
    return definition;
}
}  // namespace

DialogDefinition DialogDefinition::Load(const std::filesystem::path& file) {
    return Read(json::Document::Load(file, kMaxFileBytes, DialogDefinitionError, kSource));
}

DialogDefinition DialogDefinition::Parse(std::string_view text, std::string name) {
    return Read(json::Document::Parse(text, std::move(name), DialogDefinitionError, kSource));
}

}  // namespace outside
