// The player's fight and handling on a floor built in code: the spin attack on stand-in rival bots, the
// item actions and the item attack on the boss, and the knock-out with its push-back, the stolen worker's
// return and the analytics it sends.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "characters/carry/BackPackVXT.h"
#include "characters/carry/ItemHolderVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/player/ISpinAttackTarget.h"
#include "characters/player/PlayerVXT.h"
#include "framework/common/AnimationEventTrigger.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/characters/carry/StandInWorker.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/PlayerRig.h"

namespace characters::testing {
namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::InputEvent;
using platform::Key;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

constexpr int kBotLayer = test_support::PlayerRig::kBotLayer;
// A power of two, so frame counts turn into seconds without rounding. Casts such as
// static_cast<int>(1.4 / kFrame) do round down: 1.4 s is 89.6 frames and runs as 89.
constexpr double kFrame = 1.0 / 64.0;

// A rival bot as the spin attack meets it: knocked back, it drops the worker it carries, which goes home.
class StandInBot : public platform::Component, public ISpinAttackTarget {
  public:
    std::vector<std::string>* journal = nullptr;
    // Stays empty for a bot made without a worker. BeAttacked checks it first and then checks the
    // popped worker, so a bot with nothing to drop only writes to the journal.
    platform::Handle<WorkerCollector> collector;
    platform::Handle<Transform> attacker;
    void BeAttacked(Transform* from) override {
        attacker = from;
        journal->push_back(gameObject()->name() + " knocked back");
        if (WorkerCollector* c = collector.Get())
            if (ICarriedWorker* w = c->Pop()) w->BackToLastSlot();
    }
};

// Notes each attack on the boss.
class NotingAttachment : public ItemAttachmentVXT {
  public:
    std::vector<std::string>* journal = nullptr;
    void Attack(BossVXT*) override { journal->push_back(gameObject()->name()); }
};

// Builds the player with its carrying parts on a bare floor, on top of the publisher fixture whose
// analytics record the tests read. Input comes from a scripted source, and bots, items and the
// steal point are made by the helpers, so each test sets up only what differs.
class PlayerActionsTest : public API::testing::PublisherTest {
  protected:
    PlayerActionsTest() : PublisherTest(kFrame) {}
    void SetUp() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        Spawn<API::RemoteConfig::RemoteConfigManager>("Remote Config");
        auto* logger = Spawn<API::LogEvent::AnalyticsLogger>("Analytics");
        // Initialization takes some frames, so the runtime is stepped until the logger reports
        // ready. The limit of 200 turns a logger that never gets there into a failed test rather
        // than an endless loop.
        ASSERT_TRUE(rt->RunUntil([&] { return logger->IsAnalyticsInitialized(); }, 200));
        auto source = std::make_unique<platform::ScriptedInputSource>();
        // The raw pointer has to be taken before the move, since the input system owns the source
        // afterwards. The tests only borrow it to push key events.
        script = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));
        // The navigation world is shared by the whole process. Clearing it here and again in
        // TearDown makes each test start without a mesh, which the case without one in the push
        // test relies on.
        platform::NavMeshWorld::Get().Clear();

        // The box is 1 unit high and centred at y = -0.5, so its top face lies at y = 0. Every
        // height in these tests is measured from there.
        floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        test_support::PlayerRig rig({.mover = true, .graphic = true, .carry = true, .collector = true});
        capsule = rig.capsule;
        mover = rig.mover;
        graphic = rig.graphic;
        backpack = rig.backpack;
        holder = rig.holder;
        storage = rig.storage;
        collector = rig.collector;
        player = rig.player;
        config = rig.config;
        config->AttackRange = 2.5f;
        // The config takes a mask while the boxes take a layer number, hence the shift. Anything
        // placed on another layer, such as the floor on layer 0, stays out of the spin attack's
        // reach test.
        config->AttackLayer = 1 << kBotLayer;
        rig.Activate();

        graphic->ChangeModel(platform::Resources::Load<SkinDataVXT>("Datas/Skins#Rookie"));
        ASSERT_NE(player->Animator(), nullptr);
        // Placed slightly above the floor, so the ten frames below let the player settle and
        // become grounded by its own movement code.
        player->SetPosition(Vector3(0, 0.05f, 0), Quaternion::Identity());
        player->ActiveIfAlive();
        rt->Run(10);
        ASSERT_TRUE(player->IsGrounded());
        house = GameObject::Create("Player House Steal Point")->transform();
        house->SetPosition(Vector3(20, 0, 20));
    }
    void TearDown() override {
        platform::NavMeshWorld::Get().Clear();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }

    static BoxCollider* Box(const char* name, Vector3 centre, Vector3 size, int layer = 0) {
        return test_support::Box(name, centre, size, layer);
    }
    static GameObject* Child(GameObject* parent, const char* name, Vector3 at) {
        return test_support::PlayerRig::Child(parent, name, at);
    }
    // A rival bot standing at (x, 0, z) on the bots' layer, carrying a worker of its own when asked.
    StandInBot* Bot(const char* name, float x, float z, bool carrying = false) {
        // A height of 1.8 centred at 0.9 puts the bot's feet on the floor at y = 0.
        BoxCollider* b = Box(name, Vector3(x, 0.9f, z), Vector3(0.8f, 1.8f, 0.8f), kBotLayer);
        auto* bot = b->gameObject()->AddComponent<StandInBot>();
        bot->journal = &journal;
        if (carrying) {
            auto* c = b->gameObject()->AddComponent<WorkerCollector>();
            bot->collector = c;
            // The worker's home is the player's steal point. When the bot drops it, BackToLastSlot
            // makes it a child of the house, which is what the childCount check in the spin attack
            // test counts.
            c->Collect(StandInWorker::Make(std::string(name) + " worker", house));
        }
        return bot;
    }
    void HoldAttack(bool down) {
        script->Push(down ? InputEvent::KeyDown(Key::F) : InputEvent::KeyUp(Key::F));
    }
    // Frames until the condition holds; the game time it took.
    double Until(const std::function<bool()>& condition, int maxFrames = 600) {
        // The condition is tested before the first step, so one that already holds costs 0 s. At
        // the limit of 600 frames, 9.375 s, the loop simply ends; callers notice a condition that
        // was never met only through their own checks on the time or the state.
        int frames = 0;
        while (!condition() && frames < maxFrames) {
            rt->Step();
            ++frames;
        }
        return frames * kFrame;
    }
    ItemVXT* SpawnItem(const char* record) {
        auto data = platform::Resources::Load<ItemDataVXT>(record);
        return ZOVExtension::PoolObjects::Ins()->Spawn<ItemVXT>(data->ItemTemplate);
    }
    // Renders each recorded event of that name as one line, the name followed by its parameters in
    // the order they were sent, for example "steal_worker_fail worker_id=w_cook". Comparing whole
    // lines also catches extra or missing parameters.
    std::vector<std::string> SentEvents(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events) {
            if (e.name != name) continue;
            std::string text = e.name;
            for (const auto& p : e.parameters) text += " " + p.name + "=" + p.Text();
            out.push_back(text);
        }
        return out;
    }
    Vector3 Position() const { return player->transform()->position(); }

  public:
    platform::ScriptedInputSource* script = nullptr;
    BoxCollider* floor = nullptr;
    platform::CharacterController* capsule = nullptr;
    PlayerVXT::Mover* mover = nullptr;
    CharacterGraphicVXT* graphic = nullptr;
    BackPackVXT* backpack = nullptr;
    ItemHolderVXT* holder = nullptr;
    StorageManagerVXT* storage = nullptr;
    WorkerCollector* collector = nullptr;
    PlayerVXT* player = nullptr;
    std::shared_ptr<PlayerConfigVXT> config;
    Transform* house = nullptr;
    std::vector<std::string> journal;
};

TEST_F(PlayerActionsTest, SpinAttackKnocksBackBotsInReachAtItsHitAndAgainOnceTheCooldownHasRun) {
    StandInBot* near = Bot("Near Bot", 1.5f, 0, true);
    // Two colliders on one bot: still one knock-back.
    BoxCollider* second = near->gameObject()->AddComponent<BoxCollider>();
    second->center = Vector3(0, 1, 0);
    Bot("Far Bot", 6, 0);
    Box("Crate", Vector3(-1, 0.5f, 1), Vector3(1, 1, 1), kBotLayer);  // in reach, but no bot

    HoldAttack(true);
    const double firstHit = Until([&] { return !journal.empty(); });
    EXPECT_NEAR(firstHit, 0.3, 2 * kFrame) << "the attack clip's hit moment";
    EXPECT_EQ(journal, std::vector<std::string>{"Near Bot knocked back"});
    EXPECT_EQ(near->attacker.Get(), player->transform());
    EXPECT_EQ(house->childCount(), 1) << "the bot's stolen worker went home";

    // Held on: the next attack comes the cooldown's delay after the attack animation ended (0.6 s).
    const double secondHit = firstHit + Until([&] { return journal.size() == 2; });
    // The cycle is 0.6 s of animation, 0.8 s of cooldown and 0.3 s up to the next hit, 1.7 s in
    // all. Each phase can end up to a frame late, so three frames of slack are allowed.
    EXPECT_NEAR(secondHit, 0.6 + 0.8 + 0.3, 3 * kFrame);
    HoldAttack(false);
    // 200 frames are 3.125 s, well over a full 1.7 s attack cycle. A button wrongly taken as still
    // held would have produced a third hit by then.
    rt->Run(200);
    EXPECT_EQ(journal.size(), 2u);

    // A stray hit event after the attack ended hits no one.
    auto* events = player->Animator()->GetComponent<ZOVExtension::AnimationEventTrigger>();
    ASSERT_NE(events, nullptr);
    // Fires the event by hand, as the clip would at its hit moment. A bot is still in reach, so
    // the unchanged journal shows that the hit depends on a running attack and not just on the
    // event.
    events->PatchEvent("Action");
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PlayerActionsTest, SpinAttackIsRefusedWhileCarryingAWorkerOrKnockedOutWithoutSpendingTheCooldown) {
    Bot("Bot", 1.5f, 0);
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and receive the fixture
        // instead. Called with true it sets up the state that refuses the attack, with false it
        // lifts it again.
        void (*set)(PlayerActionsTest&, bool);
    };
    for (const Case& c : {
             Case{"carrying a stolen worker",
                  [](PlayerActionsTest&t, bool on) {
                      if (on)
                          t.collector->Collect(StandInWorker::Make("w_carried", t.house));
                      else if (ICarriedWorker* w = t.collector->Pop())
                          w->BackToLastSlot();
                  }},
             Case{"knocked out", [](PlayerActionsTest&t, bool on) { t.player->IsKnockedOut = on; }},
         }) {
        SCOPED_TRACE(c.name);
        journal.clear();
        rt->Run(128);  // any earlier cooldown has run out
        c.set(*this, true);
        HoldAttack(true);
        rt->Run(64);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(player->Animator()->IsDoingAction());
        // The button is still down when the obstacle goes away. The attack has to start on the
        // very next step; had the refused tries started the 0.8 s cooldown, the player would still
        // be waiting here.
        c.set(*this, false);
        rt->Step();
        EXPECT_TRUE(player->Animator()->IsDoingAction()) << "attacks at once: the cooldown was not spent";
        // Released once the attack has begun. The 64 frames that follow are 1 s, enough for the
        // hit at about 0.3 s but with no second attack, so the journal ends with exactly one
        // entry.
        HoldAttack(false);
        rt->Run(64);
        EXPECT_EQ(journal.size(), 1u);
    }
}

TEST_F(PlayerActionsTest, PickUpStoresTheHeldItemAndCollectsAtTheHitAndTheHeldItemAttacksTheBoss) {
    ItemVXT* held = SpawnItem("Datas/Items#Toolbox");
    holder->Hold(held);
    ItemVXT* picked = SpawnItem("Datas/Items#Key");
    int finishes = 0;
    player->PickUp(picked, nullptr, [&] { ++finishes; });
    EXPECT_EQ(backpack->Items(), std::vector<ItemVXT*>{held}) << "the held item goes onto the backpack first";
    player->PickUp(SpawnItem("Datas/Items#Key"), nullptr, [&] { finishes += 10; });  // refused: in an action
    // 28 frames, about 0.44 s, fall before the hit moment, and the 38 after them bring the total
    // to about 1.03 s, past it. Between the two checks the picked item joins the backpack. The
    // refused pick-up would have added 10 to finishes, so the final 1 also proves that its
    // callback never ran.
    rt->Run(static_cast<int>(0.45 / kFrame));
    EXPECT_EQ(backpack->Count(), 1) << "before the hit moment";
    rt->Run(static_cast<int>(0.6 / kFrame));
    EXPECT_EQ(backpack->Items(), (std::vector<ItemVXT*>{held, picked}));
    EXPECT_EQ(finishes, 1);

    // The boss-hit path: the held item's attachments, in their order, while the player lives.
    EXPECT_TRUE(storage->HoldIfContain(picked->Data.get()));
    player->Attack(nullptr);  // attachments none yet: nothing
    for (const char* name : {"Sting", "Spark"}) {
        auto* a = Child(picked->gameObject(), name, Vector3::Zero())->AddComponent<NotingAttachment>();
        a->journal = &journal;
        picked->attachments.emplace_back(a);
    }
    player->Attack(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Sting", "Spark"}));
    player->IsAlive = false;
    player->Attack(nullptr);
    EXPECT_EQ(journal.size(), 2u);
    player->IsAlive = true;
    // The item goes back onto the backpack with its two attachments still in place. The attack
    // afterwards must leave the journal at two entries, so only the item in the hand counts, not
    // those carried on the back.
    storage->StoreAllInBackpack();
    player->Attack(nullptr);
    EXPECT_EQ(journal.size(), 2u) << "an empty hand attacks with nothing";
}

TEST_F(PlayerActionsTest, KnockOutAgainstAWallStopsShortOfItAndSendsTheStolenWorkerHome) {
    Box("Wall", Vector3(-3.5f, 1, 0), Vector3(1, 2, 10));  // its face 3 units behind the player
    GameObject* bot = GameObject::Create("Hitting Bot");
    // The push goes straight away from the hitter. A bot at x = 1 sends the player at the origin
    // toward negative x, into the wall.
    bot->transform()->SetPosition(Vector3(1, 0, 0));
    StandInWorker* worker = StandInWorker::Make("w_cook", house);
    ASSERT_TRUE(collector->Collect(worker));
    ASSERT_TRUE(player->IsCarryingWorker());

    player->KnockOut(bot->transform());
    EXPECT_TRUE(player->IsKnockedOut);
    // No frame has run since the knock-out. The worker is dropped, sent home and reported within
    // the call itself, before the push starts to move the player.
    EXPECT_FALSE(player->IsCarryingWorker());
    EXPECT_EQ(worker->returns, 1);
    EXPECT_EQ(worker->transform()->parent(), house) << "back at its owner's steal point";
    EXPECT_EQ(SentEvents("steal_worker_fail"),
              std::vector<std::string>{"steal_worker_fail worker_id=w_cook"});

    // A second hit while knocked out does nothing.
    player->KnockOut(bot->transform());
    EXPECT_EQ(SentEvents("steal_worker_fail").size(), 1u);

    // The capsule is switched off for the length of the push, so its return marks the end. Three
    // units at 25 a second take 0.12 s, while the full ten units would take 0.4 s and fail the
    // limit of 0.2.
    const double travel = Until([&] { return capsule->enabled(); });
    EXPECT_LT(travel, 0.2) << "about 3 units at 25 a second, not 10";
    EXPECT_GT(Position().x, -3.0f + capsule->radius - 0.02f) << "the capsule stays outside the wall";
    EXPECT_LT(Position().x, -2.3f);
    EXPECT_EQ(player->CurrentAnimationState(), AnimationState::Dead);

    // The knock-out ends 1.5 s of real time after the push, even with the game paused.
    platform::Time::SetTimeScale(0.0f);
    // 89 frames are about 1.39 s, still inside the 1.5 s, and nine more make about 1.53 s, just
    // outside. With the time scale at zero, a wait counted in game time would never end.
    rt->Run(static_cast<int>(1.4 / kFrame));
    EXPECT_TRUE(player->IsKnockedOut);
    rt->Run(static_cast<int>(0.15 / kFrame));
    EXPECT_FALSE(player->IsKnockedOut);
    // The time scale is global, so it is set back here; left at zero it would stop game time for
    // whatever runs next.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(PlayerActionsTest, TheShieldStopsAKnockOutAndInvisibilityDoesNot) {
    GameObject* bot = GameObject::Create("Hitting Bot");
    bot->transform()->SetPosition(Vector3(1, 0, 0));
    struct Case {
        const char* name;
        bool shield, invisible, knocked;
    };
    for (const Case& c : {Case{"shielded", true, false, false}, Case{"invisible", false, true, true}}) {
        SCOPED_TRACE(c.name);
        // Just over 3 s, longer than the push and the 1.5 s knock-out of an earlier case together,
        // so each case begins with a player on its feet.
        rt->Run(200);
        ASSERT_FALSE(player->IsKnockedOut);
        StandInWorker* worker = StandInWorker::Make("w_guarded", house);
        ASSERT_TRUE(collector->Collect(worker));
        player->ToggleShield(c.shield);
        player->ToggleInvisible(c.invisible);
        player->KnockOut(bot->transform());
        EXPECT_EQ(player->IsKnockedOut, c.knocked);
        EXPECT_EQ(player->IsCarryingWorker(), !c.knocked);
        player->ToggleShield(false);
        player->ToggleInvisible(false);
        // The shielded player still holds its worker, and a further one could not be told apart
        // from it in the next case, so it is sent home here. After a real knock-out the collector
        // is already empty and Pop gives null.
        if (ICarriedWorker* w = collector->Pop()) w->BackToLastSlot();
    }
}

TEST_F(PlayerActionsTest, PushEndsOnTheNavigationMeshAndWithoutOneAtTheSafePointNeverFarther) {
    GameObject* bot = GameObject::Create("Hitting Bot");
    bot->transform()->SetPosition(Vector3(0, 0, 1));
    struct Case {
        const char* name;
        bool mesh;
    };
    for (const Case& c : {Case{"no mesh near", false}, Case{"on the mesh", true}}) {
        SCOPED_TRACE(c.name);
        player->SetPosition(Vector3(0, 0.05f, 0), Quaternion::Identity());
        rt->Run(200);
        // The mesh is built only in the second case, and nothing takes it down between the cases.
        // Their order therefore matters: with the mesh case first, the other would find a mesh as
        // well.
        if (c.mesh) {
            floor->navigationStatic = true;
            ASSERT_TRUE(platform::NavMeshWorld::Get().Build());
        }
        player->KnockOut(bot->transform());
        // The push is over once the capsule is back on. The position has to be read at that
        // moment, because the unsnapped end point is one unit above the floor and the player would
        // fall from it in later frames.
        Until([&] { return capsule->enabled(); });
        const Vector3 end = Position();
        ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
        EXPECT_NEAR(end.x, 0.0f, 0.05f);
        EXPECT_NEAR(end.z, -10.0f, 0.3f) << "ten units away from the bot";
        if (c.mesh)
            EXPECT_NEAR(end.y, 0.0f, 0.3f) << "snapped down onto the mesh";
        else
            EXPECT_NEAR(end.y, 1.05f, 0.05f) << "the unsnapped safe point, one unit up";
    }
}

TEST_F(PlayerActionsTest, ATeleportOrASwitchOffDuringThePushStopsItWhereItWasPut) {
    GameObject* bot = GameObject::Create("Hitting Bot");
    bot->transform()->SetPosition(Vector3(1, 0, 0));
    struct Case {
        const char* name;
        bool teleport;
    };
    for (const Case& c : {Case{"teleport", true}, Case{"switched off", false}}) {
        SCOPED_TRACE(c.name);
        player->SetPosition(Vector3(0, 0.05f, 0), Quaternion::Identity());
        rt->Run(200);
        player->KnockOut(bot->transform());
        // Four frames at 25 units a second carry the player about 1.6 of the 10 units, so the push
        // is surely under way and far from finished when it is cut.
        rt->Run(4);
        // For the switch-off case this is the expected resting place, the point the push has
        // reached so far. The teleport case replaces it with its own target.
        Vector3 stop = Position();
        if (c.teleport) {
            stop = Vector3(5, 0.05f, 5);
            player->SetPosition(stop, Quaternion::Identity());
        } else {
            player->gameObject()->SetActive(false);
            rt->Run(2);
            player->gameObject()->SetActive(true);
        }
        rt->Run(10);
        EXPECT_NEAR(Position().x, stop.x, 0.05f) << "not dragged on toward the push end";
        EXPECT_TRUE(capsule->enabled());
        EXPECT_TRUE(player->IsKnockedOut);
        // Together with the ten frames above this makes 1.75 s since the cut, more than the
        // knock-out's 1.5 s. A cut push must therefore still start the wait that frees the player.
        rt->Run(static_cast<int>(1.6 / kFrame));
        EXPECT_FALSE(player->IsKnockedOut) << "the cut push still ends the knock-out";
    }
}

TEST_F(PlayerActionsTest, ASkinChangeWhileCarryingMovesTheWorkerToTheNewModelAndKeepsTheItems) {
    StandInWorker* worker = StandInWorker::Make("w_carried", house);
    ASSERT_TRUE(collector->Collect(worker));
    CharacterModelVXT* old = graphic->Model();
    // The carried worker hangs on a slot of the model itself. When the skin changes, it has to
    // move to the new model's slot before the old model is put back in the pool, or it would be
    // parked along with it.
    EXPECT_EQ(worker->transform()->parent(), old->StealSlot.Get());
    ItemVXT* held = SpawnItem("Datas/Items#Key");
    holder->Hold(held);
    ItemVXT* stacked = SpawnItem("Datas/Items#Toolbox");
    storage->Collect(stacked, false);

    player->ChangeSkin(platform::Resources::Load<SkinDataVXT>("Datas/Skins#Ninja"));
    CharacterModelVXT* now = graphic->Model();
    ASSERT_NE(now, old);
    EXPECT_TRUE(old->IsInPool);
    EXPECT_FALSE(worker->IsInPool) << "not parked with the old model";
    EXPECT_EQ(worker->transform()->parent(), now->StealSlot.Get());
    EXPECT_EQ(collector->CollectedWorker(), worker);
    EXPECT_EQ(storage->HoldingItem(), held);
    // The held item hangs on the holder and not on the model, so swapping the model leaves its
    // parent as it was.
    EXPECT_EQ(held->transform()->parent(), holder->transform());
    EXPECT_EQ(backpack->Items(), std::vector<ItemVXT*>{stacked});
    EXPECT_FALSE(held->IsInPool || stacked->IsInPool);
}

}  // namespace
}  // namespace characters::testing
