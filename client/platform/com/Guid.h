#pragma once
// Class, interface and type library identifiers. Named identifiers are written as braced text and
// checked when compiled: Guid::Literal("{...}") with a bad text does not build.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace com {

class Guid {
public:
    constexpr Guid() = default;

    // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits in either case); fails with
    // error 5 naming the text.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& out);
    static consteval Guid Literal(const char* text) {
        Guid g;
        if (!g.ParseInto(std::string_view(text))) throw "malformed GUID literal";
        return g;
    }

    std::string ToString() const;  // upper-case braced form
    bool IsNull() const { return *this == Guid(); }

    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
    std::size_t Hash() const;

private:
    static constexpr int HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    constexpr bool ParseInto(std::string_view text) {
        // Byte positions of the 16 pairs of hex digits in the braced form.
        constexpr std::array<int, 16> pairs{1, 3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29, 31, 33, 35};
        if (text.size() != 38 || text[0] != '{' || text[37] != '}') return false;
        if (text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-') return false;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const int hi = HexValue(text[pairs[i]]);
            const int lo = HexValue(text[pairs[i] + 1]);
            if (hi < 0 || lo < 0) return false;
            m_bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return true;
    }

    std::array<uint8_t, 16> m_bytes{};  // in the order the text shows them
};

}  // namespace com

template <>
struct std::hash<com::Guid> {
    std::size_t operator()(const com::Guid& g) const noexcept { return g.Hash(); }
};
