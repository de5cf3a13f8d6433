/*
 * Counts heap allocations per thread while leaving the real work to glibc. The operator new forms
 * go through Allocate or AllocateAligned into the malloc and aligned_alloc defined here, so each
 * of them is counted once, at the C level. There Note adds to the thread's counters, compares the
 * caller with the driver's code ranges and may report the allocation for tracing. The ranges stay
 * empty until CountDriverApart fills them, and until then nothing is put down to the driver.
 * Releases are not counted, so the totals only grow and can be subtracted from one another.
 */
#include "bench/AllocationCounter.h"

#include <link.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

// Replaces the allocation functions of the benchmark program, operator new and the C ones under it (every
// library linked into it allocates through these), with glibc's own plus a count per thread.

namespace {

// Initialised by a constant, so malloc can touch it at any time, even before this file's dynamic
// initialisers have run.
thread_local uint64_t tCount = 0;
thread_local int tTraceDepth = 0;
// ZOV_BENCH_ALLOC_TRACE=N: the first N traced allocations reach AllocationTraced (0 or unset: none).
uint64_t TraceBudget() {
    const char* text = std::getenv("ZOV_BENCH_ALLOC_TRACE");
    return text ? std::strtoull(text, nullptr, 10) : 0;
}
// Reads as zero until its initialiser runs, so allocations made earlier in start-up are counted
// but never traced. The budget is shared by all threads.
uint64_t gTraceLeft = TraceBudget();

// The executable code of the graphics driver's libraries, once CountDriverApart has looked for them.
struct CodeRange {
    std::uintptr_t begin, end;
};
constexpr int kMaxDriverRanges = 32;
CodeRange gDriverRanges[kMaxDriverRanges];
int gDriverRangeCount = 0;
thread_local uint64_t tDriverCount = 0;

// Ranges are half open: an address equal to `end` belongs to no range.
bool InDriver(const void* caller) {
    const auto at = reinterpret_cast<std::uintptr_t>(caller);
    for (int i = 0; i < gDriverRangeCount; ++i)
        if (at >= gDriverRanges[i].begin && at < gDriverRanges[i].end) return true;
    return false;
}

// A driver allocation goes into both counters, so the driver's share has to be subtracted: 10
// allocations with 4 from the driver read as 10 and 4, leaving 6 for the rest.
void Note(std::size_t size, const void* caller) {
    ++tCount;
    if (gDriverRangeCount > 0 && InDriver(caller)) {
        ++tDriverCount;
        return;  // not traced either
    }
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
    // The return address must be taken here, in the interposed function itself; inside Note it
    // would point back into this file instead of at the caller.
    Note(size, __builtin_return_address(0));
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    // The product serves only as the size reported to a trace; glibc gets both factors separately.
    Note(count * size, __builtin_return_address(0));
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Note(size, __builtin_return_address(0));
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    Note(size, __builtin_return_address(0));
    return __libc_memalign(align, size);
}
void* memalign(std::size_t align, std::size_t size) {
    Note(size, __builtin_return_address(0));
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    Note(size, __builtin_return_address(0));
    void* p = __libc_memalign(align, size);
    // Failure is reported by the return value, and `*out` is left untouched.
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace {

void* Allocate(std::size_t size) {
    // Operator new must give a non-null pointer even for zero bytes, so a zero request becomes one
    // byte.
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

uint64_t DriverAllocationCount() {
    return tDriverCount;
}

bool CountDriverApart() {
    // Starting from zero lets a later call rebuild the table, for instance after more libraries
    // were loaded, instead of appending duplicates.
    gDriverRangeCount = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name ? info->dlpi_name : "";
            bool driver = false;
            for (const char* part : {"/dri/", "libGL", "libgallium", "libglapi", "libLLVM", "libEGL"})
                driver = driver || std::strstr(name, part) != nullptr;
            // Zero tells dl_iterate_phdr to go on to the next library; any other value would end
            // the walk.
            if (!driver) return 0;
            for (int i = 0; i < info->dlpi_phnum && gDriverRangeCount < kMaxDriverRanges; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                // Return addresses lie in executable code, so only loaded segments with the
                // execute flag matter.
                if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
                // Segment addresses are relative to the load base: base 0x700000 with p_vaddr
                // 0x1000 and p_memsz 0x500 gives 0x701000 up to, not including, 0x701500.
                const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
                gDriverRanges[gDriverRangeCount++] = {begin, begin + ph.p_memsz};
            }
            return 0;
        },
        nullptr);
    return gDriverRangeCount > 0;
}

TraceAllocations::TraceAllocations() {
    // A depth rather than a flag, so when nested scopes end, tracing goes on until the outermost
    // is gone.
    ++tTraceDepth;
}

TraceAllocations::~TraceAllocations() {
    --tTraceDepth;
}

// Kept out of line and observable, so a debugger can stop on it.
[[gnu::noinline]] void AllocationTraced(std::uint64_t size) {
    // Makes the compiler treat `size` as used and memory as changed, so the otherwise empty call
    // is not optimised away.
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
    // The exception has to be caught here, since one leaving a noexcept function would terminate
    // the program.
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

// All forms of delete end in the same free, which needs neither size nor alignment because plain
// and aligned blocks both come from glibc's heap.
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
