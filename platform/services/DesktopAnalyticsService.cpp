/*
 * Turns each analytics call into one compact JSON object and hands it to the lines file. The
 * collection switch holds back events only; the switch itself, user properties and the session
 * time-out are written whatever its state.
 */
#include "platform/services/DesktopAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

DesktopAnalyticsService::DesktopAnalyticsService(std::filesystem::path dataDirectory)
    : file_(std::move(dataDirectory) / kFileName, "Analytics") {}

void DesktopAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    Append(nlohmann::json({{"call", "collection"}, {"enabled", enabled}}).dump());
}

void DesktopAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Append(nlohmann::json({{"call", "user_property"}, {"name", name}, {"value", value}}).dump());
}

void DesktopAnalyticsService::SetSessionTimeoutDuration(double seconds) {
    Append(nlohmann::json({{"call", "session_timeout"}, {"seconds", seconds}}).dump());
}

void DesktopAnalyticsService::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
    if (!collectionEnabled_) return;
    // An array of pairs keeps the parameters in the order they were given.
    nlohmann::json params = nlohmann::json::array();
    // Each parameter becomes a two-element array such as ["level",3.0]. The name is kept beside
    // its value and not used as a key, so two parameters with the same name both survive.
    for (const auto& p : parameters) {
        if (p.IsNumber())
            params.push_back({p.name, std::get<double>(p.value)});
        else
            params.push_back({p.name, std::get<std::string>(p.value)});
    }
    Append(nlohmann::json({{"event", name}, {"parameters", params}}).dump());
}

}  // namespace platform
