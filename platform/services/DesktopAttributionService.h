#pragma once
// Attribution on the desktop: one JSON line per report appended to "attribution.jsonl" in the data
// directory. The app token is never written.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/AttributionService.h"
#include "platform/services/JsonLinesFile.h"

namespace platform {

class DesktopAttributionService final : public AttributionService {
  public:
    static constexpr std::string_view kFileName = "attribution.jsonl";

    explicit DesktopAttributionService(std::filesystem::path dataDirectory);

    void Start(const std::string& appToken, AttributionEnvironment environment) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;

    const std::filesystem::path& File() const { return file_.Path(); }

  private:
    void Append(const std::string& line) { file_.Append(line); }

    JsonLinesFile file_;
    bool started_ = false;
    // Impressions paid before the service starts (the first app-open ad can be paid before the ads
    // service reports ready); written once it starts, as a real attribution SDK queues them.
    std::vector<std::string> pending_;
    static constexpr size_t kMaxPending = 64;
};

}  // namespace platform
