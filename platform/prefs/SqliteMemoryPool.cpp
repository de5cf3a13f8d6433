#include "platform/prefs/SqliteMemoryPool.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// Classes of 32 bytes up to 64 KiB, doubling; bigger requests (rare: big strings, page-sized scratch of a
// large page size) go straight to malloc and are freed at once. A header in front of each block holds its
// class, so free and size need no lookup. 16 bytes keep the payload aligned for any type.
constexpr std::size_t kHeader = 16;
constexpr int kClasses = 12;
constexpr std::size_t kSmallest = 32;
constexpr int kDirect = kClasses;  // the class mark of a block malloc'ed directly

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;  // SQLite may call from any thread that uses a connection
    std::array<FreeBlock*, kClasses> free{};
    std::size_t inUse = 0;
    std::size_t kept = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

std::size_t ClassSize(int c) {
    return kSmallest << c;
}

int ClassOf(std::size_t total) {
    for (int c = 0; c < kClasses; ++c)
        if (total <= ClassSize(c)) return c;
    return kDirect;
}

struct Header {
    std::size_t cls;
    std::size_t size;  // usable bytes
};
static_assert(sizeof(Header) <= kHeader);

Header* HeaderOf(void* p) {
    return reinterpret_cast<Header*>(static_cast<char*>(p) - kHeader);
}

void* Allocate(int n) {
    if (n <= 0) return nullptr;
    const std::size_t total = static_cast<std::size_t>(n) + kHeader;
    const int c = ClassOf(total);
    void* raw = nullptr;
    Pool& pool = ThePool();
    if (c != kDirect) {
        std::lock_guard lock(pool.mutex);
        if (FreeBlock* block = pool.free[static_cast<std::size_t>(c)]) {
            pool.free[static_cast<std::size_t>(c)] = block->next;
            --pool.kept;
            raw = block;
        }
        ++pool.inUse;
    } else {
        std::lock_guard lock(pool.mutex);
        ++pool.inUse;
    }
    if (!raw) raw = std::malloc(c == kDirect ? total : ClassSize(c));
    if (!raw) {
        std::lock_guard lock(pool.mutex);
        --pool.inUse;
        return nullptr;
    }
    auto* header = static_cast<Header*>(raw);
    header->cls = static_cast<std::size_t>(c);
    header->size = (c == kDirect ? total : ClassSize(c)) - kHeader;
    return static_cast<char*>(raw) + kHeader;
}

void Release(void* p) {
    if (!p) return;
    Header* header = HeaderOf(p);
    Pool& pool = ThePool();
    if (header->cls == static_cast<std::size_t>(kDirect)) {
        {
            std::lock_guard lock(pool.mutex);
            --pool.inUse;
        }
        std::free(header);
        return;
    }
    const std::size_t cls = header->cls;  // the free link overwrites the header
    auto* block = reinterpret_cast<FreeBlock*>(header);
    std::lock_guard lock(pool.mutex);
    block->next = pool.free[cls];
    pool.free[cls] = block;
    --pool.inUse;
    ++pool.kept;
}

int UsableSize(void* p) {
    return p ? static_cast<int>(HeaderOf(p)->size) : 0;
}

void* Resize(void* p, int n) {
    if (!p) return Allocate(n);
    if (n <= 0) {
        Release(p);
        return nullptr;
    }
    const int have = UsableSize(p);
    if (n <= have) return p;
    void* grown = Allocate(n);
    if (!grown) return nullptr;  // the old block stays valid, as realloc promises
    std::memcpy(grown, p, static_cast<std::size_t>(have));
    Release(p);
    return grown;
}

int Roundup(int n) {
    const std::size_t total = static_cast<std::size_t>(n < 0 ? 0 : n) + kHeader;
    const int c = ClassOf(total);
    return c == kDirect ? n : static_cast<int>(ClassSize(c) - kHeader);
}

int Init(void*) {
    return SQLITE_OK;
}
// Kept blocks stay for the process: SQLite shuts down only at exit, if at all.
void Shutdown(void*) {}

}  // namespace

bool SqliteMemoryPool::Install() {
    static const bool installed = [] {
        static const sqlite3_mem_methods methods{Allocate, Release, Resize,   UsableSize,
                                                 Roundup,  Init,    Shutdown, nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    return installed;
}

std::size_t SqliteMemoryPool::BlocksInUse() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.inUse;
}

std::size_t SqliteMemoryPool::BlocksKept() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.kept;
}

}  // namespace platform
