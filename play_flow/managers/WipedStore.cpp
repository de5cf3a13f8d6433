/*
 * Raises each change event with what its getter returns at that moment, so it must run after the
 * wipe; the events of an absent manager or world are skipped.
 */
#include "play_flow/managers/WipedStore.h"

#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "ui_framework/audio/ZOVAudioSettings.h"

void WipedStore::Announce() {
    if (const DataManagerVXT* data = DataManagerVXT::Ins()) {
        DataManagerVXT::OnChangeFOV.Invoke(data->FOVSeting());
        DataManagerVXT::OnChangeSensitive.Invoke(data->SensitiveSeting());
        DataManagerVXT::OnChangeView.Invoke(data->IsTPS());
        DataManagerVXT::OnUpdateWatchCount.Invoke(data->WatchCount());
    }
    using ZOVExtension::Audio::AudioMixerGroupType;
    using ZOVExtension::Audio::ZOVAudioSettings;
    // These events carry only the group, so a listener has to read the switch or volume itself.
    for (AudioMixerGroupType type :
         {AudioMixerGroupType::Master, AudioMixerGroupType::BgMusic, AudioMixerGroupType::SFX}) {
        ZOVAudioSettings::OnChangeAudioState.Invoke(type);
        ZOVAudioSettings::OnChangeAudioVolumn.Invoke(type);
    }
    if (const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins())
        GameplayManagerVXT::OnUpdatePlayTime.Invoke(static_cast<float>(gameplay->PlayTime()));
    // PlayedWorld prefers the loader's currentWorld_, so until another load starts this is the
    // world played before the wipe, whatever the stored selection now says. The raw pointer relies
    // on the loader or world list still owning it.
    if (const WorldDataVXT* world = WorldLoaderVXT::PlayedWorld().get())
        WorldDataVXT::OnChangeMoney.Invoke(world->Money());
}
