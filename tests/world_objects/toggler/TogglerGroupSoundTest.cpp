/*
 * Counts clip starts to check that a toggler group sounds on Open and Close, even without members,
 * and stays silent when its state is set directly.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "world_objects/toggler/ActiveToggler.h"
#include "world_objects/toggler/TogglerGroup.h"

namespace ZOVExtension::Audio::testing {
namespace {

TEST_F(AudioManagerTest, GroupPlaysItsSoundOnOpenAndCloseButNotOnSetState) {
    MakeManager();
    auto* group = platform::GameObject::Create("House")->AddComponent<TogglerGroup>();
    group->openSound = SilentClip("open", 0.1);
    group->closeSound = SilentClip("close", 0.1);
    group->Open();  // empty: the sound plays all the same
    group->toggles = {platform::GameObject::Create("Wall")->AddComponent<ActiveToggler>()};
    group->Close();
    group->SetState(true);
    group->SetState(false);
    rt.Step();
    // The SetState calls asked for both states too, so a sound from either would make a count 2.
    EXPECT_EQ(Recording().StartCount("open"), 1);
    EXPECT_EQ(Recording().StartCount("close"), 1);
}

}  // namespace
}  // namespace ZOVExtension::Audio::testing
