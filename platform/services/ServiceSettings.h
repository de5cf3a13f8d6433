#pragma once
// Settings of the outside services: SDK key, ad unit ids, the attribution app token and the desktop
// stand-ins' behaviour. They come from "services.json" in the data directory and from the environment
// (which wins), never from code. Secret values are never logged: Redact() removes them from any text that
// is about to be written.
//
// Keys (environment name: "ZOV_" + key upper-cased, '.' -> '_', e.g. ZOV_ADS_UNIT_REWARDED):
//   ads.sdk_key              secret   the mediation service's key
//   ads.unit.app_open        secret   unit ids, one per format
//   ads.unit.interstitial    secret
//   ads.unit.banner          secret
//   ads.unit.rewarded        secret
//   ads.load_delay_seconds            desktop placeholder: real seconds from a load to its outcome (1),
//                                     0 to 600
//   ads.load_outcome                  desktop placeholder: "loaded" or "failed" ("loaded")
//   ads.show_outcome                  desktop placeholder: "shown" or "failed" ("shown")
//   ads.rewarded_seconds              desktop placeholder: countdown before the reward (5), 0 to 600
//   ads.close_seconds                 desktop placeholder: real seconds after which a shown ad closes by
//                                     itself, as a tap on its close button would (absent: only the
//                                     button closes it), 0 to 600
// A numeric setting that is not a finite number within its range is refused when the settings are read
// (logged, naming the setting and where it came from), so its reader gets its default.
//   attribution.app_token    secret   the attribution service's app token
//   remote_config.file                JSON file of remote values in the data directory ("remote_config.json")
//   network.probe_url                 the page the reachability probe fetches about once a second; empty
//                                     or absent: no probe. The game in a window sets kDefaultProbeUrl when
//                                     it is absent; headless runs, tests and benchmarks leave it unset

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ServiceSettings {
  public:
    static constexpr std::string_view kFileName = "services.json";
    static constexpr std::string_view kProbeUrlKey = "network.probe_url";
    // A small public page that answers over HTTPS from anywhere.
    static constexpr std::string_view kDefaultProbeUrl = "https://example.com/";

    ServiceSettings() = default;
    explicit ServiceSettings(const std::map<std::string, std::string>& values)
        : values_(values.begin(), values.end()) {}

    // Reads dataDirectory / "services.json" (absent or unreadable: no file values; a broken file is
    // reported without its contents), then overlays the environment variables of every known key.
    static ServiceSettings Load(const std::filesystem::path& dataDirectory);
    // The same rule for a given file text and environment lookup (tests).
    static ServiceSettings FromText(std::string_view fileText,
                                    const std::map<std::string, std::string>& environment);

    static std::string EnvironmentName(std::string_view key);
    static const std::vector<std::string_view>& KnownKeys();
    static bool IsSecret(std::string_view key);

    std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    // The number, or defaultValue when absent, not a finite number, or outside the key's range.
    double GetNumber(std::string_view key, double defaultValue) const;
    bool Has(std::string_view key) const;
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

    // Every non-empty secret value.
    std::vector<std::string> Secrets() const;
    // text with every secret value replaced by "***".
    std::string Redact(std::string text) const;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Replaces every occurrence of each non-empty secret with "***".
std::string RedactSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace platform
