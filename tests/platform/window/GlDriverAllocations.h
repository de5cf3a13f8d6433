#pragma once
// The system's OpenGL driver keeps some of what it allocates for a context after the context and its library
// are gone (unloaded before the leak check could even name them); those are not this program's leaks. A test
// that draws holds one of these while it talks to the driver; everything else the sanitizers check as ever.

#if defined(__SANITIZE_ADDRESS__)
#define ZOV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOV_LEAK_CHECKED 1
#endif
#endif
#ifdef ZOV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::testing {

struct DriverAllocationsNotLeaks {
    // Written out (not defaulted), so that a guard is never an unused variable where there is no leak check.
    DriverAllocationsNotLeaks() {}
#ifdef ZOV_LEAK_CHECKED
    __lsan::ScopedDisabler disabled;
#endif
};

}  // namespace platform::testing
