#pragma once
// Typed reads of the remote-configuration service's current values. A value whose text does not convert
// to the type reads as none, so callers keep what they had.

#include <cstdint>
#include <optional>
#include <string>

namespace API::RemoteConfig {

class RemoteConfigHelper {
  public:
    static std::optional<bool> GetBool(const std::string& key);
    // The service's 64-bit value cut to its low 32 bits.
    static std::optional<int32_t> GetInt(const std::string& key);
    // The service's double value as float.
    static std::optional<float> GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);
};

}  // namespace API::RemoteConfig
