#pragma once
// The publisher's settings asset: the mediation key, an ad network's application identifiers and the
// consent settings. Read by no code of the game; its values are settings, never written in code.

#include <string>

#include "platform/content/ScriptableObject.h"
#include "publisher/PublishConsentSettings.h"

namespace API {

class PublishConfiguration : public platform::ScriptableObject {
  public:
    std::string MediationKey;
    std::string AndroidAppId;
    std::string IosAppId;
    PublishConsentSettings SettingsAndroid;

    const PublishConsentSettings& Settings() const { return SettingsAndroid; }
};

}  // namespace API
