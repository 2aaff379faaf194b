// The host frame's dialog definition ("dialog.axs") on any text: a definition that keeps its
// rules (positive size, at most three buttons with captions and distinct answers 1 to 3), or a
// com::Error.
#include "FuzzInput.h"

#include "hostframe/DialogDefinition.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        const auto definition = outside::DialogDefinition::Parse(fuzz::Text(data, size), "dialog.axs");
        FUZZ_CHECK(definition.width > 0 && definition.height > 0);
        FUZZ_CHECK(definition.buttons.size() <= 3);
        std::set<int32_t> answers;
        for (const auto& button : definition.buttons) {
            FUZZ_CHECK(!button.caption.empty());
            FUZZ_CHECK(button.answer >= 1 && button.answer <= 3 && answers.insert(button.answer).second);
        }
    } catch (const com::Error& e) {
        FUZZ_CHECK(e.Number() == outside::DialogDefinitionError);
    }
    return 0;
}
