/*
 * Checks that every Play of a spring animation starts its sound once through the audio manager,
 * even when two plays fall in the same frame.
 */
#include <gtest/gtest.h>

#include "tests/ui_framework/audio/AudioFixture.h"
#include "ui_framework/animation/SpringAnimation.h"

namespace ZOVExtension::Audio::testing {
namespace {

TEST_F(AudioManagerTest, SpringPopPlaysItsSoundOncePerPlay) {
    MakeManager();
    auto* spring = platform::GameObject::Create("Spring")->AddComponent<Animation::SpringAnimation>();
    spring->sound = SilentClip("pop", 0.1);
    spring->Play({});
    spring->Play({});
    rt.Step();
    EXPECT_EQ(Recording().StartCount("pop"), 2);
}

}  // namespace
}  // namespace ZOVExtension::Audio::testing
