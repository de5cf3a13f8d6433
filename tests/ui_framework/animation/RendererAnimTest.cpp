/*
 * Runs two sprite animations for fixed numbers of frames and compares the alpha or texture offset
 * they reach with values worked out from duration and speed. Each test starts with a new object
 * holding one SpriteRenderer, adds the animation under test and sets its fields before anything
 * plays. Fades are observed through the tween registered under the component's instance id,
 * scrolling through the renderer's material. The frame counts work out at 60 frames a second.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/FadingSpriteRenderer.h"
#include "ui_framework/animation/MaterialOffsetAnim.h"

namespace ZOVExtension::testing {
namespace {

using namespace ZOVExtension::Animation;

class RendererAnimTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        go = platform::GameObject::Create("Sprite");
        sr = go->AddComponent<platform::SpriteRenderer>();
    }
    platform::GameObject* go = nullptr;
    platform::SpriteRenderer* sr = nullptr;
};

TEST_F(RendererAnimTest, FadingBreathesOnRealTimeForItsLoopCount) {
    auto* fading = go->AddComponent<FadingSpriteRenderer>();
    fading->autoPlay = false;
    fading->mainSR = sr;
    fading->timeDo = 0.5f;
    fading->timeDo2 = 0.25f;
    fading->fade = 0.2f;
    fading->loop = 2;
    // With game time stopped, only a fade that runs on real time can get past the checks below.
    platform::Time::SetTimeScale(0.0f);
    fading->Play();
    EXPECT_FLOAT_EQ(sr->color.a, 0.2f);
    EXPECT_TRUE(platform::Tween::IsTweening(fading->GetInstanceID()));
    // 30 frames are the 0.5 s of timeDo, taking alpha from 0.2 to 1; the next 15 are the 0.25 s of
    // timeDo2, taking it back.
    rt.Run(30);
    EXPECT_NEAR(sr->color.a, 1.0f, 1e-3f);
    rt.Run(15);
    EXPECT_NEAR(sr->color.a, 0.2f, 1e-3f);
    // One loop lasts 45 frames, so two need 90. This brings the total to 95, a few frames past the
    // end.
    rt.Run(50);  // the second play, then done
    EXPECT_FALSE(platform::Tween::IsTweening(fading->GetInstanceID()));
    EXPECT_NEAR(sr->color.a, 0.2f, 1e-3f);

    fading->loop = -1;
    fading->Play();
    fading->Play();  // replaces the first
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
    // More than four loops of 45 frames, so a finite count left from the first part would have run
    // out.
    rt.Run(200);
    EXPECT_TRUE(platform::Tween::IsTweening(fading->GetInstanceID()));
    fading->Stop();
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    // Stop restores full alpha instead of leaving the sprite wherever the fade had got to.
    EXPECT_FLOAT_EQ(sr->color.a, 1.0f);
}

TEST_F(RendererAnimTest, FadingWithoutARendererOrAfterItIsGoneDoesNothing) {
    auto* fading = platform::GameObject::Create("Empty")->AddComponent<FadingSpriteRenderer>();
    fading->autoPlay = false;
    fading->Play();
    fading->Stop();
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);

    auto* breathing = go->AddComponent<FadingSpriteRenderer>();
    breathing->autoPlay = false;
    breathing->mainSR = sr;
    breathing->loop = -1;
    breathing->Play();
    rt.Run(5);
    platform::Destroy(sr);
    rt.Run(5);  // the fade ends with its renderer
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    breathing->Stop();
}

TEST_F(RendererAnimTest, MaterialOffsetScrollsTheOwnCopyOnGameTime) {
    auto shared = std::make_shared<platform::Material>("Belt");
    sr->SetSharedMaterial(shared);
    auto* scroll = go->AddComponent<MaterialOffsetAnim>();  // plays from its first frame
    scroll->deltaSpeed = {0.5f, -1.0f};
    rt.Run(60);
    const platform::Vector2 moved = sr->material()->mainTextureOffset();
    EXPECT_NEAR(moved.x, 0.5f, 1e-3f);
    EXPECT_NEAR(moved.y, -1.0f, 1e-3f);
    EXPECT_EQ(shared->mainTextureOffset(), platform::Vector2(0, 0));  // other belts keep still

    platform::Time::SetTimeScale(0.0f);
    rt.Run(30);
    EXPECT_EQ(sr->material()->mainTextureOffset(), moved);
    platform::Time::SetTimeScale(1.0f);
    scroll->Stop();
    rt.Run(30);
    EXPECT_EQ(sr->material()->mainTextureOffset(), moved);
}

}  // namespace
}  // namespace ZOVExtension::testing
