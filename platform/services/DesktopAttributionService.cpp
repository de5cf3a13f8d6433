/*
 * Writes attribution reports as JSON lines, holding ad revenue back in memory until Start has run.
 * Start writes its own line first and then the held ones in arrival order, so no revenue line
 * precedes the first start line.
 */
#include "platform/services/DesktopAttributionService.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

DesktopAttributionService::DesktopAttributionService(std::filesystem::path dataDirectory)
    : file_(std::move(dataDirectory) / kFileName, "Attribution") {}

void DesktopAttributionService::Start(const std::string& appToken, AttributionEnvironment environment) {
    started_ = true;
    nlohmann::json line = {
        {"event", "start"},
        {"environment", environment == AttributionEnvironment::Production ? "production" : "sandbox"},
        {"has_app_token", !appToken.empty()},
    };
    Append(line.dump());
    for (const std::string& queued : pending_) Append(queued);
    pending_.clear();
}

void DesktopAttributionService::TrackAdRevenue(const AdRevenueRecord& record) {
    // The ad unit is reduced to whether one was given; its id is not written.
    nlohmann::json line = {
        {"event", "ad_revenue"},         {"source", record.source},
        {"revenue", record.revenue},     {"currency", record.currency},
        {"network", record.network},     {"ad_unit_present", !record.adUnit.empty()},
        {"placement", record.placement},
    };
    if (!started_) {
        // The earliest 64 lines are kept: a 65th before the start is dropped with a warning.
        if (pending_.size() < kMaxPending)
            pending_.push_back(line.dump());
        else
            Log::Warning("Attribution: too many ad revenues before start; this one is dropped");
        return;
    }
    Append(line.dump());
}

}  // namespace platform
