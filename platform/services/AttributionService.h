#pragma once
// The install-attribution service: start with an app token and an environment; ad-revenue records.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };

struct AdRevenueRecord {
    std::string source;  // AttributionService::kMediationSource
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class AttributionService {
  public:
    // The service's source constant for revenue reported by the ads mediation in use.
    static constexpr std::string_view kMediationSource = "ad_mediation";

    virtual ~AttributionService() = default;
    virtual void Start(const std::string& appToken, AttributionEnvironment environment) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

// Test double: records what it receives (the token too, so a test can check it came from the settings).
class RecordingAttributionService final : public AttributionService {
  public:
    void Start(const std::string& appToken, AttributionEnvironment environment) override {
        starts.push_back({appToken, environment});
    }
    void TrackAdRevenue(const AdRevenueRecord& record) override { revenues.push_back(record); }

    struct StartCall {
        std::string appToken;
        AttributionEnvironment environment;
    };
    std::vector<StartCall> starts;
    std::vector<AdRevenueRecord> revenues;
};

}  // namespace platform
