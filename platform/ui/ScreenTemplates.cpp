/*
 * Keeps a process-wide table from path to builder function and runs a builder on request between
 * the runtime's batch calls.
 */
#include "platform/ui/ScreenTemplates.h"

#include <map>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {
// The map is created on first use, so registering during static initialisation works. The
// transparent comparator lets find() take a string_view without making a string.
std::map<std::string, ScreenTemplates::Builder, std::less<>>& Builders() {
    static std::map<std::string, ScreenTemplates::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

void ScreenTemplates::Register(std::string path, Builder builder) {
    Builders()[std::move(path)] = std::move(builder);
}

void ScreenTemplates::Unregister(std::string_view path) {
    auto it = Builders().find(path);
    if (it != Builders().end()) Builders().erase(it);
}

bool ScreenTemplates::Has(std::string_view path) {
    return Builders().find(path) != Builders().end();
}

GameObject* ScreenTemplates::Instantiate(std::string_view path) {
    auto it = Builders().find(path);
    if (it == Builders().end()) return nullptr;
    const Builder builder = it->second;  // a builder may register others
    // Stays null if the builder fails before returning, so callers must expect null even for a
    // registered path.
    GameObject* root = nullptr;
    Runtime& rt = Runtime::Current();
    rt.BeginBatch();
    Guarded("screen builder", [&] { root = builder(); });
    rt.EndBatch();
    return root;
}

void ScreenTemplates::Clear() {
    Builders().clear();
}

}  // namespace platform
