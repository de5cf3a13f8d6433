/*
 * Asks the service anew on each call and keeps nothing. The bool and number reads can give none;
 * GetString has no such case and returns the text as it is, empty included.
 */
#include "publisher/remote_config/RemoteConfigHelper.h"

#include "platform/services/Services.h"

namespace API::RemoteConfig {

std::optional<bool> RemoteConfigHelper::GetBool(const std::string& key) {
    return platform::Services::RemoteConfig().GetValue(key).BoolValue();
}

std::optional<int32_t> RemoteConfigHelper::GetInt(const std::string& key) {
    const auto value = platform::Services::RemoteConfig().GetValue(key).LongValue();
    if (!value) return std::nullopt;
    // The unsigned steps make the cut wrap around: 4294967301 (2^32 + 5) gives 5, and 2147483648
    // gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*value)));
}

std::optional<float> RemoteConfigHelper::GetFloat(const std::string& key) {
    const auto value = platform::Services::RemoteConfig().GetValue(key).DoubleValue();
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::string RemoteConfigHelper::GetString(const std::string& key) {
    return platform::Services::RemoteConfig().GetValue(key).StringValue();
}

}  // namespace API::RemoteConfig
