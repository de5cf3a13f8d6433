#pragma once
// A fresh runtime on the manual clock, an empty in-memory preference store and a seeded generator for
// each test of the framework.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"

namespace ZOVExtension::testing {

class FrameworkTest : public ::testing::Test {
  protected:
    explicit FrameworkTest(double frameDelta = 1.0 / 60.0)
        : rt(std::make_unique<platform::ManualClock>(frameDelta)) {}
    void SetUp() override {
        platform::PlayerPrefs::Install(nullptr);
        platform::Random::Seed(1234);
    }
    void TearDown() override { platform::PlayerPrefs::Install(nullptr); }

    // Declared before the runtime so that it outlives the components that write to it.
    std::vector<std::string> journal;
    platform::Runtime rt;
};

}  // namespace ZOVExtension::testing
