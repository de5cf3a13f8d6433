/*
 * Plays two looping animations frame by frame and checks the colour or position they leave on
 * their objects. The argument of rt.Run is a frame count, and 30 frames cover 0.5 s, so a duration
 * set on an animation converts directly into the frames to run.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/ColoringAnim.h"
#include "ui_framework/animation/ShakingAnim.h"

namespace ZOVExtension::testing {
namespace {

using namespace ZOVExtension::Animation;

class LoopingAnimTest : public FrameworkTest {};

TEST_F(LoopingAnimTest, ColoringWalksTheListAndAnEmptyListEnds) {
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
    platform::Image* img = platform::UIFactory::CreateImage("I", canvas);
    auto* anim = img->gameObject()->AddComponent<ColoringAnim>();
    anim->timeDo = 0.5f;
    anim->colors = {platform::Color::Red(), platform::Color::Blue()};
    rt.Run(30);  // starts at its first frame; red reached after 0.5 s
    EXPECT_EQ(img->color(), platform::Color::Red());
    rt.Run(30);  // the routine resumes before the tween pass: no frame is lost between colours
    EXPECT_EQ(img->color(), platform::Color::Blue());
    anim->Stop();
    EXPECT_FALSE(platform::Tween::IsTweening(anim->TweenId()));

    anim->colors.clear();
    anim->Play();  // must not hang the frame
    rt.Run(3);
    EXPECT_EQ(img->color(), platform::Color::Blue());
}

TEST_F(LoopingAnimTest, ShakingPlayedTwiceStillStopsAtRest) {
    platform::GameObject* go = platform::GameObject::Create("S");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* shake = go->AddComponent<ShakingAnim>();
    shake->autoPlay = false;
    shake->Play();
    rt.Run(5);
    shake->Play();
    rt.Run(5);
    // One live tween shows that the second Play replaced the first shake instead of stacking on
    // it. That Play comes while the object may be displaced, so the rest position checked below
    // must still be the one from before the first Play.
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
    shake->Stop();
    rt.Run(5);
    EXPECT_EQ(go->transform()->localPosition(), platform::Vector3(1, 2, 3));
}

}  // namespace
}  // namespace ZOVExtension::testing
