// The course's boss arena in the game as it boots: the hammer from its creator, the view trigger waking the
// boss, each swing taking one hit point, the defeat (its camera sequence, the door, the bar) and the
// defeat kept over later loads; a boss left mid-fight and a sequence cut by a world load.

#include <string>
#include <vector>

#include "hostile_bots/boss/BossVXT.h"
#include "hostile_bots/boss/ViewBotFaceTriggerVXT.h"
#include "hostile_bots/police/PoliceIdleStateVXT.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/play/BossHPBarVXT.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SceneQueries.h"
#include "world_objects/items/ItemCreatorVXT.h"

namespace {

using platform::Vector3;

// Where the arena's pieces stand in the course.
constexpr float kFightStartZ = 312.0f;
const Vector3 kHammerAt(0.0f, 0.0f, 302.5f);
const Vector3 kBossAt(0.0f, 0.0f, 340.0f);

class BossInTheCourseTest : public test_support::GameTest {
  protected:
    BossInTheCourseTest() : GameTest(1.0 / 30.0) {}

    void SetUp() override {
        GameTest::SetUp();
        hp = BossVXT::OnUpdateHP.Subscribe(
            [this](int current, int /*total*/) { reported.push_back(current); });
        starts = BossVXT::OnStartAttack.Subscribe([this](const std::string&) { ++started; });
        ends = BossVXT::OnEndAttack.Subscribe([this] { ++ended; });
    }
    void StartInTheCourse() {
        StartReturning();
        if (HasFatalFailure()) return;
        Load("world_course");
    }
    void Load(const std::string& id) {
        LoadWorld(id);
        boss = platform::FindObjectOfType<BossVXT>();
    }
    // The hammer from its creator, then through the view trigger until the boss is awake.
    void TakeTheHammerAndWakeTheBoss() {
        Park(kHammerAt);
        rt->Run(Frames(1.5));
        ASSERT_TRUE(player->storage->Has(boss->requireItem.get())) << "the hammer is carried";
        Park({0, 0, kFightStartZ - 1.5f});
        Park({0, 0, kFightStartZ});
        ASSERT_TRUE(rt->RunUntil([this] { return boss->IsActive; }, Frames(8)));
    }
    bool Dead() const { return test_support::InState(boss, "PoliceIdleStateVXT"); }
    static platform::Transform* DoorLeaf() {
        platform::GameObject* leaf = platform::GameObject::Find("Door Leaf");
        return leaf ? leaf->transform() : nullptr;
    }
    BossHPBarVXT* Bar() const { return platform::FindObjectOfType<BossHPBarVXT>(true); }

    BossVXT* boss = nullptr;
    std::vector<int> reported;
    int started = 0;
    int ended = 0;
    platform::EventToken hp, starts, ends;
};

TEST_F(BossInTheCourseTest, TheHammerTakesAPointASwingInRangeTheDefeatOpensTheDoorAndStaysOverALoad) {
    StartInTheCourse();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->totalHP, 5);
    EXPECT_FALSE(boss->IsActive) << "asleep until its view trigger";
    ASSERT_NE(DoorLeaf(), nullptr);
    const float shut = DoorLeaf()->position().y;
    boss->TimeToCatch = 1000.0f;  // the hammer's test, not the shove's

    TakeTheHammerAndWakeTheBoss();
    if (HasFatalFailure()) return;
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(player->IsActivated) << "the intro gave the player back";
    ASSERT_NE(Bar(), nullptr);

    // Out of the player's reach, in the boss's area: no swing.
    reported.clear();
    Park(kBossAt + Vector3(8, 0, 6));
    rt->Run(Frames(2));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(boss->CurrentHP(), 5);
    EXPECT_TRUE(player->storage->HoldingItem() &&
                player->storage->HoldingItem()->HasSameID(boss->requireItem.get()))
        << "taken from the backpack into the hand";

    // In reach: one point per swing, although the attack is tried every frame.
    Park(kBossAt + Vector3(0, 0, -1.5f));
    int actions = 0;
    bool wasDoing = false;
    for (int frame = 0; boss->CurrentHP() > 0 && frame < Frames(30); ++frame) {
        rt->Step();
        const bool doing = player->Animator()->IsDoingAction();
        if (doing && !wasDoing) ++actions;
        wasDoing = doing;
    }
    EXPECT_EQ(reported, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(actions, 5);
    EXPECT_TRUE(boss->IsDefeated());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Dead());
    EXPECT_FALSE(player->IsActivated) << "the defeat's sequence holds the player";
    EXPECT_NEAR(DoorLeaf()->position().y, shut, 0.01f) << "shut until the sequence ends";

    rt->Run(Frames(8));
    EXPECT_TRUE(player->IsActivated);
    EXPECT_LT(DoorLeaf()->position().y, shut - 4.0f) << "open";
    EXPECT_FALSE(boss->IsActive);
    EXPECT_EQ(boss->Model()->Animator()->CurrentState(), AnimationState::Dead) << "it lies dead";
    EXPECT_FALSE(boss->GetComponent<platform::Collider>()->enabled()) << "and no longer stands in the way";
    reported.clear();
    boss->TakeDamage();
    EXPECT_TRUE(reported.empty());

    // Loaded again: dead at once, the door open, the start trigger hidden; waking it announces nothing.
    Load("world_town");
    Load("world_course");
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(Dead());
    EXPECT_LT(DoorLeaf()->position().y, shut - 4.0f);
    EXPECT_FALSE(platform::GameObject::Find("Fight Start"));
    started = 0;
    boss->Active();
    Park(kBossAt + Vector3(0, 0, -1.5f));
    rt->Run(Frames(3));
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(boss->IsActive);
    EXPECT_TRUE(Dead());
    EXPECT_EQ(boss->Model()->Animator()->CurrentState(), AnimationState::Dead);
}

TEST_F(BossInTheCourseTest, WithoutTheHammerNoSwingTheViewPlaysOncePerReplayAndAReplayEndsTheFight) {
    StartInTheCourse();
    ASSERT_NE(boss, nullptr);
    boss->TimeToCatch = 1000.0f;
    auto* trigger = platform::FindObjectOfType<ViewBotFaceTriggerVXT>();
    ASSERT_NE(trigger, nullptr);
    Park({0, 0, kFightStartZ - 1.5f});
    Park({0, 0, kFightStartZ});
    ASSERT_TRUE(rt->RunUntil([this] { return boss->IsActive; }, Frames(8)));
    EXPECT_EQ(started, 1);

    Park(kBossAt + Vector3(0, 0, -1.5f));
    rt->Run(Frames(3));
    EXPECT_FALSE(player->Animator()->IsDoingAction());
    EXPECT_EQ(boss->CurrentHP(), 5) << "no hammer, no swing";

    // A second entry before a replay plays nothing.
    Park({0, 0, kFightStartZ - 1.5f});
    Park({0, 0, kFightStartZ});
    rt->Run(Frames(0.5));
    EXPECT_TRUE(player->IsActivated);
    EXPECT_EQ(started, 1);

    boss->TakeDamage();
    ASSERT_EQ(boss->CurrentHP(), 4);
    ended = 0;
    GameplayManagerVXT::Ins()->Replay();
    EXPECT_EQ(boss->CurrentHP(), 5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(trigger->isView);
    Park({0, 0, kFightStartZ - 1.5f});
    Park({0, 0, kFightStartZ});
    rt->Run(Frames(0.5));
    EXPECT_FALSE(player->IsActivated) << "the view plays again";
}

TEST_F(BossInTheCourseTest, TheBarFollowsTheFightAndHidesWhenTheWorldIsLeftMidFightOrMidSequence) {
    StartInTheCourse();
    ASSERT_NE(boss, nullptr);
    BossHPBarVXT* bar = Bar();
    ASSERT_NE(bar, nullptr);
    boss->Active();
    EXPECT_EQ(started, 1);
    ASSERT_NE(bar->nameText.Get(), nullptr);
    EXPECT_EQ(bar->nameText->text(), boss->nameBoss);
    boss->TakeDamage();
    boss->TakeDamage();
    EXPECT_NEAR(bar->hp, 3.0f / 5.0f, 1e-5f);

    // The intro's sequence holds the player; the world left in the middle of it gives the player back.
    GameplayManagerVXT::Ins()->Replay();
    ended = 0;
    boss->Active();
    Park({0, 0, kFightStartZ - 1.5f});
    Park({0, 0, kFightStartZ});
    rt->Run(Frames(0.3));
    ASSERT_FALSE(player->IsActivated);
    Load("world_town");
    EXPECT_EQ(ended, 1) << "the boss left mid-fight ends it";
    EXPECT_TRUE(player->IsActivated);
    rt->Run(Frames(1));
    EXPECT_TRUE(player->IsActivated);
}

}  // namespace
