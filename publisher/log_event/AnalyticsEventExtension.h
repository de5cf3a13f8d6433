#pragma once
// The analytics name normaliser.

#include <string>
#include <string_view>

namespace API::LogEvent {

class AnalyticsEventExtension {
  public:
    // Every run of characters outside 0-9, a-z, A-Z becomes one "_", then all is lower case:
    // "Show Rewarded Ads!" -> "show_rewarded_ads_".
    static std::string ToAnalyticsEvent(std::string_view eventName);
    // The same into `out` (replaced): a kept buffer makes it allocate nothing.
    static void ToAnalyticsEvent(std::string_view eventName, std::string& out);
};

}  // namespace API::LogEvent
