/*
 * Heap requests, whether from C code or from `new`, meet in the C functions here, which note them
 * and pass them on to the matching __libc_ entry point. The C++ operators reach those functions
 * through Allocate and AllocateAligned, so one `new` is counted once, and releases are not
 * counted. The count and the trace depth belong to the calling thread, while the trace budget is
 * shared by the whole process.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Replaces the allocation functions of the benchmark program, operator new and the C ones under it (every
// library linked into it allocates through these), with glibc's own plus a count per thread.

namespace {

thread_local uint64_t tCount = 0;
// A depth, not a flag, so scopes can nest: with two alive, ending the inner one leaves 1 and
// tracing goes on.
thread_local int tTraceDepth = 0;
// ZOV_BENCH_ALLOC_TRACE=N: the first N traced allocations reach AllocationTraced (0 or unset: none).
uint64_t TraceBudget() {
    const char* text = std::getenv("ZOV_BENCH_ALLOC_TRACE");
    return text ? std::strtoull(text, nullptr, 10) : 0;
}
// Read once during static initialisation; until then it is zero, so earlier allocations are
// counted but not traced.
uint64_t gTraceLeft = TraceBudget();

// Runs inside malloc, so nothing here may allocate, or it would re-enter itself. It is called
// before glibc is asked, so a request that fails is counted too.
void Note(std::size_t size) {
    ++tCount;
    if (tTraceDepth > 0 && gTraceLeft > 0) {
        --gTraceLeft;
        bench::AllocationTraced(size);
    }
}

}  // namespace

// The C allocation functions, interposed for the whole program (the outside libraries allocate through
// malloc directly), on top of glibc's own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t align, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    Note(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Note(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    // A resize counts as one allocation even if the block stays in place, and the size noted is
    // the new total, not the growth.
    Note(size);
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    Note(size);
    return __libc_memalign(align, size);
}
void* memalign(std::size_t align, std::size_t size) {
    Note(size);
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    Note(size);
    void* p = __libc_memalign(align, size);
    // Failure is reported through the return value, with *out left untouched.
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace {

void* Allocate(std::size_t size) {
    // `new` must return a non-null pointer even for zero bytes, while malloc(0) may return null,
    // which would be taken for failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (void* p = std::aligned_alloc(static_cast<std::size_t>(align), size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

uint64_t AllocationCount() {
    return tCount;
}

TraceAllocations::TraceAllocations() {
    ++tTraceDepth;
}

TraceAllocations::~TraceAllocations() {
    --tTraceDepth;
}

// Kept out of line and observable, so a debugger can stop on it.
[[gnu::noinline]] void AllocationTraced(std::uint64_t size) {
    // The empty asm takes size as an input and claims to touch memory, so the compiler cannot drop
    // the call as having no effect.
    asm volatile("" : : "r"(size) : "memory");
}

}  // namespace bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Allocate reports failure by throwing; letting that leave a noexcept function would end the
    // program, so it becomes null here.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
// Aligned blocks come from the same glibc heap, so the plain free takes them and the alignment is
// not needed.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
