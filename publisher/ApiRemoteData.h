#pragma once
// The publisher layer's own remote values. Nothing in the game reads them.

#include <string>

#include "framework/common/Singleton.h"
#include "platform/core/Handle.h"
#include "publisher/remote_config/RemoteValueAttribute.h"

namespace API {

namespace RemoteConfig {
class RemoteConfigManager;
}

class ApiRemoteData : public ZOVExtension::Singleton<ApiRemoteData>, public RemoteConfig::IRemoteBindable {
  public:
    // The remote configuration manager to bind to; the scene's one when not set.
    platform::Handle<RemoteConfig::RemoteConfigManager> remoteManager;

    bool UseRate = false;        // "use_rate"
    std::string NotifySettings;  // "notifycation_settings"

    std::vector<RemoteConfig::RemoteMember> RemoteMembers() override;

  protected:
    void SetUp() override;
};

}  // namespace API
