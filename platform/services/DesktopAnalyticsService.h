#pragma once
// Analytics on the desktop: one JSON line per call appended to "analytics.jsonl" in the data directory.
// Events are written only while collection is on (off until the game turns it on).

#include <filesystem>

#include "platform/services/AnalyticsService.h"
#include "platform/services/JsonLinesFile.h"

namespace platform {

class DesktopAnalyticsService final : public AnalyticsService {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit DesktopAnalyticsService(std::filesystem::path dataDirectory);

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeoutDuration(double seconds) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::filesystem::path& File() const { return file_.Path(); }

  private:
    void Append(const std::string& line) { file_.Append(line); }

    JsonLinesFile file_;
    bool collectionEnabled_ = false;
};

}  // namespace platform
