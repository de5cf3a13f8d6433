// Keyframe animations, the homing jumper, loot, the spiral layout and the harmless traps. Frames are 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/carry/BackPackVXT.h"
#include "characters/items/ItemVXT.h"
#include "framework/common/Identificator.h"
#include "framework/extensions/PrefsExtension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/world_objects/ground/GroundFixture.h"
#include "world_objects/animation/LoopTransformAnimationVXT.h"
#include "world_objects/animation/SingleTransformAnimationVXT.h"
#include "world_objects/hazard/HiddenTrapVXT.h"
#include "world_objects/hazard/TrapEffectVXT.h"
#include "world_objects/hazard/TrapVXT.h"
#include "world_objects/pickup/JumpObjectVXT.h"
#include "world_objects/pickup/LootItemVXT.h"
#include "world_objects/pickup/SpiralSortVXT.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Vector3;
using ZOVExtension::Audio::testing::SilentClip;

// Builds one keyframe: a pose reached in time seconds, after waiting delay seconds. Unit scale is
// written into each key, while rotation, easing and the disable flags keep their defaults unless a
// test overrides them.
TweenTransformConfigs Key(Vector3 position, float time, float delay = 0.0f) {
    TweenTransformConfigs k;
    k.TransformConfigs.Position = position;
    k.TransformConfigs.Scale = {1, 1, 1};
    k.TweenConfigs.TimeDo = time;
    k.TweenConfigs.TimeDelay = delay;
    return k;
}

using PickupsTest = GroundTest;

// --- Transform animations ----------------------------------------------------------------------------------

struct AnimationCase {
    const char* name;
    std::vector<TweenTransformConfigs> keys;
    // Number of passes through the keys: 0 plays none and -1 repeats without end.
    int loop;
    double seconds;  // played for
    int reports;     // single animation's reports after that
    // Compared with a tolerance of 0.1, about three frames of travel for a body that moves 2 units
    // in a second.
    float x;         // x of the transform then
};

// Each row plays a fresh animation on a body of its own, so no tween left over from one row can
// move the next. The rows fix both when the finish callback comes and which pose the body has by
// then.
TEST_F(PickupsTest, SingleAnimationPassesReportAndPoses) {
    TweenTransformConfigs still = Key({5, 0, 0}, 0.5f, 0.5f);
    // With all three parts disabled only the delay of 0.5 s counts, not the time of 0.5 s: there
    // is no report at 0.4 s, but there is one at 0.6 s, well before 1.0 s.
    still.TweenConfigs.DisableDoPosition = still.TweenConfigs.DisableDoRotate =
        still.TweenConfigs.DisableDoScale = true;
    TweenTransformConfigs stalled = Key({4, 0, 0}, 0.0f);
    stalled.TweenConfigs.SpeedBase = true;  // speed 0: the pose at once
    // The first row needs 2 x 0.25 s = 0.5 s of its 1.0 s and still reports once, not once a pass.
    // The second is halfway through its keyframe at 0.5 s, so x is half of 2 and nothing has been
    // reported.
    const std::vector<AnimationCase> cases = {
        {"two passes report once", {Key({0, 0, 0}, 0.0f), Key({2, 0, 0}, 0.25f)}, 2, 1.0, 1, 2.0f},
        {"a pass still in its keyframe", {Key({0, 0, 0}, 0.0f), Key({2, 0, 0}, 1.0f)}, 1, 0.5, 0, 1.0f},
        // Play starts from the first pose: a keyframe that moves nothing leaves it there.
        {"all flags off waits its delay", {still}, 1, 0.4, 0, 5.0f},
        {"all flags off ends after its delay", {still}, 1, 0.6, 1, 5.0f},
        {"speed-based at speed 0 takes the pose", {stalled}, 1, 0.1, 1, 4.0f},
        {"empty list reports at once", {}, 3, 0.0, 1, 0.0f},
        {"loop 0 reports at once", {Key({3, 0, 0}, 0.2f)}, 0, 0.0, 1, 3.0f},
        // Each instant keyframe ends at the next tween pass: the poses swap frame by frame.
        {"instant keyframes loop without freezing",
         {Key({1, 0, 0}, 0.0f), Key({1, 0, 0}, 0.0f)},
         -1,
         0.5,
         0,
         1.0f},
    };
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* anim = Make<SingleTransformAnimationVXT>("Single");
        GameObject* body = GameObject::Create("Body");
        anim->mainTransform = body->transform();
        anim->configs = c.keys;
        anim->loop = c.loop;
        int reports = 0;
        anim->Play([&] { ++reports; });
        // Rows with 0.0 seconds give the animation no time to run, so their report has to come
        // from inside Play.
        RunSeconds(c.seconds);
        EXPECT_EQ(reports, c.reports);
        EXPECT_NEAR(body->transform()->localPosition().x, c.x, 0.1f);
        // The endless row is still running here. It has to end before the iteration does, because
        // its callback holds a reference to the local counter.
        anim->Stop();
        platform::Destroy(anim->gameObject());
    }
}

// Both animations play the same keys, from x 0 to x 4 in one second, and are stopped halfway. The
// loop keeps the pose it has reached, while the single one goes back to the pose it started from.
TEST_F(PickupsTest, StoppingLeavesTheLoopsPoseAndSnapsTheSingleOne) {
    const std::vector<TweenTransformConfigs> keys = {Key({0, 0, 0}, 0.0f), Key({4, 0, 0}, 1.0f)};
    auto* loop = Make<LoopTransformAnimationVXT>("Loop");
    // Keeps the loop from starting by itself in the frame before Play, so both animations begin
    // together.
    loop->autoPlay = false;
    loop->mainTransform = loop->transform();
    loop->configs = keys;
    auto* single = Make<SingleTransformAnimationVXT>("Single");
    single->mainTransform = single->transform();
    single->configs = keys;
    Frames(1);
    loop->Play();
    // The finish callback is optional: null is accepted.
    single->Play(nullptr);
    RunSeconds(0.5);
    loop->Stop();
    single->Stop();
    // At 4 units a second a frame moves the loop by 0.067, so 0.25 allows for between three and
    // four frames of drift around the midpoint.
    EXPECT_NEAR(loop->transform()->localPosition().x, 2.0f, 0.25f);
    EXPECT_NEAR(single->transform()->localPosition().x, 0.0f, 0.001f);
    // One more second would carry a surviving tween on to x 4, so an unchanged x shows that Stop
    // ended the tween and not just the loop.
    RunSeconds(1);
    EXPECT_NEAR(loop->transform()->localPosition().x, 2.0f, 0.25f);

    // Reversed, it starts from the last pose, which its first keyframe holds for its second.
    loop->reverse = true;
    loop->Play();
    // Checked before any frame has run: Play sets the starting pose itself.
    EXPECT_NEAR(loop->transform()->localPosition().x, 4.0f, 0.001f);
    RunSeconds(0.5);
    EXPECT_NEAR(loop->transform()->localPosition().x, 4.0f, 0.1f);
    loop->configs.clear();
    loop->Play();  // an empty list does nothing
    RunSeconds(0.2);
    EXPECT_NEAR(loop->transform()->localPosition().x, 4.0f, 0.1f);

    // Reversed, the single one ends on the list's first pose and Stop puts it back on the last.
    single->reverse = true;
    single->Play(nullptr);
    // Reversed, the key at x 4 comes first and takes its 1.0 s, then the key at x 0 follows in no
    // time. The whole pass ends at 1.0 s, inside these 1.2 s.
    RunSeconds(1.2);
    EXPECT_NEAR(single->transform()->localPosition().x, 0.0f, 0.001f);
    // Stop snaps to the starting pose even after the animation has finished, and in reverse that
    // pose is the last key's.
    single->Stop();
    EXPECT_NEAR(single->transform()->localPosition().x, 4.0f, 0.001f);
}

// Deactivated mid-keyframe, the loop's routine ends while the keyframe's tweens run on to their pose (their
// report reaches no routine); enabled again, it starts over from the first pose.
TEST_F(PickupsTest, LoopDeactivatedMidKeyframeStartsOverWhenEnabled) {
    auto* loop = Make<LoopTransformAnimationVXT>("Loop");
    loop->autoPlay = false;
    loop->mainTransform = loop->transform();
    loop->configs = {Key({0, 0, 0}, 0.0f), Key({4, 0, 0}, 1.0f)};
    Frames(1);
    loop->Play();
    RunSeconds(0.5);
    loop->gameObject()->SetActive(false);
    // Half a second of the tween is left at the moment of deactivation, so one second is enough
    // for it to reach x 4 on the inactive object.
    RunSeconds(1.0);
    EXPECT_NEAR(loop->transform()->localPosition().x, 4.0f, 0.001f);
    // Set while the object is inactive, so that enabling it is the only thing that can start the
    // loop again.
    loop->autoPlay = true;
    loop->gameObject()->SetActive(true);
    // No frame has run since SetActive, so the first pose is applied during the enabling itself.
    EXPECT_NEAR(loop->transform()->localPosition().x, 0.0f, 0.001f);
    RunSeconds(0.5);
    EXPECT_NEAR(loop->transform()->localPosition().x, 2.0f, 0.25f);
}

// --- The homing jumper -------------------------------------------------------------------------------------

class JumperTest : public PickupsTest {
  protected:
    // Makes a jumper with fixed flight values, so the distances and frame counts in these tests
    // don't depend on the component's defaults. The collect sound gets a name by which Sounds can
    // count it.
    JumpObjectVXT* Jumper(Vector3 at) {
        auto* j = Make<JumpObjectVXT>("Coin", at);
        j->startSpeed = 4;
        j->maxSpeed = 20;
        j->acceleration = 30;
        j->jumpForce = 6;
        j->gravity = 20;
        j->collectSound = SilentClip("chime", 0.05);
        return j;
    }
};

// The gap is 0.3 along x. No frame runs in this test, so the callback and the sound both have to
// come from inside BeCollect, and x can be compared exactly because nothing may have moved the
// jumper.
TEST_F(JumperTest, StartingWithinReachFinishesAtOnceWithoutMoving) {
    JumpObjectVXT* j = Jumper({1, 1, 1});
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({1.3f, 1, 1});
    int done = 0;
    j->BeCollect(target->transform(), [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(j->transform()->position().x, 1.0f);
    EXPECT_EQ(Sounds("chime"), 1);
}

TEST_F(JumperTest, ArcLandsOnAMovingTargetAndAGoneTargetEndsTheFlight) {
    JumpObjectVXT* j = Jumper({0, 1, 0});
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({6, 1, 0});
    int done = 0;
    float highest = 0.0f;
    j->BeCollect(target->transform(), [&] { ++done; });
    // The limit of 240 frames, 4 seconds, makes a jumper that never lands fail the test instead of
    // hanging it.
    for (int i = 0; i < 240 && !done; ++i) {
        // 0.05 a frame is 3 units a second, slower than the jumper's starting speed of 4, so the
        // target can be caught but is never where the flight was first aimed.
        target->transform()->SetPosition(target->transform()->position() + Vector3(0, 0, 0.05f));
        Frames(1);
        highest = std::max(highest, j->transform()->position().y);
    }
    EXPECT_EQ(done, 1);
    // Start and target are both at y 1, so a straight flight would never get above 1.
    EXPECT_GT(highest, 1.5f);  // it hopped
    // The jumper covers up to 20 / 60 = 0.33 in a frame at full speed. The extra 0.5 leaves room
    // for such a last step.
    EXPECT_LE(Vector3::Distance(j->transform()->position(), target->transform()->position()),
              JumpObjectVXT::kArriveDistance + 0.5f);

    // The second flight counts into the same variable, so done staying at 1 means that this
    // callback never ran.
    JumpObjectVXT* k = Jumper({0, 1, 0});
    GameObject* fleeting = GameObject::Create("Fleeting");
    fleeting->transform()->SetPosition({10, 1, 0});
    k->BeCollect(fleeting->transform(), [&] { ++done; });
    // Even at the top speed of 20, five frames cover only 1.67 of the 10 units, so the target
    // disappears in mid-flight.
    Frames(5);
    platform::Destroy(fleeting);
    RunSeconds(2);
    EXPECT_EQ(done, 1);
}

TEST_F(JumperTest, BackpackCollectFliesIntoItsSlot) {
    // Pack and item share the same z and lie 6 apart along x, so x alone shows the approach.
    auto* backpack = Make<BackPackVXT>("Back", {0, 1, -20});
    backpack->distance = 0.3f;
    const auto key = platform::Resources::Load<ItemDataVXT>("Datas/Items#Key");
    ASSERT_TRUE(key && key->ItemTemplate);
    auto* item = ZOVExtension::PoolObjects::Ins()->Spawn<ItemVXT>(key->ItemTemplate, Vector3(6, 0, -20));
    ASSERT_TRUE(item && item->HomingJumper());
    Frames(1);
    backpack->Collect(item);
    EXPECT_EQ(backpack->Count(), 1);  // counted at once
    Frames(3);
    // The item becomes the backpack's child only on landing. Until then Count already includes an
    // item that isn't under the backpack's transform.
    EXPECT_NE(item->transform()->parent(), backpack->transform());  // still flying
    EXPECT_LT(item->transform()->position().x, 6.0f);
    RunSeconds(2);
    EXPECT_EQ(item->transform()->parent(), backpack->transform());
    EXPECT_NEAR(Vector3::Distance(item->transform()->position(), backpack->transform()->position()), 0.0f,
                0.5f);
}

// --- Loot, layout, traps -----------------------------------------------------------------------------------

TEST_F(PickupsTest, LootIsRememberedOnlyUnderAUniqueKey) {
    auto loot = [&](const char* name, const char* uid) {
        auto* l = Make<LootItemVXT>(name);
        auto* id = l->gameObject()->AddComponent<ZOVExtension::Identificator>();
        id->UniqueID = uid;
        l->id = id;
        return l;
    };
    // Stored before the loot exists, as if gold had been collected in an earlier session. The loot
    // has to find it on starting and hide itself.
    ZOVExtension::PrefsExtension::SetBool("loot_collected_gold", true);
    LootItemVXT* gold = loot("Gold", "gold");
    LootItemVXT* gem = loot("Gem", "gem");
    LootItemVXT* twinA = loot("Twin A", "twin");
    LootItemVXT* twinB = loot("Twin B", "twin");
    LootItemVXT* nameless = loot("Nameless", "");
    Frames(1);
    EXPECT_FALSE(gold->gameObject()->activeSelf());
    EXPECT_TRUE(gem->gameObject()->activeSelf());
    gem->Collect();
    // The preference's name is the prefix loot_collected_ followed by the identificator's
    // UniqueID.
    EXPECT_TRUE(ZOVExtension::PrefsExtension::GetBool("loot_collected_gem", false));
    // Without a usable key Collect has to leave the loot uncollected, so the pickup is refused and
    // not merely left unsaved.
    for (LootItemVXT* l : {twinA, twinB, nameless}) {
        EXPECT_FALSE(l->HasUsableKey()) << l->gameObject()->name();
        l->Collect();
        EXPECT_FALSE(l->IsCollected());
    }
    // Both twins would share this entry, so writing it for one would mark the other as collected
    // too.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("loot_collected_twin"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("loot_collected_"));
}

TEST_F(PickupsTest, SpiralSortStacksChildren) {
    auto* spiral = Make<SpiralSortVXT>("Spiral");
    spiral->stepHeight = 0.5f;
    spiral->stepAngle = 30.0f;
    // Parenting order sets the child index, and the index alone decides the step: child 2 ends up
    // at height 2 x 0.5 = 1.0, turned by 60 degrees.
    for (int i = 0; i < 3; ++i) GameObject::Create("Step")->transform()->SetParent(spiral->transform());
    spiral->Sort();
    for (int i = 0; i < 3; ++i) {
        const platform::Transform* child = spiral->transform()->GetChild(i);
        EXPECT_NEAR(child->localPosition().y, 0.5f * i, 1e-5f);
        EXPECT_NEAR(child->localEulerAngles().y, 30.0f * i, 1e-3f);
    }
}

TEST_F(PickupsTest, TrapsReactWithoutHarmAndComeBackOnReplay) {
    auto* spikes = Box("Spikes", {0, 0.5f, 0}, {2, 1, 2});
    spikes->isTrigger = true;
    auto* trap = spikes->gameObject()->AddComponent<TrapVXT>();
    trap->disappearAfterAffect = true;
    trap->effectSound = SilentClip("spike", 0.05);
    auto* hidden = Box("Hidden", {0, 0.5f, 6}, {2, 1, 2});
    hidden->isTrigger = true;
    auto* hiddenTrap = hidden->gameObject()->AddComponent<HiddenTrapVXT>();
    GameObject* burst = GameObject::Create("Burst");
    hiddenTrap->effect = burst;
    // The burst is created active, so its being off after these frames is the hidden trap's doing.
    Frames(2);
    EXPECT_FALSE(burst->activeSelf());
    Place({0, 0.05f, 0});
    Frames(5);
    EXPECT_FALSE(spikes->gameObject()->activeSelf());
    // The player stays in the trigger for several frames, but the trap goes off once.
    EXPECT_EQ(Sounds("spike"), 1);
    EXPECT_TRUE(player->IsAlive);
    Place({0, 0.05f, 6});
    Frames(5);
    EXPECT_TRUE(burst->activeSelf());
    // The spikes are inactive when this event comes, so their answer to it can't depend on being
    // enabled.
    GameplayManagerVXT::OnReplay.Invoke();
    EXPECT_TRUE(spikes->gameObject()->activeSelf());
}

TEST_F(PickupsTest, TrapEffectBlinksOnAndOff) {
    const struct {
        const char* name;
        float on, off;
        // With 1 s on and 2 s off a round takes 3 s: shown from 0 to 1, hidden to 3, shown to 4,
        // hidden to 6. The samples at 2.9 and 3.2 lie on either side of the second round's start.
        std::vector<std::pair<double, bool>> at;  // seconds from the start, shown
    } cases[] = {
        {"on 1 off 2", 1, 2, {{0.5, true}, {1.5, false}, {2.9, false}, {3.2, true}, {4.5, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* jet = Make<TrapEffectVXT>("Jet");
        GameObject* flame = GameObject::Create("Flame");
        flame->transform()->SetParent(jet->transform());
        jet->trapObject = flame;
        jet->timeOn = c.on;
        jet->timeOff = c.off;
        Frames(1);
        double now = 0.0;
        for (const auto& [t, shown] : c.at) {
            // The table holds absolute times, so only the difference is run: 0.5 s, then 1.0 s,
            // then 1.4 s.
            RunSeconds(t - now);
            now = t;
            EXPECT_EQ(flame->activeSelf(), shown) << t;
        }
        platform::Destroy(jet->gameObject());
        Frames(1);
    }
}

// Neither time is set, so both phases keep their defaults. A blink that went from phase to phase
// without giving up the frame would never return from the first one.
TEST_F(PickupsTest, TrapEffectOfNoTimeBlinksFrameByFrame) {
    auto* jet = Make<TrapEffectVXT>("Jet");
    GameObject* flame = GameObject::Create("Flame");
    flame->transform()->SetParent(jet->transform());
    jet->trapObject = flame;
    Frames(1);
    int changes = 0;
    bool last = flame->activeSelf();
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // The comparison adds 1 for a change and 0 otherwise.
        changes += flame->activeSelf() != last;
        last = flame->activeSelf();
    }
    // Half of the ten frames is enough to prove steady blinking without fixing the exact frame of
    // each switch.
    EXPECT_GE(changes, 5);
}

}  // namespace
}  // namespace world_objects::testing
