#pragma once
// Every callback the engine runs (steps, routine resumptions, tween and UI callbacks, event handlers, async
// completions) runs inside a guard: a failure is logged and ends only that callback.

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

template <class F>
bool Guarded(std::string_view what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + std::string(what));
    }
    return false;
}

}  // namespace platform
