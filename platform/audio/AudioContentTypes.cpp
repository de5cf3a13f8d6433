// Field descriptions of the audio source, so scenes, templates and clones carry every setting of it. Mixer
// groups belong to a mixer made by code: content leaves them null, and a clone shares its original's.

#include <memory>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"

namespace platform {

// Only this file reads or copies a mixer-group field.
template <>
struct FieldCodec<std::shared_ptr<AudioMixerGroup>> {
    static void Decode(const nlohmann::json& value, std::shared_ptr<AudioMixerGroup>& out, ReadContext& ctx) {
        if (!value.is_null()) ctx.Fail("a mixer group is set by code; content leaves it null");
        out.reset();
    }
    static void Remap(std::shared_ptr<AudioMixerGroup>&, const RemapContext&) {}
};

struct AudioContentTypes {
    static bool Register() {
        TypeRegistry::Instance()
            .Component<AudioSource>("AudioSource")
            .Field("clip", &AudioSource::clip_)
            .Field("outputAudioMixerGroup", &AudioSource::output_)
            .Field("loop", &AudioSource::loop_)
            .Field("volume", &AudioSource::volume_)
            .Field("pitch", &AudioSource::pitch_)
            .Field("spatialBlend", &AudioSource::spatialBlend_)
            .Field("rolloffMode", &AudioSource::rolloffMode_)
            .Field("minDistance", &AudioSource::minDistance_)
            .Field("maxDistance", &AudioSource::maxDistance_);
        return true;
    }
};

namespace {
[[maybe_unused]] const bool kRegistered = AudioContentTypes::Register();
}  // namespace

}  // namespace platform
