#pragma once
// Test double of the remote-configuration service: the test scripts the dependency status and the fetch
// result (none: the fetch fails), or holds fetches open and completes them itself. Calls are recorded.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RemoteConfigService.h"

namespace platform {

class ScriptedRemoteConfigService final : public BasicRemoteConfigService {
  public:
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::optional<std::map<std::string, std::string>> fetchResult;  // none: fetch fails
    bool holdFetches = false;  // fetches stay pending until CompleteHeldFetch

    std::vector<std::string> calls;  // "CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate"
    std::vector<std::pair<std::string, ConfigDefault>> lastDefaults;
    int Count(const std::string& call) const;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                     std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void()> done) override;
    void Activate(std::function<void()> done) override;

    // Completes the held fetch with the given values (none: failure); false when none is held.
    bool CompleteHeldFetch(std::optional<std::map<std::string, std::string>> values);

  protected:
    DependencyStatus CheckDependencies() override { return dependencyStatus; }
    std::optional<std::map<std::string, std::string>> FetchValues() override { return fetchResult; }

  private:
    std::function<void()> heldDone_;
};

}  // namespace platform
