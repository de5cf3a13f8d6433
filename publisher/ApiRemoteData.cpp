/*
 * Names the two members offered under remote keys and binds this object to a configuration manager
 * during set-up.
 */
#include "publisher/ApiRemoteData.h"

#include "platform/core/Runtime.h"
#include "publisher/remote_config/RemoteConfigManager.h"

namespace API {

using RemoteConfig::RemoteMember;

std::vector<RemoteMember> ApiRemoteData::RemoteMembers() {
    return {
        RemoteMember::Field("use_rate", UseRate),
        RemoteMember::Field("notifycation_settings", NotifySettings),
    };
}

void ApiRemoteData::SetUp() {
    auto* manager = remoteManager.Get();
    if (!manager) manager = platform::FindObjectOfType<RemoteConfig::RemoteConfigManager>();
    // With no manager set or found, nothing is bound and this code leaves both defaults.
    if (manager) manager->Bind(*this);
}

}  // namespace API
