/*
 * Reads the whole values file afresh on each fetch and flattens its top-level entries into texts.
 * A missing file or one that is not a JSON object gives nullopt, which the base class takes as a
 * failed fetch, while an empty object is a successful fetch with no values.
 */
#include "platform/services/DesktopRemoteConfigService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

DesktopRemoteConfigService::DesktopRemoteConfigService(std::filesystem::path dataDirectory,
                                                       const ServiceSettings& settings)
    : file_(std::move(dataDirectory) / settings.Get("remote_config.file", "remote_config.json")) {}

std::optional<std::map<std::string, std::string>> DesktopRemoteConfigService::FetchValues() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        Log::Write(missingFileReported_ ? LogLevel::Debug : LogLevel::Info,
                   "Remote configuration: no values file at " + file_.string() + "; the defaults apply");
        missingFileReported_ = true;
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const auto json = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, bad JSON, an empty file included, comes back as a discarded value, so
    // it must be tested here.
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Remote configuration: " + file_.string() + " is not a JSON object; fetch failed");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

}  // namespace platform
