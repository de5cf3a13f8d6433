#pragma once
// Starts the install-attribution service once ads are ready and reports every paid ad impression to it as
// ad revenue. The app token is a setting (attribution.app_token), never logged.

#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdsService.h"

namespace API {

class AttributionLogger : public platform::Component {
  public:
    // Taken from the service settings at start when not set on the component.
    std::string AppToken;

  protected:
    void Start() override;

  private:
    void OnInitialized();
    void OnAdsRevenuePaid(const platform::AdInfo& impression);
};

}  // namespace API
