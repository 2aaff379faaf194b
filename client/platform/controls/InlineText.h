#pragma once
// InlineText<N>: a text kept inside its owner up to N bytes, on the heap beyond. A tree node keeps
// its key this way, so that comparing a key found through the key index reads the node the
// lookup wants anyway instead of another block somewhere on the heap.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace controls {

template <std::size_t N>
class InlineText {
    static_assert(N >= sizeof(char*), "the inline bytes also hold the pointer to a longer text");

public:
    InlineText() = default;
    explicit InlineText(std::string_view text) { Assign(text); }
    InlineText(const InlineText&) = delete;
    InlineText& operator=(const InlineText&) = delete;
    ~InlineText() {
        if (OnHeap()) delete[] Heap();
    }

    std::string_view View() const noexcept { return {OnHeap() ? Heap() : m_bytes, m_size}; }
    bool Empty() const noexcept { return m_size == 0; }

    // The old text stays until the new one has its place, so a failed allocation changes nothing.
    void Assign(std::string_view text) {
        if (text.size() > UINT32_MAX) throw std::length_error("text too long");
        char* heap = text.size() > N ? new char[text.size()] : nullptr;
        if (heap) std::memcpy(heap, text.data(), text.size());
        char* old = OnHeap() ? Heap() : nullptr;  // freed last: the new text may be a view of it
        if (heap) std::memcpy(m_bytes, &heap, sizeof heap);
        else std::memmove(m_bytes, text.data(), text.size());
        m_size = static_cast<uint32_t>(text.size());
        delete[] old;
    }

private:
    bool OnHeap() const noexcept { return m_size > N; }
    char* Heap() const noexcept {
        char* heap;
        std::memcpy(&heap, m_bytes, sizeof heap);
        return heap;
    }

    // The text itself, or (beyond N bytes) the pointer to it; no union, so the size packs after it.
    char m_bytes[N];
    uint32_t m_size = 0;
};

}  // namespace controls
