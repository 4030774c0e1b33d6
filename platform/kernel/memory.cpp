// Global memory: blocks behind 16-bit handles. Blocks never move, so a lock
// only counts; the pointer stays valid until GlobalFree.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "kernel/handles.h"
#include "vlplatform/windows.h"

namespace vlp {
namespace {

// What 386 enhanced mode hands one block at most.
constexpr DWORD kLargestBlock = 16u * 1024 * 1024 - 64 * 1024;

struct Block {
    std::unique_ptr<std::byte[]> data;
    DWORD size = 0;
    UINT flags = 0;
    int locks = 0;
};

struct GlobalHeap {
    std::mutex mutex;
    // Values of the form 0x..6 like real global handles; distinct from instances by use only.
    KernelHandles<Block> blocks{0x0046, 0xFFFE, 8};
};

GlobalHeap& Heap() {
    static auto* heap = new GlobalHeap;
    return *heap;
}

}  // namespace
}  // namespace vlp

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (bytes > vlp::kLargestBlock) return 0;
    auto block = std::make_unique<vlp::Block>();
    // One byte at least, so even an empty block locks to a real address.
    block->data.reset(new (std::nothrow) std::byte[std::max<DWORD>(bytes, 1)]);
    if (!block->data) return 0;
    if (flags & GMEM_ZEROINIT) std::memset(block->data.get(), 0, std::max<DWORD>(bytes, 1));
    block->size = bytes;
    block->flags = flags;
    auto& heap = vlp::Heap();
    std::lock_guard lock(heap.mutex);
    return heap.blocks.Add(std::move(block));
}

void* GlobalLock(HGLOBAL mem) {
    auto& heap = vlp::Heap();
    std::lock_guard lock(heap.mutex);
    vlp::Block* block = heap.blocks.Find(mem);
    if (!block) return nullptr;
    if (block->flags & GMEM_MOVEABLE) ++block->locks;
    return block->data.get();
}

BOOL GlobalUnlock(HGLOBAL mem) {
    auto& heap = vlp::Heap();
    std::lock_guard lock(heap.mutex);
    vlp::Block* block = heap.blocks.Find(mem);
    if (!block) return FALSE;
    if (block->locks > 0) --block->locks;
    // TRUE while the block stays locked.
    return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    auto& heap = vlp::Heap();
    std::lock_guard lock(heap.mutex);
    return heap.blocks.Remove(mem) ? 0 : mem;
}

DWORD GlobalSize(HGLOBAL mem) {
    auto& heap = vlp::Heap();
    std::lock_guard lock(heap.mutex);
    const vlp::Block* block = heap.blocks.Find(mem);
    return block ? block->size : 0;
}

DWORD GetFreeSpace(UINT flags) {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Callers treat the figure as a signed long; keep it there.
    const unsigned long long bytes = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize);
    return DWORD(std::min<unsigned long long>(bytes, 0x7FFFFFFFull));
}
