/*
 * Logs the name of each call and then passes it to the base class, which does the real work. Fetch
 * departs from this while holdFetches is set: it keeps the continuation, and CompleteHeldFetch
 * later sends the test's values down the base's usual completion path.
 */
#include "platform/services/ScriptedRemoteConfigService.h"

#include <algorithm>

namespace platform {

int ScriptedRemoteConfigService::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScriptedRemoteConfigService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    calls.push_back("CheckAndFixDependencies");
    BasicRemoteConfigService::CheckAndFixDependencies(std::move(done));
}

void ScriptedRemoteConfigService::SetDefaults(
    const std::vector<std::pair<std::string, ConfigDefault>>& defaults, std::function<void()> done) {
    calls.push_back("SetDefaults");
    lastDefaults = defaults;
    BasicRemoteConfigService::SetDefaults(defaults, std::move(done));
}

void ScriptedRemoteConfigService::Fetch(double cacheExpirationSeconds, std::function<void()> done) {
    calls.push_back("Fetch");
    if (holdFetches) {
        lastFetchStatus_ = LastFetchStatus::Pending;
        // There is one slot, so a second held fetch replaces the first continuation.
        heldDone_ = std::move(done);
        return;
    }
    BasicRemoteConfigService::Fetch(cacheExpirationSeconds, std::move(done));
}

void ScriptedRemoteConfigService::Activate(std::function<void()> done) {
    calls.push_back("Activate");
    BasicRemoteConfigService::Activate(std::move(done));
}

bool ScriptedRemoteConfigService::CompleteHeldFetch(
    std::optional<std::map<std::string, std::string>> values) {
    if (!heldDone_) return false;
    // std::exchange leaves heldDone_ empty for certain, which a plain move does not promise, so a
    // repeated call returns false.
    CompleteFetch(std::move(values), std::exchange(heldDone_, nullptr));
    return true;
}

}  // namespace platform
