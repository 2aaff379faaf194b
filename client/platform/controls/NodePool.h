#pragma once
// NodePool: the storage of one tree's nodes, carved from chunks that grow with the tree, so that
// nodes added together lie together in memory and a tree's teardown hands its blocks back to the
// pool instead of to the heap one by one. A tree past a few megabytes takes chunks of several
// huge pages each and asks for them to be backed so (fewer page faults and TLB misses for a tree
// that does not fit the caches). A freed block is reused by the tree's next node. The pool
// lives while its tree or any node of it does (a host may hold a node past its tree). Used on the
// tree's thread only, as the tree is.

#include <cstddef>
#include <memory>
#include <vector>

namespace controls {

class NodePool {
public:
    static NodePool& Open();
    void Close() noexcept;  // the tree is done with it; the last block freed then frees the pool

    void* Allocate(std::size_t size);  // every block of a pool has the size of the first
    static void Free(void* block) noexcept;

    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

private:
    NodePool() = default;
    ~NodePool() = default;
    void Grow();

    struct alignas(alignof(std::max_align_t)) Header {
        NodePool* pool;
    };
    struct FreeBlock {
        FreeBlock* next;
    };

    struct ChunkDelete {
        std::size_t size;
        void operator()(std::byte* chunk) const noexcept;
    };
    std::vector<std::unique_ptr<std::byte, ChunkDelete>> m_chunks;
    std::byte* m_next = nullptr;  // the unused rest of the newest chunk
    std::byte* m_end = nullptr;
    FreeBlock* m_free = nullptr;
    std::size_t m_size = 0;    // a block: header and node
    std::size_t m_live = 0;    // blocks handed out and not freed
    std::size_t m_held = 0;    // bytes of all chunks
    bool m_closed = false;
};

}  // namespace controls
