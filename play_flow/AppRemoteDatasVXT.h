#pragma once
// The game's remotely tuned values. Bound at creation, so they hold the values cached by the last fetch
// (or the code defaults) from the start, and the fetched ones once the fetch completes.

#include <vector>

#include "framework/common/Singleton.h"
#include "publisher/remote_config/RemoteValueAttribute.h"

class AppRemoteDatasVXT : public ZOVExtension::Singleton<AppRemoteDatasVXT>,
                          public API::RemoteConfig::IRemoteBindable {
  public:
    bool UseRate = true;                  // "use_rate"
    int LevelShowRate = 2;                // "level_show_rate"
    int LevelShowInter = 2;               // "level_show_inter"
    int LevelCustomShowInter = 14;        // "level_custom_show_inter"
    float TimeDelayShowGetMoney = 30.0f;  // "time_delay_show_get_money"
    int AddBarrierTime = 7;               // "add_barrier_time"
    bool themeHalloween = true;           // "theme_halloween"
    bool TriggerAds = true;               // "trigger_ads"

    std::vector<API::RemoteConfig::RemoteMember> RemoteMembers() override;

  protected:
    void SetUp() override;
};
