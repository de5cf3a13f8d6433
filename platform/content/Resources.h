#pragma once
// Loading content by path: records (data assets), templates and the files behind content scenes.
//
// Paths are relative to the content root without the ".json" extension ("Datas/_List/Skins"); one record
// of a file that holds several is named "Datas/Items#Sword". Paths come from data, so one that is empty,
// absolute, or has "..", "." or empty segments or a backslash is refused.
//
// Record files hold one record or several:
//   {"type": "ListSkinDataVXT", "fields": {...}}
//   {"records": [{"id": "Sword", "type": "ItemVXT", "fields": {...}}, ...]}
// Every load of the same path gives the same shared object until the cache is cleared. A load that fails
// (missing file, bad JSON, a field of the wrong form, a missing record or type) gives none and logs one
// error naming the file and, when it is about a value, the field. So does a load of the wrong type.
//
// Sprite files ("Sprites/Coin") are read the same way and shared the same way; their form is in
// SpriteAsset.h.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/content/Prefab.h"
#include "platform/content/ScriptableObject.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Runtime.h"

namespace platform {

class Sprite;
struct SpriteAsset;

// An asynchronous load. `asset` and isDone() are set together on a later frame; asset stays none (and
// failed() is true) when the load failed.
template <class T>
class ResourceRequest : public AsyncOperation {
  public:
    std::shared_ptr<T> asset;
};

class Resources {
  public:
    // Default: the repository's content/ folder (ZOV_CONTENT_DIR). Changing it clears the caches.
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
    // Drops every cached record and template (holders keep theirs).
    static void ClearCache();

    // A record of type T (or a template, for T = Prefab); none on failure or when it is not a T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Completes at the start of a later frame (needs a Runtime).
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string path);
    static std::shared_ptr<Prefab> LoadTemplate(std::string_view path);
    // A sprite file; none on failure (logged, naming the file and the value at fault).
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // What the file said about a sprite loaded from it (texture or swatch, pivot); null for a sprite made in
    // code or one whose file has left the cache. Valid until the cache is cleared.
    static const SpriteAsset* SpriteAssetOf(const Sprite& sprite);

    // Internal to the loaders: throwing forms (ContentError), and the file reader.
    static std::shared_ptr<ScriptableObject> LoadRecordOrThrow(std::string_view path);
    static std::shared_ptr<Prefab> LoadTemplateOrThrow(std::string_view path);
    static std::shared_ptr<Sprite> LoadSpriteOrThrow(std::string_view path);
    // Reads "<path>.json" under the root. `path` is checked first.
    static nlohmann::json ReadContentFile(std::string_view path);
    // The checked form of a path: the file part (no extension) and the record id after '#', if any.
    static void SplitPath(std::string_view path, std::string& file, std::string& recordId);

  private:
    static std::shared_ptr<ScriptableObject> LoadRecordLogged(std::string_view path);
    static void LogWrongType(std::string_view path, std::type_index actual, std::type_index wanted);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, Prefab>) {
        return LoadTemplate(path);
    } else {
        static_assert(std::is_base_of_v<ScriptableObject, T>,
                      "Resources::Load takes a record type or Prefab");
        auto record = LoadRecordLogged(path);
        if (!record) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed) {
            const ScriptableObject& actual = *record;
            LogWrongType(path, typeid(actual), typeid(T));
        }
        return typed;
    }
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(std::string path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    // Handed over at the start of the next frame: the caller always sees isDone() false first.
    Runtime::Current().Post([request, path = std::move(path)] {
        request->asset = Load<T>(path);
        if (request->asset)
            request->Complete();
        else
            request->Fail();
    });
    return request;
}

}  // namespace platform
