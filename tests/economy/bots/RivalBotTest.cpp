// Rival bots on a 60 x 60 floor with the town's conveyor along x, their own house north of it and the
// player's house south, both houses fakes that keep a journal: buying, selling, relocking, stealing and
// carrying home, the spin attack on a thief, the knock-back's end point, a knocked-out bot, and a move
// point that cannot be reached.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/NavmeshAgentControllerVXT.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "characters/player/PlayerConfigVXT.h"
#include "characters/player/PlayerVXT.h"
#include "economy/bots/AttackState.h"
#include "economy/bots/BuyState.h"
#include "economy/bots/LockBaseState.h"
#include "economy/bots/PatrolState.h"
#include "economy/bots/PlayerBot.h"
#include "economy/bots/SellState.h"
#include "economy/bots/StealState.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/bots/FakeBotHouse.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/PlayerRig.h"

namespace economy::testing {
namespace {

using platform::GameObject;
using platform::Time;
using platform::Transform;
using platform::Vector3;
using StealBot::PlayerBot;

constexpr double kFrame = 1.0 / 64.0;
constexpr int kBotLayer = test_support::PlayerRig::kBotLayer;

// Rounds to the nearest frame: 0.6 s is 38.4 frames and gives 38, 9.5 s gives 608.
int Frames(double seconds) {
    return static_cast<int>(seconds / kFrame + 0.5);
}

class RivalBotTest : public ZOVExtension::testing::FrameworkTest {
  public:
    RivalBotTest() : FrameworkTest(kFrame) {}

    void SetUp() override {
        FrameworkTest::SetUp();
        // The economy's own worker template: the game's carries a buy button of the screens.
        platform::Resources::SetContentRoot(EconomyTestContent());
        auto workerTemplate = platform::Resources::LoadTemplate("Prefabs/Worker");
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::NavMeshWorld::Get().Clear();
        auto* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        auto* box = floor->AddComponent<platform::BoxCollider>();
        box->size = {60, 1, 60};
        box->navigationStatic = true;
        ASSERT_TRUE(platform::NavMeshWorld::Get().Build());

        // The Intern is owned, so the cheapest three conveyor workers are the bots' to take.
        platform::PlayerPrefs::SetInt("worker_bought_count_worker_intern", 1);
        platform::PlayerPrefs::SetString("selected_world_id", "world_town");
        auto* data = GameObject::Create("DataManager")->AddComponent<DataManagerVXT>();
        ASSERT_TRUE(rt.RunUntil([&] { return data->IsLoaded(); }, 20));

        test_support::PlayerRig rig({.collector = true});
        playerCollector = rig.collector;
        player = rig.player;
        rig.config->AttackRange = 2.5f;
        rig.config->AttackLayer = 1 << kBotLayer;
        rig.Activate();
        PlacePlayer({25, 0, -25});
        gameplay = GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>();
        gameplay->player = player;

        playerHouse = House("Player House", -1.0f);
        auto* world = GameObject::Create("World")->AddComponent<WorldManagerVXT>();
        world->houses = {playerHouse};

        auto* start = GameObject::Create("Conveyor Start")->transform();
        start->SetPosition({-20, 0, 0});
        auto* end = GameObject::Create("Conveyor End")->transform();
        end->SetPosition({20, 0, 0});
        generator = GameObject::Create("Generator")->AddComponent<WorkerGeneratorVXT>();
        generator->workerTemplate = workerTemplate;
        generator->startPoint = start;
        generator->endPoint = end;
        generator->workerMoveSpeed = 1.5f;
        generator->delaySpawnTime = 1.0f;
        generator->currentPity.MaxTry = generator->buyablePity.MaxTry = generator->nextPity.MaxTry =
            generator->luckyPity.MaxTry = 1 << 30;
        generator->luckySpawnRate = 0.0f;
        ASSERT_TRUE(rt.RunUntil([&] { return generator->IsInitialized() && gameplay->PlayerHouse(); }, 300));
        ASSERT_EQ(dynamic_cast<FakeBotHouse*>(gameplay->PlayerHouse()), playerHouse);

        botHouse = House("Bot House", 1.0f);
        // The player's barrier starts locked for good; tests open it.
        playerHouse->lockedUntil = 1e6f;
    }
    void TearDown() override {
        platform::NavMeshWorld::Get().Clear();
        FrameworkTest::TearDown();
    }

    Transform* Point(GameObject* parent, const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        // The parent is set first and the position afterwards, so the point ends up at the given
        // place in the world.
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // Four slots in a row 17 units from the conveyor, the start point 12, the steal point 14, the
    // barrier's lock point 9; side +1 is north, -1 south.
    FakeBotHouse* House(const std::string& name, float side) {
        GameObject* go = GameObject::Create(name);
        auto* h = go->AddComponent<FakeBotHouse>();
        h->journal = &journal;
        h->start = Point(go, name + " Start", {0, 0, 12 * side});
        h->steal = Point(go, name + " Steal", {0, 0, 14 * side});
        h->barrierPoint = Point(go, name + " Barrier", {0, 0, 9 * side});
        // The slots stand at x = -3, -1, 1 and 3, so slot 0 is the westernmost in both houses.
        for (int i = 0; i < 4; ++i)
            h->slots.push_back({nullptr, false, Point(go, name + " Slot", {-3.0f + 2.0f * i, 0, 17 * side})});
        return h;
    }
    static std::shared_ptr<WorkerDataVXT> Record(const char* name) {
        return platform::Resources::Load<WorkerDataVXT>(std::string("Datas/Workers/Town#") + name);
    }
    void PlacePlayer(Vector3 at) { player->transform()->SetPosition(at); }

    // A bot as its template makes it, living in botHouse, placed at its start point.
    PlayerBot* MakeBot(const std::function<void(PlayerBot*)>& tune = nullptr) {
        GameObject* go = GameObject::Create("Rival");
        go->SetLayer(kBotLayer);
        // Kept inactive while it is put together, so the components find their references, timers
        // and tuning in place when the object is switched on. The house, the name and Init follow
        // after that.
        go->SetActive(false);
        auto* nav = go->AddComponent<platform::NavMeshAgent>();
        nav->speed = 3.5f;
        nav->radius = 0.4f;
        nav->height = 1.8f;
        nav->stoppingDistance = 0.3f;
        go->AddComponent<NavmeshAgentControllerVXT>()->walkRadius = 8.0f;
        auto* collider = go->AddComponent<platform::BoxCollider>();
        collider->size = {0.8f, 1.8f, 0.8f};
        collider->center = {0, 0.9f, 0};
        GameObject* view = GameObject::Create("Graphic");
        view->transform()->SetParent(go->transform(), false);
        auto* graphic = view->AddComponent<CharacterGraphicVXT>();
        graphic->main = view->transform();
        auto* collector = go->AddComponent<WorkerCollector>();
        auto* b = go->AddComponent<PlayerBot>();
        b->graphic = graphic;
        b->workerCollector = collector;
        b->groundLayer = 1 << 8;
        // Short enough for many purchases in a two-minute run. Tests about something else set both
        // ends to 1000 s, which keeps buying out of them.
        b->BuyTimer.SetTime(2.0f, 3.0f);
        b->resetPositionTimer.SetTime(1000.0f, 1000.0f);
        b->RandomAttackTimer.SetTime(1.0f, 2.0f);
        // No random fights unless a test raises the rate, so a fight elsewhere has another cause.
        b->RandomAttackRate = 0.0f;
        b->TimeToLockBase = 5.0f;
        b->TimeToSteal = 5.0f;
        b->tutorialLinePrefab = platform::Resources::LoadTemplate("Prefabs/TutorialLine");
        // Runs after the defaults, so a test's values win, and before activation. The bot member
        // is not set yet, so tune has to use its argument.
        if (tune) tune(b);
        go->SetActive(true);
        b->SetHouse(botHouse);
        b->SetName("Rival");
        b->Init(botHouse->start.Get()->position());
        bot = b;
        return b;
    }
    Vector3 BotPosition() const { return bot->transform()->position(); }
    // Looks for a part of the name, so a qualified state name matches as well.
    bool InState(const char* name) const {
        return bot->StateMachine()->CurrentStateName.find(name) != std::string::npos;
    }
    // Counts lines from both houses that contain the text; a line counts once however often the
    // text occurs in it.
    int Lines(const std::string& text) const {
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    // Frames until the condition holds or maxSeconds have passed; true when it held.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        return rt.RunUntil(condition, Frames(maxSeconds));
    }
    // The bot with the player's Intern under way to its house.
    void StartATheft() {
        playerHouse->slots[0].data = Record("Intern");
        playerHouse->slots[2].data = Record("Cleaner");
        // Buying is off, and the lock set next keeps the bot's own barrier from needing attention,
        // so the theft is what is left for it to do.
        MakeBot([](PlayerBot* b) { b->BuyTimer.SetTime(1000.0f, 1000.0f); });
        botHouse->lockedUntil = 1e6f;
        bot->CanSteal = true;
        // The theft can begin TimeToSteal, 5 s, after this moment; the 30 s below also cover the
        // walk across the conveyor to the player's slots.
        playerHouse->Unlock();
        ASSERT_TRUE(RunUntil([&] { return bot->IsCarryingWorker(); }, 30));
    }

    PlayerVXT* player = nullptr;
    WorkerCollector* playerCollector = nullptr;
    GameplayManagerVXT* gameplay = nullptr;
    WorkerGeneratorVXT* generator = nullptr;
    FakeBotHouse* playerHouse = nullptr;
    FakeBotHouse* botHouse = nullptr;
    // Null until MakeBot has run; the knock-back test relies on that to make one bot for both its
    // cases.
    PlayerBot* bot = nullptr;
};

TEST_F(RivalBotTest, ABotsDayBuysFreeWorkersSellsWhenFullWithoutStallingAndKeepsItsBarrierLocked) {
    MakeBot();
    int fewestFree = botHouse->AvailableCount();
    bool unlockedAfterFirstLock = false;
    int purchasesAtFirstSale = -1;
    // The house is looked at after each of the 7680 frames, because a moment with no free slot or
    // an open barrier would not show in the final state.
    for (int i = 0; i < Frames(120); ++i) {
        rt.Step();
        fewestFree = std::min(fewestFree, botHouse->AvailableCount());
        // The house starts with its barrier open, so open frames count only from the first lock
        // on.
        if (botHouse->locks > 0 && !botHouse->IsBarrierLocked()) unlockedAfterFirstLock = true;
        if (botHouse->sales > 0 && purchasesAtFirstSale < 0) purchasesAtFirstSale = botHouse->purchases;
    }
    // Free workers off the conveyor, one slot always kept free for a theft, the oldest sold to make room.
    EXPECT_EQ(fewestFree, 1);
    EXPECT_EQ(purchasesAtFirstSale, 3) << "the first sale comes when only one slot is left";
    EXPECT_GE(botHouse->sales, 3);
    // Nothing is stolen or delivered in this run, so each record bought has either been sold or
    // still sits in a slot.
    EXPECT_EQ(botHouse->purchases, botHouse->sales + botHouse->Occupied());
    // Each sale entered from a purchase makes room for two, so the purchase follows: the bot keeps trading.
    EXPECT_GE(botHouse->purchases - purchasesAtFirstSale, 3);
    // Locked on arrival at the barrier, then relocked before each lock ran out, never left open.
    EXPECT_GE(botHouse->locks, 5);
    EXPECT_FALSE(unlockedAfterFirstLock);
    EXPECT_EQ(Lines("stolen"), 0);
}

TEST_F(RivalBotTest, OnceAllowedTheBotStealsWhileThePlayersBarrierIsOpenAndCarriesTheWorkerHomeOnce) {
    playerHouse->slots[0].data = Record("Intern");
    playerHouse->slots[2].data = Record("Cleaner");
    MakeBot([](PlayerBot* b) { b->BuyTimer.SetTime(1000.0f, 1000.0f); });
    botHouse->lockedUntil = 1e6f;
    // Five seconds without permission, then ten with permission but a locked barrier: each
    // condition alone must hold the bot back.
    rt.Run(Frames(5));
    bot->CanSteal = true;
    rt.Run(Frames(10));
    EXPECT_EQ(Lines("stolen"), 0) << "the player's barrier is locked";

    playerHouse->Unlock();
    const float opened = Time::time();
    ASSERT_TRUE(RunUntil([&] { return Lines("stolen") > 0; }, 30));
    EXPECT_GE(Time::time(), opened + bot->TimeToSteal) << "not before TimeToSteal after the barrier broke";
    ASSERT_TRUE(bot->IsCarryingWorker());
    // Read now, because the collector is empty after the delivery and the ID is needed to
    // recognise the record in the bot's house.
    const std::string id = bot->GetWorkerCollector()->CollectedWorker()->CarriedWorkerID();
    EXPECT_EQ(bot->GetCarryType(), CarryType::HeadCarry);
    // Gives the bot one frame to react to its load before its speed and guide line are checked.
    rt.Step();
    EXPECT_FLOAT_EQ(bot->AgentController()->Agent()->speed, bot->StealSpeed);
    EXPECT_EQ(bot->gameObject()->GetComponentsInChildren<TutorialLineVXT>().size(), 1u) << "the guide line";

    ASSERT_TRUE(RunUntil([&] { return botHouse->deliveries == 1; }, 40));
    EXPECT_FALSE(bot->IsCarryingWorker());
    EXPECT_FALSE(bot->CanSteal);
    // The bot's house was empty, so FirstFree put the record into slot 0.
    EXPECT_EQ(botHouse->slots[0].id(), id) << "the record now works for the bot";
    EXPECT_EQ(playerHouse->Occupied(), 1) << "the robbed slot is free";
    EXPECT_LT((BotPosition() - botHouse->steal.Get()->position()).Magnitude(), 1.0f);
    EXPECT_TRUE(bot->gameObject()->GetComponentsInChildren<TutorialLineVXT>().empty()) << "the line is gone";

    // The barrier stays open, but the permission was used up.
    rt.Run(Frames(30));
    // The Cleaner is still in slot 2 and can be stolen, so the missing permission is what keeps
    // the bot away.
    EXPECT_EQ(Lines("stolen"), 1);
    EXPECT_EQ(botHouse->deliveries, 1);
}

TEST_F(RivalBotTest, TheSpinAttackOnAThiefReturnsTheWorkerAndTheBotGoesHomeOnceItIsUp) {
    StartATheft();
    ASSERT_EQ(botHouse->deliveries, 0);
    const Vector3 before = BotPosition();
    // 1.5 units is inside the player's AttackRange of 2.5, and standing on the -x side makes the
    // push go towards +x.
    PlacePlayer(before + Vector3(-1.5f, 0, 0));
    // No frame is run before the checks below, so the hit, the return and the knock-out all have
    // to happen within this call.
    player->TryAttack();

    EXPECT_EQ(Lines("returned"), 1);
    EXPECT_FALSE(bot->IsCarryingWorker());
    EXPECT_FALSE(bot->CanSteal);
    EXPECT_TRUE(bot->isKnockedOut);
    EXPECT_EQ(bot->GetAnimationState(), AnimationState::Dead);
    EXPECT_EQ(playerHouse->Occupied(), 2) << "the worker is back in its slot";
    // CanStealSlot is false while a record is out with a thief, so this shows that the stolen mark
    // is cleared. Occupied counts such a slot as filled either way.
    EXPECT_TRUE(playerHouse->CanStealSlot(0) && playerHouse->CanStealSlot(2));

    // Pushed away from the player, down for the push and 1.5 s more, then put at its house's start.
    rt.Run(Frames(0.6));
    // After 38 frames most of the 10-unit push, whose full length the knock-back test checks, must
    // be done.
    EXPECT_GT(BotPosition().x, before.x + 8.0f);
    EXPECT_TRUE(bot->isKnockedOut);
    ASSERT_TRUE(RunUntil([&] { return !bot->isKnockedOut; }, 3));
    EXPECT_LT((BotPosition() - botHouse->start.Get()->position()).Magnitude(), 0.1f);
    rt.Run(Frames(20));
    EXPECT_EQ(botHouse->deliveries, 0);
    EXPECT_EQ(Lines("stolen"), 1) << "no second theft without a new permission";
}

TEST_F(RivalBotTest, AThiefWhoseHouseFilledUpOnTheWaySendsTheWorkerBackInsteadOfCarryingItForEver) {
    StartATheft();
    // With no slot free, DeliverStolen returns before it takes the worker from the collector, so
    // the bot itself has to end the theft.
    for (auto& s : botHouse->slots)
        if (!s.data) s.data = Record("Intern");
    ASSERT_TRUE(RunUntil([&] { return !bot->IsCarryingWorker(); }, 60));
    EXPECT_EQ(botHouse->deliveries, 0);
    EXPECT_EQ(Lines("returned"), 1);
    EXPECT_FALSE(bot->CanSteal);
    EXPECT_TRUE(playerHouse->CanStealSlot(0) && playerHouse->CanStealSlot(2)) << "both workers at home";
    // Checks the type of the current state object: the bot must be back on patrol, not waiting at
    // the full house.
    EXPECT_NE(dynamic_cast<StealBot::PatrolState*>(bot->StateMachine()->CurrentState), nullptr);
}

TEST_F(RivalBotTest, AFrozenBotNeitherRelocksNorFightsEvenTheThiefUntilItsFreezeIsOver) {
    MakeBot([](PlayerBot* b) {
        b->BuyTimer.SetTime(1000.0f, 1000.0f);
        b->FreezeTime = 10.0f;
    });
    // The player broke the bot's barrier by ads and is stealing from its house.
    botHouse->Unlock();
    botHouse->stealingPlayer = player;
    PlacePlayer(BotPosition() + Vector3(3, 0, 0));
    bool fought = false;
    for (int i = 0; i < Frames(9.5); ++i) {
        rt.Step();
        fought = fought || InState("AttackState");
    }
    EXPECT_EQ(botHouse->locks, 0);
    EXPECT_FALSE(fought);
    EXPECT_FALSE(player->IsKnockedOut);
    // Once the freeze is over: the barrier first (a walk from wherever its patrol took it), then the thief.
    ASSERT_TRUE(RunUntil(
        [&] {
            fought = fought || InState("AttackState");
            return botHouse->locks > 0;
        },
        6));
    EXPECT_FALSE(fought) << "the barrier comes first";
    EXPECT_GE(Time::time(), botHouse->lastUnlockTime + bot->FreezeTime);
    EXPECT_TRUE(RunUntil([&] { return player->IsKnockedOut; }, 5));
}

TEST_F(RivalBotTest, ARandomFightPicksOnlyAPlayerNearbyWithEmptyHandsAndLastsItsDrawnTime) {
    MakeBot([](PlayerBot* b) {
        b->BuyTimer.SetTime(1000.0f, 1000.0f);
        b->RandomAttackRate = 1.0f;
        // Both ends of the range are equal, so the timer runs out every half second, and with a
        // rate of 1 each watch of 3 s gives several chances to pick the player.
        b->RandomAttackTimer.SetTime(0.5f, 0.5f);
        // Equal ends again, which makes the drawn chase time exactly 2 s and lets the end of the
        // test measure it.
        b->RandTimeChasePlayer = {2.0f, 2.0f};
        b->AttackRange = 0.0f;  // the chase never ends in a hit here
    });
    botHouse->lockedUntil = 1e6f;
    rt.Run(Frames(1));
    // Runs the full time and remembers a pick from any frame, so one that is dropped again before
    // the end still counts.
    auto watch = [&](double seconds) {
        bool picked = false;
        for (int i = 0; i < Frames(seconds); ++i) {
            rt.Step();
            picked = picked || bot->attackingPlayer.Get();
        }
        return picked;
    };
    PlacePlayer(BotPosition() + Vector3(15, 0, 0));
    EXPECT_FALSE(watch(3)) << "too far";
    // Placed anew from where the bot is now, as it may have walked on during the watch before.
    PlacePlayer(BotPosition() + Vector3(3, 0, 0));
    // It has no house and its slot is -1; it merely fills the player's hands, so distance no
    // longer explains why the bot holds back.
    auto* carried = GameObject::Create("Carried")->AddComponent<StolenWorker>();
    ASSERT_TRUE(playerCollector->Collect(carried));
    EXPECT_FALSE(watch(3)) << "carrying a worker";
    playerCollector->Pop();

    PlacePlayer(BotPosition() + Vector3(3, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return bot->attackingPlayer.Get() != nullptr; }, 1));
    EXPECT_EQ(bot->ChasePlayer(), player);
    const float began = Time::time();
    rt.Step();
    EXPECT_TRUE(InState("AttackState"));
    ASSERT_TRUE(RunUntil([&] { return bot->attackingPlayer.Get() == nullptr; }, 3));
    // The tolerance of 0.05 s is about three frames.
    EXPECT_NEAR(Time::time() - began, 2.0f, 0.05f);
}

TEST_F(RivalBotTest, TheKnockBackEndsOnTheMeshOrWithoutOneAtTheSafePointNeverFarther) {
    struct Case {
        const char* name;
        bool mesh;
        // The y expected after the push: 0 on the floor, 1 at the safe point used when there is no
        // mesh.
        float height;
    };
    // The order matters: the second case clears the mesh and nothing in the loop builds it again,
    // so the case that needs it comes first.
    for (const Case& c : {Case{"on the mesh", true, 0.0f}, Case{"no mesh", false, 1.0f}}) {
        SCOPED_TRACE(c.name);
        if (!bot) MakeBot([](PlayerBot* b) { b->BuyTimer.SetTime(1000.0f, 1000.0f); });
        botHouse->lockedUntil = 1e6f;
        rt.Run(Frames(2.5));  // up again after the last case
        // The push goes along +x from here to x = 10, well inside the floor's edge at 30, so the
        // edge cannot shorten it.
        bot->AgentController()->SetPosition({0, 0, 5});
        rt.Step();
        const Vector3 from = BotPosition();
        auto* attacker = GameObject::Create("Attacker")->transform();
        attacker->SetPosition(from - Vector3(1, 0, 0));
        // Cleared only now, so the bot is set in place with the mesh still there and just the blow
        // has to do without it.
        if (!c.mesh) platform::NavMeshWorld::Get().Clear();
        bot->BeAttacked(attacker);
        // Long enough for the push to be over and short enough for the bot to be still down.
        rt.Run(Frames(0.8));
        EXPECT_TRUE(bot->isKnockedOut);
        EXPECT_NEAR(BotPosition().x, from.x + 10.0f, 0.1f);
        EXPECT_NEAR(BotPosition().z, from.z, 0.1f);
        EXPECT_NEAR(BotPosition().y, c.height, 0.1f);
    }
}

// What a bot would do at once in a state, set up in place; a knocked-out bot must do none of it, and
// the same set-up gets it done once the bot is up (so the case shows the bot really held back).
struct IdleCase {
    const char* name;
    // Gets the fixture as an argument and captures nothing, because the table is static and
    // outlives each test's fixture.
    std::function<void(RivalBotTest&)> setUp;
    std::function<bool(RivalBotTest&)> happened;
    double within;  // seconds it takes once up; the knocked-out bot is watched as long
};

const std::vector<IdleCase>& IdleCases() {
    static const std::vector<IdleCase> cases = {
        {"lock",
         [](RivalBotTest& t) {
             // The test body has locked the bot's barrier for good, so this case must open it to
             // give the state something to do.
             t.botHouse->lockedUntil = 0.0f;
             t.bot->StateMachine()->ChangeState<StealBot::LockBaseState>();
         },
         [](RivalBotTest& t) { return t.botHouse->locks > 0; }, 2},
        {"sell",
         [](RivalBotTest& t) {
             // A full house forces a sale, and the bot starts at slot 0's point, so little of the
             // 8 s goes into walking.
             for (auto& s : t.botHouse->slots) s.data = RivalBotTest::Record("Intern");
             t.bot->AgentController()->SetPosition(t.botHouse->slots[0].point.Get()->position());
             t.bot->StateMachine()->ChangeState<StealBot::SellState>();
         },
         [](RivalBotTest& t) { return t.botHouse->sales > 0; }, 8},
        {"steal",
         [](RivalBotTest& t) {
             t.playerHouse->slots[1].data = RivalBotTest::Record("Intern");
             // The theft needs an open barrier, the permission and a TimeToSteal of 0, which the
             // test body sets; standing at the slot removes the walk.
             t.playerHouse->lockedUntil = 0.0f;
             t.bot->CanSteal = true;
             t.bot->AgentController()->SetPosition(t.playerHouse->slots[1].point.Get()->position());
             t.bot->StateMachine()->ChangeState<StealBot::StealState>();
         },
         [](RivalBotTest& t) { return t.playerHouse->slots[1].stolen; }, 2},
        {"buy",
         [](RivalBotTest& t) {
             // BuyTimer is set to 1000 s in the test body, so the wish to buy has to be given by
             // hand.
             t.bot->NeedBuy = true;
             // Beside the conveyor's start at x = -20, where workers come in. The 45 s are longer
             // than the 27 s one worker needs for the whole belt.
             t.bot->AgentController()->SetPosition({-19, 0, 1});
             t.bot->StateMachine()->ChangeState<StealBot::BuyState>();
         },
         [](RivalBotTest& t) { return t.botHouse->purchases > 0; }, 45},
        {"attack",
         [](RivalBotTest& t) {
             t.bot->AgentController()->SetPosition({0, 0, 5});
             t.PlacePlayer({1, 0, 5});
             t.bot->attackingPlayer = t.player;
             // The chase starts now and may last 100 s, so it cannot run out during the 3 s of
             // being knocked out and the 3 s after it.
             t.bot->lastTimeChasePlayer = Time::time();
             t.bot->maxTimeChasePlayer = 100.0f;
             t.bot->StateMachine()->ChangeState<StealBot::AttackState>();
         },
         [](RivalBotTest& t) { return t.player->IsKnockedOut; }, 3},
    };
    return cases;
}

// Takes over the whole set-up of RivalBotTest, so each case runs in its own world; the parameter
// is an index into IdleCases.
class KnockedOutBotTest : public RivalBotTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(KnockedOutBotTest, DoesNothingItsStateWouldDoUntilItIsUp) {
    const IdleCase& c = IdleCases()[GetParam()];
    MakeBot([](PlayerBot* b) {
        b->BuyTimer.SetTime(1000.0f, 1000.0f);
        b->TimeToSteal = 0.0f;
    });
    botHouse->lockedUntil = 1e6f;
    // One frame with the bot running normally before setUp forces it into a state.
    rt.Step();
    c.setUp(*this);
    // The flag is set directly and not through BeAttacked, so there is no push and the bot stays
    // where setUp put it.
    bot->isKnockedOut = true;
    rt.Run(Frames(c.within));
    EXPECT_FALSE(c.happened(*this)) << "while knocked out";
    // Nothing is set up again: the state entered before the knock-out has to carry on from here.
    bot->isKnockedOut = false;
    EXPECT_TRUE(RunUntil([&] { return c.happened(*this); }, c.within)) << "once up";
}

// The range must match the number of entries in IdleCases: a sixth case runs only if the 5 is
// raised, and a larger bound than the table would index past its end.
INSTANTIATE_TEST_SUITE_P(LockSellStealBuyAttack, KnockedOutBotTest, ::testing::Range<size_t>(0, 5),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             // The names become part of the test names, where GoogleTest accepts
                             // only letters, digits and underscores, and they must differ from one
                             // another.
                             return std::string(IdleCases()[param.param].name);
                         });

TEST_F(RivalBotTest, AnUnreachableSlotIsGivenUpAfterTheTimeOutAndTheBotPicksAgain) {
    // Slot 0's point lies far off the floor.
    playerHouse->slots[0].point.Get()->SetPosition({0, 0, -200});
    // The only worker in the house, so the bot has no other slot to pick; its point is 170 units
    // beyond the floor's edge.
    playerHouse->slots[0].data = Record("Intern");
    MakeBot([](PlayerBot* b) {
        b->BuyTimer.SetTime(1000.0f, 1000.0f);
        // Without the wait after the barrier opens, the bot enters StealState soon, and the time
        // measured below is that of the walk alone.
        b->TimeToSteal = 0.0f;
    });
    botHouse->lockedUntil = 1e6f;
    playerHouse->lockedUntil = 0.0f;
    bot->CanSteal = true;
    ASSERT_TRUE(RunUntil([&] { return InState("StealState"); }, 2));
    const float started = Time::time();
    // Two seconds beyond the time-out, so a bot that gives up late fails the closer check below
    // with its actual time.
    ASSERT_TRUE(RunUntil([&] { return !InState("StealState"); }, PlayerBot::kMoveTimeout + 2));
    EXPECT_NEAR(Time::time() - started, PlayerBot::kMoveTimeout, 0.5f);
    EXPECT_EQ(Lines("stolen"), 0);

    // With a worker only in a slot it can reach, the next pick is that one.
    playerHouse->slots[0].data.reset();
    // Slot 3 stands at x = 3, z = -17, on the floor, so this walk can be finished.
    playerHouse->slots[3].data = Record("Cleaner");
    ASSERT_TRUE(RunUntil([&] { return Lines("stolen") > 0; }, 20));
    // The text holds both the ID and the slot number, so a theft from another slot would not
    // match.
    EXPECT_EQ(Lines("stolen worker_cleaner from 3"), 1);
    // The bot must also get home, which shows that the failed walk left nothing behind that blocks
    // the next one.
    EXPECT_TRUE(RunUntil([&] { return botHouse->deliveries == 1; }, 40));
}

}  // namespace
}  // namespace economy::testing
