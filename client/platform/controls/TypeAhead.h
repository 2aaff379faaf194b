#pragma once
// TypeAhead: where typing letters moves the selection in a tree or list. The characters typed
// close together make a prefix; the next shown item whose text starts with it as the person's
// locale collates (Collation: case ignored, and accents where the locale ignores them) is the
// target, searched from the current item on and wrapping round. The same letter typed again
// moves on to the next item starting with it. A pause longer than Pause starts a new prefix.
// The clock is given, so tests need not wait.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class Collation;

class TypeAhead {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds Pause{1000};

    TypeAhead();
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // The position to select among the shown texts (top to bottom) once the character, a UTF-16
    // code unit as KeyPress carries it, is typed; current is the selected position, if any.
    // Nothing when no text matches, or for a control character (which also ends the prefix).
    std::optional<std::size_t> Type(int16_t character, const std::vector<std::string>& texts,
                                    std::optional<std::size_t> current);

private:
    bool Matches(const Collation& collation, const std::string& text) const;

    Clock m_clock;
    std::string m_prefix;  // folded
    std::chrono::steady_clock::time_point m_last{};
};

}  // namespace controls
