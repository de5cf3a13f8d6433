#pragma once
// All sound of the game. A scene singleton that owns the mixer (groups Master, BgMusic, Sfx), a pool of
// audio items for effects, and one looping music item. At its first frame it registers the default
// volumes and turns the stored settings into mixer decibels; afterwards every settings change does.
//
//   AudioManager::Ins()->PlaySFX(clip);                // once, on a pooled item, back to the pool after
//   AudioManager::Ins()->PlayDelaySFX(clip, 1.0f);     // at most about once a second
//   AudioManager::Ins()->ChangeBGMusic(music, false);  // the same clip keeps playing

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/common/Singleton.h"
#include "framework/data_structures/FrontQueue.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector3.h"
#include "ui_framework/audio/AudioItem.h"
#include "ui_framework/audio/AudioMixerGroupType.h"
#include "ui_framework/audio/SoundPlayer.h"

namespace ZOVExtension::Audio {

class AudioManager final : public Singleton<AudioManager> {
  public:
    // Scene data.
    std::shared_ptr<platform::AudioMixer> mainMixer;
    // A parked object with an AudioItem and an AudioSource; copies are made as children of the manager.
    platform::Handle<AudioItem> audioItemTemplate;
    float defaultBGMusicVolume = 1.0f;  // [0, 1]
    float defaultSfxVolume = 1.0f;      // [0, 1]
    std::shared_ptr<platform::AudioClip> buttonClickAudio;

    // State.
    int playingBGMusicID = 0;  // instance id of the clip last given to the music item
    platform::Handle<AudioItem> bgAudioItem;
    FrontQueue<platform::Handle<AudioItem>> UnuseAudioItems;  // free items, oldest first
    std::unordered_map<int, SoundPlayer> soundPlayers;        // by clip instance id

    void PlaySFX(const std::shared_ptr<platform::AudioClip>& clip);
    void PlaySFX(const std::vector<std::shared_ptr<platform::AudioClip>>& clips);
    void Play3DSFX(const std::shared_ptr<platform::AudioClip>& clip, const platform::Vector3& position,
                   float maxDistance, platform::AudioRolloffMode mode);
    // Throttled per clip; `timeDelay` (seconds of real time) governs the calls after this one.
    void PlayDelaySFX(const std::shared_ptr<platform::AudioClip>& clip, float timeDelay);
    void PlayButtonClickSFX();

    void ChangeBGMusic(const std::shared_ptr<platform::AudioClip>& clip, bool overrideClip = false);
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();

    // The item, routed to the group and playing; none without a clip. Valid until the end of the frame.
    AudioItem* PlaySound(const std::shared_ptr<platform::AudioClip>& clip, AudioMixerGroupType mixerType,
                         bool isLoop);
    AudioItem* GetAudioItem(AudioMixerGroupType mixerType);
    AudioItem* GetAudioItem();
    // Parks the item (volume 1, under the manager, inactive). An item already parked is left alone.
    void RecycleAudioItem(AudioItem* item);

    std::shared_ptr<platform::AudioMixerGroup> GetMixerGroup(AudioMixerGroupType mixerType) const;
    // `value` is a volume, clamped to [0, 1] and then set in decibels.
    void SetMixerVolume(AudioMixerGroupType mixerType, float value);
    void SetMixerVolume(std::string_view key, float value);
    void ResetMixerVolumn(AudioMixerGroupType type);
    SoundPlayer& GetSoundPlayer(int id);

  protected:
    void Start() override;

  private:
    AudioItem* InstantiateItem();
};

}  // namespace ZOVExtension::Audio
