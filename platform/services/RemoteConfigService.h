#pragma once
// The remote-configuration service: dependency check, defaults, fetch with a cache expiration, last fetch
// status, activation of fetched values, all values and typed access with the value's source. Every
// continuation is queued and runs on the main thread at the start of a later frame.
//
// BasicRemoteConfigService keeps defaults, fetched and active values; the test double and the desktop
// implementation only decide where fetched values come from.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/ServiceQueue.h"

namespace platform {

enum class DependencyStatus { Available, Unavailable };
enum class LastFetchStatus { Success, Failure, Pending };
enum class ValueSource { Static, Default, Remote };

using ConfigDefault = std::variant<bool, int32_t, float, std::string>;

// One value as the service holds it: a text plus typed readings that fail (nullopt) when the text does not
// convert.
class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // "1", "true", "t", "yes", "y", "on" / "0", "false", "f", "no", "n", "off", "" (any case).
    std::optional<bool> BoolValue() const;
    // A whole decimal 64-bit integer.
    std::optional<int64_t> LongValue() const;
    // A whole finite decimal number.
    std::optional<double> DoubleValue() const;
    ValueSource Source() const { return source_; }

  private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

// The service's text of a default value (bools "true"/"false", floats in shortest round-trip form).
std::string ConfigDefaultText(const ConfigDefault& value);

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                             std::function<void()> done) = 0;
    virtual void Fetch(double cacheExpirationSeconds, std::function<void()> done) = 0;
    virtual LastFetchStatus GetLastFetchStatus() const = 0;
    // Makes the last fetched values the active ones.
    virtual void Activate(std::function<void()> done) = 0;
    // Every key with a default or an active value, sorted by key.
    virtual std::vector<std::pair<std::string, ConfigValue>> AllValues() const = 0;
    // Active value, else default, else the static empty value.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

class BasicRemoteConfigService : public RemoteConfigService {
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                     std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void()> done) override;
    LastFetchStatus GetLastFetchStatus() const override { return lastFetchStatus_; }
    void Activate(std::function<void()> done) override;
    std::vector<std::pair<std::string, ConfigValue>> AllValues() const override;
    ConfigValue GetValue(std::string_view key) const override;

  protected:
    virtual DependencyStatus CheckDependencies() { return DependencyStatus::Available; }
    // The fetched key/value texts, or nullopt when the fetch fails.
    virtual std::optional<std::map<std::string, std::string>> FetchValues() = 0;
    // Queues work for the start of the next frame.
    void Queue(std::function<void()> work) const { queue_.Queue(std::move(work)); }
    // Finishes a fetch (FetchValues' result), then runs done.
    void CompleteFetch(std::optional<std::map<std::string, std::string>> values, std::function<void()> done);

    LastFetchStatus lastFetchStatus_ = LastFetchStatus::Pending;

  private:
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool hasFetched_ = false;
    ServiceQueue queue_;
};

}  // namespace platform
