// Field codecs of the shared assets named by path: sprites, materials and audio clips.

#include <filesystem>

#include "platform/audio/AudioClips.h"
#include "platform/content/ContentError.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace platform {

namespace {

// The path of {"<key>": "path"}; fails the field with the expected form otherwise.
std::string PathOf(const nlohmann::json& value, const char* key, ReadContext& ctx) {
    // Exactly one key is allowed: {"clip": "a", "volume": 1} fails although its clip is a string.
    // Fail throws, so the read below only sees a value of the right form.
    if (!value.is_object() || value.size() != 1 || !value.contains(key) || !value[key].is_string())
        ctx.Fail(std::string("expected {\"") + key + "\": \"path\"} or null");
    return value[key].get<std::string>();
}

}  // namespace

// Accepts both the object form and a bare string. It doesn't look at ctx.locals, so the sprite is
// loaded even when a file is only being checked, and a missing one is reported then.
void FieldCodec<std::shared_ptr<Sprite>>::Decode(const nlohmann::json& value, std::shared_ptr<Sprite>& out,
                                                 ReadContext& ctx) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_string() &&
        !(value.is_object() && value.size() == 1 && value.contains("sprite") && value["sprite"].is_string()))
        ctx.Fail("expected {\"sprite\": \"path\"}, a sprite path or null");
    const std::string path =
        value.is_string() ? value.get<std::string>() : value["sprite"].get<std::string>();
    try {
        out = Resources::LoadSpriteOrThrow(path);
    } catch (const ContentError& e) {
        // Raised again through ctx so that the error names the file and field holding the
        // reference, with the loader's own message in brackets. The field keeps its old value.
        ctx.Fail("sprite '" + path + "' couldn't be loaded (" + e.what() + ")");
    }
}

void FieldCodec<std::shared_ptr<Material>>::Decode(const nlohmann::json& value,
                                                   std::shared_ptr<Material>& out, ReadContext& ctx) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    // Materials are records: older content names them the way it names any record.
    const bool asRecord = value.is_object() && value.contains("record") && !value.contains("material");
    // When both keys are present "material" is chosen, and PathOf then rejects the object for
    // having two entries.
    const std::string path = PathOf(value, asRecord ? "record" : "material", ctx);
    std::shared_ptr<ScriptableObject> record;
    try {
        record = Resources::LoadRecordOrThrow(path);
    } catch (const ContentError& e) {
        ctx.Fail("material '" + path + "' couldn't be loaded (" + e.what() + ")");
    }
    // A record path can lead to any record type, so the cast decides whether this one fits. For
    // the message, typeid on a reference gives the record's actual type rather than the base.
    auto material = std::dynamic_pointer_cast<Material>(record);
    if (!material) {
        const ScriptableObject& actual = *record;
        ctx.Fail("'" + path + "' is a " + detail::DescribeType(typeid(actual)) + ", not a material");
    }
    out = std::move(material);
}

void FieldCodec<std::shared_ptr<AudioClip>>::Decode(const nlohmann::json& value,
                                                    std::shared_ptr<AudioClip>& out, ReadContext& ctx) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    const std::string path = PathOf(value, "clip", ctx);
    // The content layer's path rules first, so that data cannot point the clip library outside its root.
    std::string file, recordId;
    try {
        Resources::SplitPath(path, file, recordId);
    } catch (const ContentError& e) {
        ctx.Fail("clip '" + path + "': " + e.what());
    }
    if (!recordId.empty()) ctx.Fail("clip '" + path + "': a clip path has no '#id'");
    // "audio/click" is looked for as audio/click.wav. Testing for the file first lets a missing
    // clip be told apart from one that exists but can't be decoded, which Load reports as null.
    if (!std::filesystem::is_regular_file(AudioClips::ContentRoot() / (file + ".wav")))
        ctx.Fail("clip '" + path + "': no file " + file + ".wav under the content root");
    out = AudioClips::Load(file);
    if (!out) ctx.Fail("clip '" + path + "' is not a WAV file we can play");
}

}  // namespace platform
