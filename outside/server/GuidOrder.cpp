#include "server/GuidOrder.h"

#include <algorithm>

namespace outside {

namespace {
// The bytes from `from` on, big-endian, a missing byte as 0: a smaller key means a text earlier in
// byte order (a text that ends there is a prefix of any longer one); equal keys decide nothing.
uint64_t KeyAt(std::string_view text, std::size_t from) {
    uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = from + i;
        key = key << 8 | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0u);
    }
    return key;
}
}  // namespace

void GuidOrder::Sort(std::vector<Entry>& entries) {
    if (entries.empty()) return;
    std::size_t shared = entries.front().text.size();
    for (const Entry& entry : entries) {
        const std::string_view first = entries.front().text;
        const std::size_t most = std::min(shared, entry.text.size());
        shared = static_cast<std::size_t>(std::mismatch(first.begin(), first.begin() + most, entry.text.begin()).first -
                                          first.begin());
    }
    for (Entry& entry : entries) entry.key = KeyAt(entry.text, shared);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.text < b.text;
    });
}

}  // namespace outside
