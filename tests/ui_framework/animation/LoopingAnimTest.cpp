/*
 * Plays each looping animation on a fresh object, steps frames and compares the colour, transform
 * or text with values worked out from the durations; 60 frames are one second. Several tests set
 * the time scale to zero to tell animations on real time from those on game time.
 * Tween::ActiveCount serves as the check that a repeated Play replaces the running tween and that
 * Stop, disabling or destroying leaves none behind. The last tests cover the one-shot spring pop,
 * whose grow and shrink steps end in a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/BGLoop.h"
#include "ui_framework/animation/ClockWiseAnimation.h"
#include "ui_framework/animation/ColoringAnim.h"
#include "ui_framework/animation/ComplexYoyoAnimation.h"
#include "ui_framework/animation/LoadingTextAnim.h"
#include "ui_framework/animation/ScaleAnim.h"
#include "ui_framework/animation/ShakingAnim.h"
#include "ui_framework/animation/SpinningAnim.h"
#include "ui_framework/animation/SpringAnimation.h"
#include "ui_framework/animation/YoYoAnimation.h"

namespace ZOVExtension::testing {
namespace {

using namespace ZOVExtension::Animation;

class LoopingAnimTest : public FrameworkTest {
  public:
    // The object is already active when the component is added, so autoPlay is written after the
    // component was enabled. An animation that starts on enable, such as YoYoAnimation, has begun
    // by then, and its test must call Play again to use the fields it sets.
    template <class T>
    T* Make(const char* name, bool autoPlay = false) {
        platform::GameObject* go = platform::GameObject::Create(name);
        T* anim = go->AddComponent<T>();
        anim->autoPlay = autoPlay;
        return anim;
    }
    // Compares by the shortest way round, so that 345 and -15 count as the same angle whichever
    // form the transform reads back.
    static float Angle(float a, float b) { return platform::Mathf::DeltaAngle(a, b); }
};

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

// The sprite renderer wins over a UI image on the same object; a lone renderer is tweened too.
TEST_F(LoopingAnimTest, ColoringTweensTheSpriteRendererFirstElseTheImage) {
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
    platform::Image* img = platform::UIFactory::CreateImage("Both", canvas);
    img->SetColor(platform::Color::White());
    auto* both = img->gameObject()->AddComponent<platform::SpriteRenderer>();
    auto* lone = platform::GameObject::Create("Sprite")->AddComponent<platform::SpriteRenderer>();
    for (platform::GameObject* go : {img->gameObject(), lone->gameObject()}) {
        auto* anim = go->AddComponent<ColoringAnim>();
        anim->timeDo = 0.5f;
        anim->colors = {platform::Color::Red(), platform::Color::Blue()};
    }
    rt.Run(15);  // halfway to red
    // Green is the channel to watch: it falls from 1 in white to 0 in red, so 15 of the 30 frames
    // leave it near 0.5. The red channel is 1 in both colours and would show no progress.
    EXPECT_NEAR(both->color.g, 0.5f, 0.05f);
    EXPECT_NEAR(lone->color.g, 0.5f, 0.05f);
    rt.Run(15);
    EXPECT_EQ(both->color, platform::Color::Red());
    EXPECT_EQ(lone->color, platform::Color::Red());
    EXPECT_EQ(img->color(), platform::Color::White()) << "the image is left alone when a renderer is there";
    rt.Run(30);
    EXPECT_EQ(lone->color, platform::Color::Blue());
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
    // The second Play arrives five frames into a shake. If it took the current position as the new
    // rest, Stop would leave the object off (1, 2, 3).
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
    shake->Stop();
    rt.Run(5);
    EXPECT_EQ(go->transform()->localPosition(), platform::Vector3(1, 2, 3));
}

TEST_F(LoopingAnimTest, ClockWiseRocksOnRealTimeAndStopsAtTheRootAngle) {
    auto* rock = Make<ClockWiseAnimation>("Hand");
    // The swing still runs between -15 and 15. Only Stop uses the 5, which differs from both ends
    // and from zero, so the last check cannot pass by leaving the object where the swing was.
    rock->rootAngle = 5.0f;
    platform::Time::SetTimeScale(0.0f);  // rocks under a pause popup too
    rock->Play();
    // Read before any frame has run: Play itself must put the object at the start angle.
    EXPECT_NEAR(Angle(rock->transform()->localEulerAngles().z, -15.0f), 0.0f, 1e-3f);
    rt.Run(30);
    EXPECT_NEAR(Angle(rock->transform()->localEulerAngles().z, 15.0f), 0.0f, 0.5f);
    rt.Run(30);
    EXPECT_NEAR(Angle(rock->transform()->localEulerAngles().z, -15.0f), 0.0f, 0.5f);

    rock->reverse = true;
    rock->Play();  // replaces the running swing, from the end angle
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
    EXPECT_NEAR(Angle(rock->transform()->localEulerAngles().z, 15.0f), 0.0f, 1e-3f);
    rock->Stop();
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    EXPECT_NEAR(Angle(rock->transform()->localEulerAngles().z, 5.0f), 0.0f, 1e-3f);
}

TEST_F(LoopingAnimTest, ScalePulsesAndStopRestoresTheOriginalScale) {
    auto* pulse = Make<ScaleAnim>("Icon");
    // The 3 is there to be overwritten: Play sets the scale to 1 at once, and Stop leaves it at 1
    // as well, not at 3.
    pulse->transform()->SetLocalScale({3, 3, 3});
    pulse->time = 0.5f;
    pulse->time2 = 0.25f;
    pulse->Play();
    EXPECT_EQ(pulse->transform()->localScale(), platform::Vector3(1, 1, 1));
    rt.Run(30);
    // Shrinking to 0.9 takes time = 0.5 s, or 30 frames, and growing back takes time2 = 0.25 s, or
    // 15. One pulse is therefore 45 frames, and the check at frame 60 falls 15 frames into the
    // next shrink.
    EXPECT_NEAR(pulse->transform()->localScale().x, 0.9f, 1e-3f);
    rt.Run(15);
    EXPECT_NEAR(pulse->transform()->localScale().x, 1.0f, 1e-3f);
    rt.Run(15);  // endless: shrinking again
    EXPECT_LT(pulse->transform()->localScale().x, 0.99f);
    pulse->Play();
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
    pulse->Stop();
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    EXPECT_EQ(pulse->transform()->localScale(), platform::Vector3(1, 1, 1));
}

// An endless sequence never plays on into an object that is hidden or gone: killed on disable (and so on
// destroy), played again from the start on the next enable unless it had been stopped.
TEST_F(LoopingAnimTest, EndlessSequencesStopWhileDisabledAndPlayAgainWhenEnabled) {
    struct Case {
        const char* name;
        // A plain function pointer lets rows for different animation types share one table. Such a
        // lambda cannot capture, so the fixture is passed in as an argument.
        LoopingAnim* (*make)(LoopingAnimTest&);
    };
    const Case cases[] = {
        {"ScaleAnim", [](LoopingAnimTest& t) -> LoopingAnim* { return t.Make<ScaleAnim>("Pulse", true); }},
        {"ClockWiseAnimation",
         [](LoopingAnimTest& t) -> LoopingAnim* { return t.Make<ClockWiseAnimation>("Rock", true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopingAnim* anim = c.make(*this);
        platform::GameObject* go = anim->gameObject();
        rt.Run(10);
        // Asserted, because the zero expected after disabling would prove nothing if the animation
        // had never started.
        ASSERT_EQ(platform::Tween::ActiveCount(), 1);
        go->SetActive(false);
        EXPECT_EQ(platform::Tween::ActiveCount(), 0);
        rt.Run(60);
        go->SetActive(true);
        EXPECT_EQ(platform::Tween::ActiveCount(), 1) << "plays again";
        anim->Stop();
        // Hiding and showing the object after Stop separates the two ways of ending: disabling
        // leaves the animation due to play again, Stop does not.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(platform::Tween::ActiveCount(), 0) << "a stopped one stays stopped";
        anim->Play();
        rt.Run(10);
        // Destroyed while playing, so the tween has to end with the object. The count must be back
        // at zero for the next case too, which expects exactly one.
        platform::Destroy(go);
        rt.Run(60);
        EXPECT_EQ(platform::Tween::ActiveCount(), 0);
    }
}

TEST_F(LoopingAnimTest, SpinningNeverStacksAndStopsAtTheRestRotation) {
    platform::GameObject* go = platform::GameObject::Create("Coin");
    go->transform()->SetLocalEulerAngles({0, 30, 0});
    auto* spin = go->AddComponent<SpinningAnim>();
    spin->autoPlay = false;
    spin->spinY = true;
    spin->timeDo = 4.0f;
    spin->Play();
    rt.Run(60);  // a quarter turn
    // A full turn takes timeDo = 4 s, so 60 frames turn it by 90 degrees: 30 + 90 = 120.
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().y, 120.0f), 0.0f, 0.5f);
    spin->Play();  // reset to rest first, so the second spin does not start at 120
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().y, 30.0f), 0.0f, 1e-3f);
    rt.Run(60);
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().y, 120.0f), 0.0f, 0.5f);
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);

    spin->reverseY = true;
    spin->alwayUpdate = false;
    spin->Play();
    rt.Run(60);
    // Reversed, the quarter turn is taken off the rest angle: 30 - 90 = -60. The same value must
    // hold after 60 more frames at time scale zero.
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().y, -60.0f), 0.0f, 0.5f);
    platform::Time::SetTimeScale(0.0f);  // on game time it waits out the pause
    rt.Run(60);
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().y, -60.0f), 0.0f, 0.5f);
    spin->Stop();
    EXPECT_NEAR(Angle(go->transform()->localEulerAngles().y, 30.0f), 0.0f, 1e-3f);
}

TEST_F(LoopingAnimTest, LoadingTextGrowsItsDotsAndStartsOver) {
    // The loop value is the largest number of dots: 3 cycles through four texts, so the fifth
    // reading is the bare word again; 0 shows the word alone; -1 leaves no text to show.
    struct Case {
        int loop;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{3, {"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}},
                          Case{0, {"Loading", "Loading", "Loading"}},
                          Case{-1, {"", "", ""}}}) {  // nothing to show, and the frame must not hang
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
        platform::Text* text = platform::UIFactory::CreateText("Label", canvas);
        auto* anim = text->gameObject()->AddComponent<LoadingTextAnim>();
        anim->autoPlay = false;
        anim->loop = c.loop;
        platform::Time::SetTimeScale(0.0f);  // real time
        anim->Play();
        // The 15 frame offset puts the readings at 0.25 s, 0.75 s, 1.25 s and so on, away from the
        // moments when the text changes.
        rt.Run(15);  // steps of 0.5 s; read in the middle of each
        for (const std::string& expected : c.shown) {
            EXPECT_EQ(text->text(), expected) << "loop " << c.loop;
            rt.Run(30);
        }
        anim->Stop();
        // Taken after Stop, so the test asks only that the text no longer changes, not which text
        // remains.
        const std::string kept = text->text();
        rt.Run(60);
        EXPECT_EQ(text->text(), kept);
    }
}

TEST_F(LoopingAnimTest, YoyoRestartsOnEnableWhileTheFixedPathOneStandsStill) {
    platform::GameObject* yoGo = platform::GameObject::Create("Yo");
    auto* yo = yoGo->AddComponent<YoYoAnimation>();  // starts on enable, already at creation
    yo->distance = 1.0f;
    yo->Play();  // with the distance just set
    platform::GameObject* cxGo = platform::GameObject::Create("Complex");
    cxGo->SetActive(false);  // its path is fixed at creation: set the distance first
    cxGo->AddComponent<ComplexYoyoAnimation>()->distance = 1.0f;
    cxGo->SetActive(true);

    rt.Run(30);
    EXPECT_GT(yoGo->transform()->localPosition().y, 0.3f);
    EXPECT_GT(cxGo->transform()->localPosition().y, 0.3f);
    yoGo->SetActive(false);
    cxGo->SetActive(false);
    rt.Run(60);  // the running legs end; the routines ended with the objects
    yoGo->SetActive(true);
    cxGo->SetActive(true);
    // No frame has run since enabling, so the return to the rest position has to happen within
    // SetActive itself.
    EXPECT_EQ(yoGo->transform()->localPosition(), platform::Vector3(0, 0, 0));
    // The spot where the leg ended is read, not assumed; what matters is that the object does not
    // move from it, checked 30 and 90 frames later.
    const platform::Vector3 cxStill = cxGo->transform()->localPosition();
    rt.Run(30);
    EXPECT_GT(yoGo->transform()->localPosition().y, 0.3f);
    EXPECT_EQ(cxGo->transform()->localPosition(), cxStill);
    rt.Run(60);
    EXPECT_EQ(cxGo->transform()->localPosition(), cxStill);
}

TEST_F(LoopingAnimTest, YoyoPathsFollowPivotAndReverse) {
    struct Case {
        AnimPivot pivot;
        bool reverse;
        float start, end;
    };
    auto* yo = Make<YoYoAnimation>("Path");
    yo->axis = AnimAxis::X;
    yo->distance = 2.0f;
    // From x = 1 with distance 2, Positive runs 1 to 3, Center puts half the distance on each side
    // for 0 to 2, and Negative runs -1 to 1. Reverse swaps the ends. The 5 and 7 must come through
    // unchanged, since only the X axis moves.
    for (const Case& c : {Case{AnimPivot::Positive, false, 1, 3}, Case{AnimPivot::Center, false, 0, 2},
                          Case{AnimPivot::Negative, false, -1, 1}, Case{AnimPivot::Positive, true, 3, 1},
                          Case{AnimPivot::Negative, true, 1, -1}}) {
        yo->pivot = c.pivot;
        yo->reverse = c.reverse;
        const auto p = yo->PathFrom({1, 5, 7});
        EXPECT_EQ(p.start, platform::Vector3(c.start, 5, 7)) << int(c.pivot) << c.reverse;
        EXPECT_EQ(p.end, platform::Vector3(c.end, 5, 7)) << int(c.pivot) << c.reverse;
    }
}

TEST_F(LoopingAnimTest, ComplexYoyoReverseSwapsTheLegTimes) {
    // The path is fixed at creation: create the object inactive so the fields are set first.
    platform::GameObject* go = platform::GameObject::Create("Complex2");
    go->SetActive(false);
    auto* fresh = go->AddComponent<ComplexYoyoAnimation>();
    // Set while the object is still inactive, so activation fixes the path without starting the
    // motion and the explicit Play below begins it.
    fresh->autoPlay = false;
    fresh->reverse = true;
    fresh->timeDo1 = 1.0f;
    fresh->timeDo2 = 0.25f;
    fresh->distance = 1.0f;
    go->SetActive(true);  // created now, with the values above
    fresh->Play();
    EXPECT_EQ(go->transform()->localPosition(), platform::Vector3(0, 1, 0));
    // 18 frames are 0.3 s, just past a leg of 0.25 s. Had the leg taken timeDo1 = 1 s, the object
    // would still be on its way down.
    rt.Run(18);  // the forward leg (1 -> 0) takes timeDo2 = 0.25 s
    EXPECT_LT(go->transform()->localPosition().y, 0.05f);
    fresh->Stop();
    rt.Run(30);  // stays where it stopped
    EXPECT_LT(go->transform()->localPosition().y, 0.05f);
}

TEST_F(LoopingAnimTest, YoyoRestartJumpsBackAndStopGlidesToRest) {
    auto* yo = Make<YoYoAnimation>("Yo");
    yo->distance = 1.0f;
    yo->timeDo1 = 0.5f;
    yo->restart = true;
    yo->Play();
    float last = yo->transform()->localPosition().y;
    int jumps = 0;
    // One leg is 0.5 s, or 30 frames, so 100 frames hold three legs. Asking for two jumps leaves
    // room for a frame lost at a restart.
    for (int frame = 0; frame < 100; ++frame) {
        rt.Step();
        const float y = yo->transform()->localPosition().y;
        if (y < last) {  // never a backward leg: every drop is a jump from the end to the start
            EXPECT_GT(last, 0.99f) << frame;
            EXPECT_LT(y, 0.01f) << frame;
            ++jumps;
        }
        last = y;
    }
    EXPECT_GE(jumps, 2);

    yo->restart = false;
    yo->Play();
    rt.Run(20);
    EXPECT_GT(yo->transform()->localPosition().y, 0.2f);
    yo->Stop();
    // 31 frames is one more than 0.5 s. The comparison is exact, so the glide must finish on the
    // rest position and not merely near it.
    rt.Run(31);
    EXPECT_EQ(yo->transform()->localPosition(), platform::Vector3(0, 0, 0));
    rt.Run(60);  // the walk does not come back
    EXPECT_EQ(yo->transform()->localPosition(), platform::Vector3(0, 0, 0));
}

TEST_F(LoopingAnimTest, BackgroundScrollsItsHeightOnRealTimeAndStartsOver) {
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("C");
    platform::GameObject* bg = platform::UIFactory::CreateNode("BG", canvas);
    auto* rect = bg->GetComponent<platform::RectTransform>();
    rect->SetSizeDelta({100, 400});
    rect->SetAnchoredPosition({0, 0});
    // The field is set after the component was added, so the scroll must not fix its duration at
    // creation. A height of 400 in 2 s is 200 units per second: -200 after 60 frames, and -100
    // after 150, which is 0.5 s into the second scroll. One frame moves about 3.3 units, so the
    // tolerance of 4 allows for a single frame of offset.
    bg->AddComponent<BGLoop>()->timeMove = 2.0f;
    platform::Time::SetTimeScale(0.0f);
    rt.Run(60);
    EXPECT_NEAR(rect->anchoredPosition().y, -200.0f, 4.0f);
    rt.Run(90);  // 2.5 s: a quarter into the second scroll
    EXPECT_NEAR(rect->anchoredPosition().y, -100.0f, 4.0f);
    EXPECT_NEAR(rect->anchoredPosition().x, 0.0f, 1e-3f);
}

// Supplies a spring with its default settings, which the tests read as a grow from 1 to 1.2 within
// 6 frames and a shrink back to 1 by frame 20. Only the x scale is sampled.
class SpringAnimationTest : public LoopingAnimTest {
  protected:
    void SetUp() override {
        LoopingAnimTest::SetUp();
        go = platform::GameObject::Create("Spring");
        spring = go->AddComponent<SpringAnimation>();
        platform::Time::SetTimeScale(0.0f);  // pops run on real time
    }
    float ScaleX() const { return go->transform()->localScale().x; }
    platform::GameObject* go = nullptr;
    SpringAnimation* spring = nullptr;
};

TEST_F(SpringAnimationTest, PopGrowsShrinksAndReportsOnce) {
    int done = 0;
    spring->Play([&] { ++done; });
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    rt.Run(6);
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-3f);
    EXPECT_EQ(done, 0);
    rt.Run(14);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-3f);
    EXPECT_EQ(done, 1);
    // A pop is not a loop: further frames must neither start another one nor call back again.
    rt.Run(30);
    EXPECT_EQ(done, 1);
}

TEST_F(SpringAnimationTest, PlayDuringAPopLetsTheFirstOneReport) {
    int first = 0, second = 0;
    spring->Play([&] { ++first; });
    rt.Run(3);
    spring->Play([&] { ++second; });  // the first grow completes and shrinks on its own
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(first, 0);
    // Cutting its grow short leaves the first pop only its shrink, which fits in these 14 frames.
    // The second still needs its 6 frame grow before shrinking, so it reports during the 10 frames
    // that follow.
    rt.Run(14);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    rt.Run(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SpringAnimationTest, StopCompletesTheRunningStep) {
    int done = 0;
    spring->Play([&] { ++done; });
    rt.Run(2);
    // Completing a step starts the one after it, so ending a pop takes two calls: the first jumps
    // to 1.2 and the second to 1. The callback belongs to the end of the shrink, which is why
    // nothing is reported yet.
    spring->Stop();  // grow completed: at full size, shrinking now
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-3f);
    EXPECT_EQ(done, 0);
    rt.Run(3);
    spring->Stop();  // shrink completed: reported at once
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-3f);
    EXPECT_EQ(done, 1);
    spring->Stop();  // nothing left to complete
    EXPECT_EQ(done, 1);
}

TEST_F(SpringAnimationTest, PlaysOnEveryEnableWhenAsked) {
    // The component was enabled in SetUp before this flag was set, so the object is switched off
    // and on to make it count. The start scale shows before any frame runs, and the pop still ends
    // at 1, not at 0.5.
    spring->playOnEnable = true;
    spring->startScale = {0.5f, 0.5f, 0.5f};
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    rt.Run(20);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace ZOVExtension::testing
