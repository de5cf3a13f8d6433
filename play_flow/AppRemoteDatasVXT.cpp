/*
 * Pairs each remote key with the member that takes its value, and hands the object to the
 * configuration manager during set-up. The game reads those same members, so their initialisers in
 * the header serve as the fallbacks.
 */
#include "play_flow/AppRemoteDatasVXT.h"

#include "platform/core/Runtime.h"
#include "publisher/remote_config/RemoteConfigManager.h"

using API::RemoteConfig::RemoteMember;

std::vector<RemoteMember> AppRemoteDatasVXT::RemoteMembers() {
    // The key texts must match the remote configuration; the member names are free to differ, as
    // themeHalloween does.
    return {
        RemoteMember::Field("use_rate", UseRate),
        RemoteMember::Field("level_show_rate", LevelShowRate),
        RemoteMember::Field("level_show_inter", LevelShowInter),
        RemoteMember::Field("level_custom_show_inter", LevelCustomShowInter),
        RemoteMember::Field("time_delay_show_get_money", TimeDelayShowGetMoney),
        RemoteMember::Field("add_barrier_time", AddBarrierTime),
        RemoteMember::Field("theme_halloween", themeHalloween),
        RemoteMember::Field("trigger_ads", TriggerAds),
    };
}

void AppRemoteDatasVXT::SetUp() {
    // Without a remote configuration manager in the scene the code defaults hold for the run.
    if (auto* manager = platform::FindObjectOfType<API::RemoteConfig::RemoteConfigManager>())
        manager->Bind(*this);
}
