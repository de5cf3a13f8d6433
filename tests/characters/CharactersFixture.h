#pragma once
// A fresh runtime on the manual clock, an in-memory preference store, a seeded generator and the game's
// content for each test of the characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"

namespace characters::testing {

class CharactersTest : public ::testing::Test {
  protected:
    // 1/64 s frames keep the game and real clocks exact.
    explicit CharactersTest(double frameDelta = 1.0 / 64.0)
        : frame(frameDelta), rt(std::make_unique<platform::ManualClock>(frameDelta)) {}
    void SetUp() override {
        platform::PlayerPrefs::Install(nullptr);
        platform::Random::Seed(1234);
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }
    void TearDown() override { platform::PlayerPrefs::Install(nullptr); }

    // Seconds of game time, stepped frame by frame.
    void RunFor(double seconds) { rt.Run(static_cast<int>(seconds / frame + 0.5)); }

    std::vector<std::string> journal;
    double frame = 1.0 / 64.0;
    platform::Runtime rt;
};

}  // namespace characters::testing
