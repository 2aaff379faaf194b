#include "controls/NodePool.h"

#include "controls/HugePages.h"

#include <algorithm>
#include <new>
#include <utility>

namespace controls {

namespace {
constexpr std::size_t kFirstChunkBlocks = 64;
constexpr std::size_t kLargestChunkBlocks = 1024;
// A tree that has outgrown this many bytes of nodes takes large chunks that may lie in huge pages;
// a smaller tree never reserves that much.
constexpr std::size_t kLargeTreeBytes = kHugePageBytes;
constexpr std::size_t kLargeChunkBytes = 4 * kHugePageBytes;
}  // namespace

NodePool& NodePool::Open() { return *new NodePool(); }

void NodePool::Close() noexcept {
    m_closed = true;
    if (m_live == 0) delete this;
}

void* NodePool::Allocate(std::size_t size) {
    const std::size_t align = alignof(Header);
    const std::size_t block = sizeof(Header) + (size + align - 1) / align * align;
    if (m_size == 0) m_size = block;
    if (block > m_size) throw std::bad_alloc();
    std::byte* at;
    if (m_free) {
        at = reinterpret_cast<std::byte*>(std::exchange(m_free, m_free->next));
    } else {
        if (m_next == m_end) Grow();
        at = std::exchange(m_next, m_next + m_size);
    }
    ++m_live;
    auto* header = new (at) Header{this};
    return header + 1;
}

void NodePool::Grow() {
    // Chunks double up to a bound: a small tree stays small, a large one needs few chunks.
    // A large chunk is whole huge pages; the bytes after its last whole block stay unused.
    const std::size_t bytes = m_held >= kLargeTreeBytes
                                  ? kLargeChunkBytes
                                  : m_size * std::min(kFirstChunkBlocks << std::min<std::size_t>(m_chunks.size(), 4), kLargestChunkBlocks);
    m_chunks.reserve(m_chunks.size() + 1);  // so that the chunk made next cannot be lost
    m_chunks.emplace_back(static_cast<std::byte*>(AllocateHugePageBlock(bytes)), ChunkDelete{bytes});
    m_next = m_chunks.back().get();
    m_end = m_next + bytes / m_size * m_size;
    m_held += bytes;
}

void NodePool::ChunkDelete::operator()(std::byte* chunk) const noexcept { FreeHugePageBlock(chunk, size); }

void NodePool::Free(void* block) noexcept {
    if (!block) return;
    Header* header = static_cast<Header*>(block) - 1;
    NodePool* pool = header->pool;
    pool->m_free = new (header) FreeBlock{pool->m_free};
    if (--pool->m_live == 0 && pool->m_closed) delete pool;
}

}  // namespace controls
