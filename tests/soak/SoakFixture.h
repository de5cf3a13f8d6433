#pragma once
// A data directory of its own for each soak test (removed afterwards), and the run's length and seed from
// the environment: ZOV_SOAK_MINUTES, ZOV_DETERMINISM_MINUTES, ZOV_SOAK_HOURS and
// ZOV_SOAK_SEED override the defaults, so a failure
// can be replayed with the seed its message names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#ifndef ZOV_SOAK_MINUTES_DEFAULT
#define ZOV_SOAK_MINUTES_DEFAULT 20
#endif
#ifndef ZOV_DETERMINISM_MINUTES_DEFAULT
#define ZOV_DETERMINISM_MINUTES_DEFAULT 3
#endif

namespace soak::testing {

inline double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end && *end == '\0' && v >= 0 ? v : fallback;
}

class DataDirTest : public ::testing::Test {
  protected:
    DataDirTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("zov-soak-" + std::to_string(getpid()) + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    ~DataDirTest() override { std::filesystem::remove_all(dataDir); }

    uint32_t Seed() const { return static_cast<uint32_t>(EnvNumber("ZOV_SOAK_SEED", 1)); }

    std::filesystem::path dataDir;
};

}  // namespace soak::testing
