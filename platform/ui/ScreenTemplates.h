#pragma once
// Screen templates as code: a builder function per resource path ("GUI/" + class name) makes the
// screen's object tree and returns its root. Builders register once at start-up (or in a test);
// instantiating runs the builder inside a batch so that every creation step sees the whole tree.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

class ScreenTemplates {
  public:
    using Builder = std::function<GameObject*()>;
    // Replaces a builder already registered under the path.
    static void Register(std::string path, Builder builder);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    // The new root, or null when no builder is registered (or it built nothing).
    static GameObject* Instantiate(std::string_view path);
    static void Clear();
};

}  // namespace platform
