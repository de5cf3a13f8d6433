/*
 * Turns content paths into shared records, templates and sprites, with caches for each kept in one
 * process-wide state. A path is first split and checked, then looked up in the cache under its
 * normalised form, and only on a miss is the JSON file read, checked and decoded. Record and
 * template loads can call one another through reference fields, so they run inside a session that
 * counts nesting and undoes its cache entries when the outermost load fails. Sprites refer to no
 * other content objects and enter the cache only after every check has passed. The throwing
 * loaders do the work, while the logging forms wrap them and turn a failure into one log line and
 * a null result.
 */
#include "platform/content/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/SpriteAsset.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"

namespace platform {

// Sections: state and caches; paths and files; records; templates; field references.

namespace {

#ifndef ZOV_CONTENT_DIR
// Fallback for builds that don't define the macro; being relative, it is resolved against the
// process's working directory.
#define ZOV_CONTENT_DIR "content"
#endif

// The caches hold shared pointers, so an entry keeps its object alive even when nobody else holds
// it. Keys are paths as SplitPath returns them, without ".json"; a record out of a several-record
// file adds "#id".
struct ContentState {
    std::filesystem::path root = ZOV_CONTENT_DIR;
    std::unordered_map<std::string, std::shared_ptr<ScriptableObject>> records;
    std::unordered_map<std::string, std::shared_ptr<Prefab>> templates;
    // Sprites hold nothing that could be broken by a failing load around them, so they stay cached.
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    // Keyed by instance id, which is never reused, so a sprite gone from the cache cannot be mistaken
    // for a later one.
    std::unordered_map<InstanceId, SpriteAsset> spriteAssets;
    // A load may pull in others (records referencing records, templates referencing templates). Entries
    // go into the cache before their fields are read so that cycles meet the same object; if the
    // outermost load fails, everything it added goes too, since those may hold the broken object.
    int depth = 0;
    // Only cache insertions of the running session are listed, never hits, so a rollback leaves
    // entries from earlier loads alone.
    std::vector<std::pair<bool, std::string>> added;  // (is template, key)
    // Record files read during the current load, by file: a load that pulls in many records of one file
    // (a world's catalogue) reads and parses it once. Dropped when the outermost load ends, so a later
    // load sees the file as it is then.
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> documents;
};

ContentState& State() {
    // Never destroyed: cached records are Objects, and the instance registry they leave on destruction may
    // already be gone during static destruction at exit.
    static ContentState* state = new ContentState();
    return *state;
}

// Runs a load as part of the current session; rolls the session's cache entries back if the outermost
// load fails.
template <class F>
auto InSession(F&& load) {
    // Example: record A refers to record B. A runs at depth 1 and B at depth 2; B succeeds and
    // depth falls back to 1, but B stays listed in `added`. If a later field of A fails, depth
    // reaches 0 and both A and B are erased, because B may point back at the half-read A.
    ContentState& s = State();
    ++s.depth;
    try {
        auto result = load();
        // A nested success must not clear the lists: its entries are only final once the outermost
        // load has succeeded.
        if (--s.depth == 0) {
            s.added.clear();
            s.documents.clear();
        }
        return result;
    } catch (...) {
        // At an inner level the exception only passes through; the erasing waits for the outermost
        // level, which knows the whole list. Holders of an erased object keep it alive, but the
        // next load of its path builds a new one.
        if (--s.depth == 0) {
            s.documents.clear();
            for (const auto& [isTemplate, key] : s.added) {
                if (isTemplate)
                    s.templates.erase(key);
                else
                    s.records.erase(key);
            }
            s.added.clear();
        }
        throw;
    }
}

std::string FileName(const std::string& file) {
    return file + ".json";
}

}  // namespace

// Cache keys are relative to the root, so entries kept across a change would answer for files of
// the old folder.
void Resources::SetContentRoot(std::filesystem::path root) {
    State().root = std::move(root);
    ClearCache();
}

const std::filesystem::path& Resources::ContentRoot() {
    return State().root;
}

// Objects already handed out live on through their holders, but pointers from SpriteAssetOf dangle
// after this, and loading the same path again gives a different object. The session's own
// bookkeeping (depth, added, documents) is left alone.
void Resources::ClearCache() {
    State().records.clear();
    State().templates.clear();
    State().sprites.clear();
    State().spriteAssets.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Paths and files

void Resources::SplitPath(std::string_view path, std::string& file, std::string& recordId) {
    // The path goes into log lines: keep control characters out of them.
    std::string shown(path);
    // The cast matters: where char is signed, bytes of 0x80 and up would count as negative and
    // turn every non-ASCII UTF-8 letter into '?'.
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
    // Throws on each call, so the checks below can rely on the earlier ones: front() is reached
    // only when the path isn't empty.
    auto refuse = [&](const std::string& why) { throw ContentError(shown, "", "refused path: " + why); };
    if (path.empty()) refuse("empty");
    if (path.find('\0') != std::string_view::npos) refuse("contains a NUL character");
    if (path.find('\\') != std::string_view::npos) refuse("contains a backslash");
    if (path.front() == '/') refuse("absolute paths are not content paths");
    const size_t hash = path.find('#');
    std::string_view filePart = path.substr(0, hash);
    // Cleared first, as the caller's string may hold an old value; an empty id means that the path
    // named a whole file. "Datas/Items.json#Sword" gives file "Datas/Items" and id "Sword", while
    // "Datas/Items#" is refused.
    recordId.clear();
    if (hash != std::string_view::npos) {
        recordId = std::string(path.substr(hash + 1));
        if (recordId.empty() || recordId.find('#') != std::string::npos) refuse("bad record id after '#'");
    }
    constexpr std::string_view kExtension = ".json";
    // One extension is dropped, so "Skins" and "Skins.json" share one cache key. The strict >
    // keeps a bare ".json" from becoming an empty name.
    if (filePart.size() > kExtension.size() && filePart.ends_with(kExtension))
        filePart.remove_suffix(kExtension.size());
    size_t start = 0;
    // The <= lets the loop run once more at the very end, which catches a trailing slash: for "a/"
    // the second pass starts at 2, equal to the size, and finds an empty segment. An empty file
    // part, as in "#Sword", is refused the same way.
    while (start <= filePart.size()) {
        size_t end = filePart.find('/', start);
        if (end == std::string_view::npos) end = filePart.size();
        const std::string_view segment = filePart.substr(start, end - start);
        if (segment.empty()) refuse("empty path segment");
        if (segment == "." || segment == "..") refuse("'.' and '..' segments are not allowed");
        start = end + 1;
    }
    file = std::string(filePart);
}

nlohmann::json Resources::ReadContentFile(std::string_view path) {
    std::string file, recordId;
    // A record id in the path is accepted but has no effect here: the whole file is returned.
    SplitPath(path, file, recordId);
    const std::string shown = FileName(file);
    std::ifstream in(State().root / shown, std::ios::binary);
    if (!in) throw ContentError(shown, "", "no such file under the content root");
    std::ostringstream text;
    text << in.rdbuf();
    // The parser's own exception type is translated because the field loaders below catch
    // ContentError alone, and add the referring file and field to it.
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(shown, "", std::string("not valid JSON: ") + e.what());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Records

std::shared_ptr<ScriptableObject> Resources::LoadRecordOrThrow(std::string_view path) {
    std::string file, recordId;
    SplitPath(path, file, recordId);
    // Built from the split parts rather than from the raw path, so different spellings of one path
    // meet the same entry.
    const std::string key = recordId.empty() ? file : file + "#" + recordId;
    ContentState& s = State();
    // During a cycle this may return a record whose fields are still being read: A refers to B, B
    // refers back to A and gets A's pointer here. Code that runs while fields are decoded must
    // therefore store such a pointer and not read through it.
    if (auto it = s.records.find(key); it != s.records.end()) return it->second;

    return InSession([&] {
        // If reading throws, the slot stays null, and the null test makes a later load in the same
        // session try again instead of using an empty document.
        std::shared_ptr<const nlohmann::json>& read = s.documents[file];
        if (!read) read = std::make_shared<const nlohmann::json>(ReadContentFile(file));
        // Held here: the records it pulls in may add files to the map while this one's fields are read.
        const std::shared_ptr<const nlohmann::json> held = read;
        const nlohmann::json& doc = *held;
        ReadContext ctx;
        ctx.file = FileName(file);
        if (!doc.is_object()) ctx.Fail("expected a record object");

        const nlohmann::json* entry = &doc;
        // The "records" member alone decides the form of the file: with it an id is required,
        // without it an id is an error.
        if (doc.contains("records")) {
            FieldScope scope(ctx, "records");
            const nlohmann::json& list = doc["records"];
            if (!list.is_array()) ctx.Fail("expected a list of records");
            if (recordId.empty()) ctx.Fail("the file holds several records; name one as '" + file + "#id'");
            entry = nullptr;
            // The loop doesn't stop at a match, so of several entries with the same id the last
            // one is taken. The loop goes by reference because `entry` has to point into the
            // document itself.
            for (const auto& r : list)
                if (r.is_object() && r.contains("id") && r["id"] == recordId) entry = &r;
            if (!entry) ctx.Fail("no record with id '" + recordId + "'");
        } else if (!recordId.empty()) {
            ctx.Fail("the file holds one record, not one with id '" + recordId + "'");
        }

        // Finds the entry's index by address, so that an error in the third record is reported
        // under "records[2]". For a single-record file the prefix stays empty.
        std::string prefix;
        if (entry != &doc) {
            for (size_t i = 0; i < doc["records"].size(); ++i)
                if (&doc["records"][i] == entry) prefix = "records[" + std::to_string(i) + "]";
        }
        FieldScope entryScope(ctx, prefix);
        // Presence is tested before indexing, since operator[] on a const JSON object requires the
        // key to exist.
        if (!entry->contains("type") || !(*entry)["type"].is_string()) {
            FieldScope scope(ctx, "type");
            ctx.Fail("not a record: no \"type\"");
        }
        const std::string typeName = (*entry)["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Instance().Find(TypeKind::Record, typeName);
        if (!info) {
            FieldScope scope(ctx, "type");
            ctx.Fail("unknown record type '" + typeName + "'");
        }

        std::shared_ptr<ScriptableObject> record = info->makeRecord();
        record->contentPath_ = key;
        const size_t slash = file.rfind('/');
        // The name is the record id if there is one, else the last path segment:
        // "Datas/_List/Skins" is named "Skins" and "Datas/Items#Sword" is named "Sword".
        record->SetName(recordId.empty() ? file.substr(slash == std::string::npos ? 0 : slash + 1)
                                         : recordId);
        s.records[key] = record;
        s.added.emplace_back(false, key);
        // Without "fields" the record keeps the values that makeRecord gave it.
        if (entry->contains("fields")) {
            FieldScope scope(ctx, "fields");
            info->DecodeFields(info->self(record.get()), (*entry)["fields"], ctx);
        }
        return record;
    });
}

// Catches every standard exception, not only ContentError, so callers of Load see a null pointer
// for those.
std::shared_ptr<ScriptableObject> Resources::LoadRecordLogged(std::string_view path) {
    try {
        return LoadRecordOrThrow(path);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

// Reached after a successful load whose object is of another type; the record stays cached for
// callers that ask for the right one. The ContentError is built only for its message format and
// isn't thrown.
void Resources::LogWrongType(std::string_view path, std::type_index actual, std::type_index wanted) {
    std::string file, recordId;
    try {
        SplitPath(path, file, recordId);
    } catch (const ContentError&) {
        file = std::string(path);
    }
    Log::Error(ContentError(FileName(file), "",
                            "the record is a " + detail::DescribeType(actual) + ", not a " +
                                detail::DescribeType(wanted))
                   .what());
}

// ---------------------------------------------------------------------------------------------------------
// Templates

std::shared_ptr<Prefab> Resources::LoadTemplateOrThrow(std::string_view path) {
    std::string file, recordId;
    SplitPath(path, file, recordId);
    if (!recordId.empty()) throw ContentError(std::string(path), "", "a template path has no '#id'");
    ContentState& s = State();
    if (auto it = s.templates.find(file); it != s.templates.end()) return it->second;

    return InSession([&] {
        nlohmann::json doc = ReadContentFile(file);
        if (!doc.is_object()) throw ContentError(FileName(file), "", "expected an object tree");
        if (doc.contains("type") || doc.contains("records"))
            throw ContentError(FileName(file), "", "a record file, not a template");
        // The JSON is moved into the prefab before the check, so the pointer handed to CheckTrees
        // refers to the tree that the prefab goes on owning.
        auto prefab = std::make_shared<Prefab>(file, std::move(doc));
        const size_t slash = file.rfind('/');
        prefab->SetName(file.substr(slash == std::string::npos ? 0 : slash + 1));
        // Cached before the check so that references leading back to this file find it. Unlike a
        // record at this stage its tree is already complete, just not yet checked; if the check
        // throws, InSession removes it.
        s.templates[file] = prefab;
        s.added.emplace_back(true, file);
        detail::CheckTrees(FileName(file), {detail::TreeRoot{&prefab->tree(), ""}});
        return prefab;
    });
}

std::shared_ptr<Prefab> Resources::LoadTemplate(std::string_view path) {
    try {
        return LoadTemplateOrThrow(path);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sprites

std::shared_ptr<Sprite> Resources::LoadSpriteOrThrow(std::string_view path) {
    std::string file, recordId;
    SplitPath(path, file, recordId);
    if (!recordId.empty()) throw ContentError(FileName(file), "", "a sprite path has no '#id'");
    ContentState& s = State();
    if (auto it = s.sprites.find(file); it != s.sprites.end()) return it->second;

    // No session is needed: nothing is cached until the end of the function, so a failure at any
    // point leaves both sprite maps as they were.
    const nlohmann::json doc = ReadContentFile(file);
    ReadContext ctx;
    ctx.file = FileName(file);
    if (!doc.is_object()) ctx.Fail("expected a sprite object");
    if (doc.contains("type") || doc.contains("records")) ctx.Fail("a record file, not a sprite");

    const size_t slash = file.rfind('/');
    // Default name, replaced when the file has a "name" member.
    std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    Vector2 size;
    SpriteAsset asset;
    asset.path = file;
    bool hasSize = false, hasSwatch = false;
    // Members are handled one by one in whatever order the JSON object yields them, so rules that
    // involve several members wait until after the loop.
    for (const auto& [key, value] : doc.items()) {
        FieldScope scope(ctx, key);
        if (key == "name") {
            FieldCodec<std::string>::Decode(value, name, ctx);
        } else if (key == "size") {
            FieldCodec<Vector2>::Decode(value, size, ctx);
            // The native size feeds image rectangles: a zero or negative one would fold them away.
            if (!(size.x > 0.0f && size.y > 0.0f)) ctx.Fail("a sprite's size is positive in both directions");
            hasSize = true;
        } else if (key == "pivot") {
            FieldCodec<Vector2>::Decode(value, asset.pivot, ctx);
        } else if (key == "texture") {
            FieldCodec<std::string>::Decode(value, asset.texture, ctx);
            std::string textureFile, textureId;
            try {
                // Applies the same path rules to the texture, so it can't name a parent folder or
                // an absolute path. Only ".json" is stripped, so "Textures/coin.png" keeps its
                // extension. A refusal is raised again through ctx to name the sprite file and the
                // "texture" field.
                SplitPath(asset.texture, textureFile, textureId);
            } catch (const ContentError& e) {
                ctx.Fail(e.what());
            }
            if (!textureId.empty()) ctx.Fail("a texture path has no '#id'");
            if (!std::filesystem::is_regular_file(s.root / textureFile))
                ctx.Fail("texture '" + textureFile + "' is not a file under the content root");
            asset.texture = textureFile;
        } else if (key == "color") {
            FieldCodec<Color>::Decode(value, asset.swatch, ctx);
            hasSwatch = true;
        } else {
            // An unknown member is only a warning, and the sprite still loads.
            Log::Warning(ContentError(ctx.file, ctx.field, "a sprite has no such field; ignored").what());
        }
    }
    if (!hasSize) ctx.Fail("a sprite needs its \"size\" in pixels");
    // Together with the next check this demands exactly one picture source. `hasSwatch` is needed
    // because the swatch has a default colour, so its value can't tell whether the file gave one.
    if (asset.texture.empty() && !hasSwatch) ctx.Fail("a sprite needs a \"texture\" or a swatch \"color\"");
    if (!asset.texture.empty() && hasSwatch)
        ctx.Fail("a sprite has a \"texture\" or a swatch \"color\", not both");

    auto sprite = Sprite::Create(std::move(name), size);
    // Stored under the new sprite's instance id, which is how SpriteAssetOf finds it from the
    // sprite alone.
    s.spriteAssets[sprite->GetInstanceID()] = std::move(asset);
    s.sprites[file] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    try {
        return LoadSpriteOrThrow(path);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

// The returned pointer stays valid while more sprites are loaded, since growing an unordered_map
// doesn't move its elements; clearing the cache ends it.
const SpriteAsset* Resources::SpriteAssetOf(const Sprite& sprite) {
    const auto& assets = State().spriteAssets;
    auto it = assets.find(sprite.GetInstanceID());
    return it == assets.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------------------------------
// References met inside fields

namespace detail {

// Used while another object's fields are read, so the load nests in that object's session. Raising
// the error again through ctx adds the place of the reference to the cause, and a chain of
// references builds up a nested message. Fail must not return, as there is no value to give back
// after it.
std::shared_ptr<ScriptableObject> LoadRecordForField(const std::string& path, const ReadContext& ctx) {
    try {
        return Resources::LoadRecordOrThrow(path);
    } catch (const ContentError& e) {
        ctx.Fail("record '" + path + "' couldn't be loaded (" + e.what() + ")");
    }
}

std::shared_ptr<Prefab> LoadPrefabForField(const std::string& path, const ReadContext& ctx) {
    try {
        return Resources::LoadTemplateOrThrow(path);
    } catch (const ContentError& e) {
        ctx.Fail("template '" + path + "' couldn't be loaded (" + e.what() + ")");
    }
}

}  // namespace detail

void FieldCodec<std::shared_ptr<Prefab>>::Decode(const nlohmann::json& value, std::shared_ptr<Prefab>& out,
                                                 ReadContext& ctx) {
    // An explicit null empties the field, also clearing a value that was there before decoding.
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_object() || !value.contains("prefab") || !value["prefab"].is_string())
        ctx.Fail("expected {\"prefab\": \"path\"} or null");
    // Assigned only once the load has succeeded; on failure `out` keeps its former value.
    out = detail::LoadPrefabForField(value["prefab"].get<std::string>(), ctx);
}

}  // namespace platform
