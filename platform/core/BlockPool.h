#pragma once
// Memory for the small objects that play makes and drops every few frames (routine frames and their
// states, tween states, callbacks too big to be held in place): a freed block is kept by its size class
// and handed out again, so a steady frame allocates nothing once play has warmed up. Blocks above the
// largest class come from the heap as usual. Main thread only, like the rest of the core; the kept blocks
// live as long as the process.

#include <cstddef>
#include <memory>
#include <new>

namespace platform {

namespace detail {
void* PoolAllocate(std::size_t size);
void PoolFree(void* block, std::size_t size) noexcept;
}  // namespace detail

// A standard allocator over the pool, for containers and allocate_shared.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: allocators convert implicitly
    T* allocate(std::size_t n) { return static_cast<T*>(detail::PoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { detail::PoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// A shared object whose block (object and count together) comes from the pool.
template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace platform
