#include "platform/core/BlockPool.h"

#include <cstdint>

namespace platform::detail {

namespace {

// Classes of 16 bytes up to 2 KiB: routine frames and tween states fall well inside.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* free[kClasses] = {};
};

Pool& ThePool() {
    // Never freed: blocks handed out may come back while statics are torn down.
    static Pool* pool = new Pool();
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

// Under AddressSanitizer every block goes back to the heap, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif

}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size == 0) size = 1;
    if (!kKeepBlocks || size > kLargest) return ::operator new(size);
    FreeBlock*& head = ThePool().free[ClassOf(size)];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new((ClassOf(size) + 1) * kGrain);
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (!kKeepBlocks || size > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = ThePool().free[ClassOf(size)];
    auto* b = static_cast<FreeBlock*>(block);
    b->next = head;
    head = b;
}

}  // namespace platform::detail
