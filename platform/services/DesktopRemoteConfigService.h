#pragma once
// Remote configuration on the desktop: fetched values come from a local JSON object file in the data
// directory (its name from the setting remote_config.file, "remote_config.json" by default). Strings are
// taken as they stand; numbers and bools as their JSON text; objects and arrays as their JSON text. An
// absent or unreadable file fails the fetch cleanly (said once at info level: the game's own defaults apply;
// later fetches say it as a debug line).

#include <filesystem>

#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceSettings.h"

namespace platform {

class DesktopRemoteConfigService final : public BasicRemoteConfigService {
  public:
    DesktopRemoteConfigService(std::filesystem::path dataDirectory, const ServiceSettings& settings);

    const std::filesystem::path& File() const { return file_; }

  protected:
    std::optional<std::map<std::string, std::string>> FetchValues() override;

  private:
    std::filesystem::path file_;
    bool missingFileReported_ = false;
};

}  // namespace platform
