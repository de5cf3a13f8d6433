#pragma once
// SQLite's own allocations, served from kept blocks. Every set runs a statement that mallocs and frees a
// handful of buffers inside SQLite; the game sets preferences during play (money, play time), and a frame
// must not reach the system allocator. Freed blocks go back on a list per size class and are handed out
// again, so once the sizes a statement needs have been seen, a set allocates nothing new.

#include <cstddef>

namespace platform {

class SqliteMemoryPool {
  public:
    // Installs the pool as SQLite's allocator. Must run before SQLite is first used in the process; later
    // calls do nothing. False when SQLite refused it (already started by someone else): SQLite then keeps
    // its default allocator, which works the same but allocates per statement.
    static bool Install();

    // Blocks handed to SQLite and not yet given back; blocks kept for reuse (for tests).
    static std::size_t BlocksInUse();
    static std::size_t BlocksKept();
};

}  // namespace platform
