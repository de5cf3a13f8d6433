// The eight grounds under the player (the shared rig with the dispatch): what landing on each and standing
// on each does, with and without the shield; the collapse's real-time respawn through a pause and a replay
// in the middle of its shake; chained plates; glass coming back; springs under the player's own limits.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/pool/RecyclableObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "tests/world_objects/ground/GroundFixture.h"
#include "ui_framework/animation/LoopingAnim.h"
#include "world_objects/ground/CollapseGroundVXT.h"
#include "world_objects/ground/DeadlyStreamVXT.h"
#include "world_objects/ground/DisableObjectGroundVXT.h"
#include "world_objects/ground/DisapearGroundVXT.h"
#include "world_objects/ground/GlassVXT.h"
#include "world_objects/ground/SpringBombVXT.h"
#include "world_objects/ground/SpringVXT.h"
#include "world_objects/ground/TrapGroundVXT.h"
#include "world_objects/toggler/ActiveToggler.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Vector3;
using ZOVExtension::Audio::testing::SilentClip;

// Counts its plays and reports at once.
class CountingAnimation : public ZOVExtension::Animation::SingleAnimation {
  public:
    int plays = 0;
    void Play(std::function<void()> finish) override {
        ++plays;
        if (finish) finish();
    }
    void Stop() override {}
};

// A collapsing floor on the object: its toggler hides the object when open (collapsed).
CollapseGroundVXT* MakeCollapse(GameObject* tile) {
    auto* toggler = tile->AddComponent<ActiveToggler>();
    toggler->activeOnOpen = false;
    auto* floor = tile->AddComponent<CollapseGroundVXT>();
    floor->toggler = toggler;
    return floor;
}

// Pooled effects spawned and still showing.
int LiveEffects() {
    int n = 0;
    for (auto* r : platform::FindObjectsOfType<ZOVExtension::RecyclableObject>())
        if (!r->IsInPool) ++n;
    return n;
}

// One ground on a tile and what it has done to its world after the player met it.
struct Kind {
    const char* name;
    std::function<void(GameObject* tile)> make;
    bool skipsLanding;    // without the shield
    bool shieldRestores;  // the shield brings the landing effects back
    // Checks after a landing (true) or a standing (false).
    std::function<void(GameObject* tile, PlayerVXT* player, bool landed)> check;
};

class GroundsTest : public GroundTest {
  protected:
    std::vector<Kind> Kinds() {
        auto effect = platform::Resources::LoadTemplate("Prefabs/Effects/WorkerDisappear");
        auto launched = [](PlayerVXT* p) { return p->GetMover()->charVelocity.y > 1.0f; };
        return {
            {"collapse", [](GameObject* t) { MakeCollapse(t); }, false, false,
             [](GameObject* t, PlayerVXT*, bool) {
                 EXPECT_TRUE(t->GetComponent<CollapseGroundVXT>()->isCollapsed);
                 EXPECT_FALSE(t->activeSelf()) << "collapsed through its toggler";
             }},
            {"chained plate",
             [](GameObject* t) {
                 auto* plate = t->AddComponent<DisableObjectGroundVXT>();
                 plate->target = GameObject::Create("Barrier");
                 plate->nextGround = Tile("Next Plate", 30, 30)->AddComponent<DisableObjectGroundVXT>();
                 plate->defaultActive = true;
             },
             false, false,
             [](GameObject* t, PlayerVXT*, bool) {
                 EXPECT_FALSE(t->GetComponent<DisableObjectGroundVXT>()->IsActivated);
                 EXPECT_EQ(GameObject::Find("Barrier"), nullptr) << "its obstacle switched off";
             }},
            {"vanishing",
             [effect](GameObject* t) {
                 auto* g = t->AddComponent<DisapearGroundVXT>();
                 g->sound = SilentClip("poof", 0.05);
                 g->disapearEffect = effect;
             },
             true, false,
             [this](GameObject* t, PlayerVXT*, bool) {
                 EXPECT_FALSE(t->activeSelf());
                 EXPECT_EQ(Sounds("poof"), 1) << "one sound for a landing and the standing step after it";
                 EXPECT_EQ(LiveEffects(), 1);
             }},
            {"glass",
             [](GameObject* t) {
                 t->AddComponent<GlassVXT>()->_renderer = t->GetComponent<platform::Renderer>();
             },
             false, false,
             [](GameObject* t, PlayerVXT*, bool) { EXPECT_TRUE(t->GetComponent<GlassVXT>()->isBroken); }},
            {"spring", [](GameObject* t) { t->AddComponent<SpringVXT>()->force = 12.0f; }, true, false,
             [launched](GameObject*, PlayerVXT* p, bool landed) { EXPECT_EQ(launched(p), landed); }},
            {"spring bomb",
             [effect](GameObject* t) {
                 auto* bomb = t->AddComponent<SpringBombVXT>();
                 bomb->force = 12.0f;
                 bomb->explosionTemplate = effect;
             },
             true, false,
             [launched](GameObject* t, PlayerVXT* p, bool landed) {
                 EXPECT_EQ(launched(p), landed);
                 EXPECT_EQ(t->activeSelf(), !landed) << "gone once landed on";
                 EXPECT_EQ(LiveEffects(), landed ? 1 : 0);
             }},
            {"trap", [](GameObject* t) { t->AddComponent<TrapGroundVXT>(); }, true, true,
             [](GameObject* t, PlayerVXT*, bool) { EXPECT_TRUE(t->activeSelf()); }},
            {"deadly stream", [](GameObject* t) { t->AddComponent<DeadlyStreamVXT>(); }, true, true,
             [](GameObject* t, PlayerVXT*, bool) { EXPECT_TRUE(t->activeSelf()); }},
        };
    }
    // A fresh tile under the player for each case, far from the last one.
    GameObject* NextTile(const Kind& kind) {
        z += 6.0f;
        GameObject* tile = Tile(kind.name, 0, z);
        kind.make(tile);
        Frames(1);  // its first frame
        return tile;
    }
    float z = -12.0f;
};

TEST_F(GroundsTest, LandingOnEachGroundWithAndWithoutTheShield) {
    for (bool shield : {false, true}) {
        for (const Kind& kind : Kinds()) {
            SCOPED_TRACE(std::string(kind.name) + (shield ? " with the shield" : " without the shield"));
            GameObject* tile = NextTile(kind);
            player->ToggleShield(shield);
            Place({0, 1.0f, z});
            landings = 0;
            Recording().ClearJournal();
            ASSERT_TRUE(FallUntilLanded());
            Frames(1);  // the standing step that follows a landing
            const bool skipped = kind.skipsLanding && !(shield && kind.shieldRestores);
            EXPECT_EQ(landings, skipped ? 0 : 1) << "the landing event";
            EXPECT_EQ(Sounds("land") + Sounds("hard land"), skipped ? 0 : 1) << "the landing sound";
            kind.check(tile, player, true);
            for (auto* r : platform::FindObjectsOfType<ZOVExtension::RecyclableObject>()) r->Recycle();
            Place({0, 0.05f, -20});
            Frames(60);
        }
    }
}

TEST_F(GroundsTest, StandingOnEachGroundWithoutLandingOnIt) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        GameObject* tile = NextTile(kind);
        ASSERT_TRUE(player->IsGrounded());
        Place({0, 0.3f, z});  // from the floor onto the tile, still grounded: no landing
        landings = 0;
        Recording().ClearJournal();
        Frames(2);
        EXPECT_EQ(landings, 0);
        kind.check(tile, player, false);
        for (auto* r : platform::FindObjectsOfType<ZOVExtension::RecyclableObject>()) r->Recycle();
        Place({0, 0.05f, -20});
        Frames(60);
    }
}

TEST_F(GroundsTest, ACollapsedFloorComesBackOnRealTimeEvenBehindAPause) {
    GameObject* tile = Tile("Collapse", 0, 0);
    CollapseGroundVXT* floor = MakeCollapse(tile);
    floor->collapseSound = SilentClip("crack", 0.05);
    Frames(1);
    Place({0, 0.3f, 0});
    Frames(1);
    EXPECT_TRUE(floor->isCollapsed) << "standing on it collapses it in the first frame";
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_EQ(Sounds("crack"), 1);
    Place({0, 0.05f, -20});  // off it, or the floor coming back under the player collapses again

    platform::Time::SetTimeScale(0.0f);
    RunSeconds(3.9);
    EXPECT_FALSE(tile->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(tile->activeSelf()) << "4 s of real time, the game paused all along";
    EXPECT_FALSE(floor->isCollapsed);
    platform::Time::SetTimeScale(1.0f);

    // Without autoRespawn it stays down until a replay.
    floor->autoRespawn = false;
    Place({0, 0.3f, 0});
    Frames(1);
    ASSERT_FALSE(tile->activeSelf());
    Place({0, 0.05f, -20});
    RunSeconds(5);
    EXPECT_FALSE(tile->activeSelf());
    gameplay->Replay();
    EXPECT_TRUE(tile->activeSelf());
}

TEST_F(GroundsTest, AShakeCutShortLeavesTheFloorWhereItStarted) {
    GameObject* tile = Tile("Shaky", 0, 0);
    CollapseGroundVXT* floor = MakeCollapse(tile);
    floor->shakeBeforeCollapse = true;
    Frames(1);
    const Vector3 home = tile->transform()->position();
    struct Case {
        const char* what;
        std::function<void()> cut;
    };
    const Case cases[] = {
        {"a replay", [this] { gameplay->Replay(); }},
        {"a respawn", [floor] { floor->Respawn(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({0, 0.3f, 0});
        Frames(2);
        ASSERT_TRUE(floor->isCollapsed);
        RunSeconds(0.5);  // half way through the shake
        ASSERT_TRUE(tile->activeSelf()) << "it shakes first";
        ASSERT_GT(Vector3::Distance(tile->transform()->position(), home), 1e-4f) << "and is shaking";
        Place({0, 0.05f, -20});
        c.cut();
        EXPECT_FALSE(floor->isCollapsed);
        EXPECT_EQ(tile->transform()->position(), home);
        RunSeconds(1.0);
        EXPECT_TRUE(tile->activeSelf()) << "the shake that was cut never collapses it";
        EXPECT_EQ(tile->transform()->position(), home);
    }
    // Left to run, the shake ends in the collapse.
    Place({0, 0.3f, 0});
    Frames(2);
    RunSeconds(1.1);
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_EQ(tile->transform()->position(), home);
}

// A ground destroyed in the middle of its shake, fade or respawn delay takes them along: nothing is called
// on it afterwards (the sanitizers see to that) and nothing it started goes on.
TEST_F(GroundsTest, AGroundDestroyedMidwayTakesItsTweensAndDelaysAlong) {
    GameObject* shaky = Tile("Shaky", 0, 0);
    CollapseGroundVXT* floor = MakeCollapse(shaky);
    floor->shakeBeforeCollapse = true;
    GameObject* fallen = Tile("Fallen", 4, 0);
    CollapseGroundVXT* fallenFloor = MakeCollapse(fallen);
    GameObject* glass = Tile("Glass", 8, 0);
    glass->AddComponent<GlassVXT>()->_renderer = glass->GetComponent<platform::Renderer>();
    Frames(1);
    const int before = platform::Tween::ActiveCount();
    floor->OnPlayerStanding(player);                            // shaking
    fallenFloor->OnPlayerStanding(player);                      // down, its respawn pending
    glass->GetComponent<GlassVXT>()->OnPlayerStanding(player);  // fading
    Frames(2);
    ASSERT_EQ(platform::Tween::ActiveCount(), before + 3);
    for (GameObject* go : {shaky, fallen, glass}) platform::Destroy(go);
    Frames(2);
    EXPECT_EQ(platform::Tween::ActiveCount(), before);
    RunSeconds(5.0);
    EXPECT_EQ(GameObject::Find("Shaky"), nullptr);
}

TEST_F(GroundsTest, ChainedPlatesDropTheirObstaclesInTurn) {
    std::vector<DisableObjectGroundVXT*> plates;
    std::vector<GameObject*> barriers, lights;
    for (int i = 0; i < 4; ++i) {
        auto* plate = Tile("Plate " + std::to_string(i), 0, static_cast<float>(i) * 4.0f)
                          ->AddComponent<DisableObjectGroundVXT>();
        GameObject* light = GameObject::Create("Light " + std::to_string(i));
        plate->effect = light;
        lights.push_back(light);
        if (i < 3) {  // the fourth only ends the chain: no obstacle, never armed
            barriers.push_back(GameObject::Create("Barrier " + std::to_string(i)));
            plate->target = barriers.back();
        }
        plates.push_back(plate);
    }
    for (int i = 0; i < 3; ++i)
        plates[static_cast<size_t>(i)]->nextGround = plates[static_cast<size_t>(i) + 1];
    plates[0]->defaultActive = true;
    Frames(1);
    auto state = [&] {
        std::string s;
        for (size_t i = 0; i < plates.size(); ++i)
            s += std::string(plates[i]->IsActivated ? "A" : "-") + (lights[i]->activeSelf() ? "L" : "-") +
                 (i < barriers.size() && barriers[i]->activeSelf() ? "B " : "- ");
        return s;
    };
    EXPECT_EQ(state(), "ALB --B --B --- ");
    const std::string after[] = {
        "ALB --B --B --- ",  // the second plate first: not armed, nothing happens
        "--- ALB --B --- ",  // then the first
        "--- --- ALB --- ",
        "--- --- --- --- ",  // the third drops the last obstacle; the end plate stays dark
    };
    const int order[] = {1, 0, 1, 2};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Place({0, 0.3f, static_cast<float>(order[k]) * 4.0f});
        Frames(3);
        EXPECT_EQ(state(), after[k]);
    }
    Place({0, 0.3f, 12});
    Frames(3);
    EXPECT_EQ(state(), after[3]);
}

TEST_F(GroundsTest, GlassFadesItsOwnCopiesBreaksAndComesBackOnItsTimerOrARevive) {
    GameObject* tile = Tile("Glass", 0, 0);
    auto* renderer = tile->GetComponent<platform::Renderer>();
    auto pane = std::make_shared<platform::Material>("Pane");
    auto rim = std::make_shared<platform::Material>("Rim");
    rim->SetColor("_Tint", platform::Color(0.2f, 0.4f, 0.6f, 1));
    renderer->SetSharedMaterials({pane, rim});
    auto* glass = tile->AddComponent<GlassVXT>();
    glass->_renderer = renderer;
    glass->shaderColorName = "_Tint";
    glass->timeFade = 0.5f;
    glass->timeRegen = 1.0f;
    glass->breakSound = SilentClip("shatter", 0.05);
    glass->brokenGlass = platform::Resources::LoadTemplate("Prefabs/Effects/WorkerDisappear");
    Frames(1);
    auto alphas = [&] {
        std::vector<float> out;
        for (const auto& m : renderer->sharedMaterials()) out.push_back(m->GetColor("_Tint").a);
        return out;
    };

    Place({0, 1.0f, 0});
    ASSERT_TRUE(FallUntilLanded());
    RunSeconds(0.25);
    for (float a : alphas()) EXPECT_NEAR(a, 0.5f, 0.05f) << "every material, half way";
    EXPECT_EQ(rim->GetColor("_Tint").a, 1.0f) << "the shared materials are left alone";
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetColor("_Tint").r, 0.2f) << "only the alpha changes";
    RunSeconds(0.3);
    EXPECT_FALSE(tile->activeSelf()) << "broken: the player falls through";
    EXPECT_EQ(Sounds("shatter"), 1);
    EXPECT_EQ(LiveEffects(), 1);
    Place({0, 0.05f, -20});  // off it, or the glass coming back under the player fades again
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(1.05);  // real time
    platform::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(tile->activeSelf());
    EXPECT_FALSE(glass->isBroken);
    EXPECT_EQ(alphas(), (std::vector<float>{1.0f, 1.0f}));

    // A revive in the middle of a fade brings it back whole, and the fade is over.
    Place({0, 0.3f, 0});
    Frames(10);
    ASSERT_TRUE(glass->isBroken);
    PlayerVXT::OnRevive.Invoke();
    EXPECT_FALSE(glass->isBroken);
    EXPECT_EQ(alphas(), (std::vector<float>{1.0f, 1.0f}));
    Place({0, 0.05f, -20});
    RunSeconds(1.0);
    EXPECT_TRUE(tile->activeSelf());
    EXPECT_EQ(alphas(), (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(GroundsTest, SpringsGoThroughThePlayersOwnLimits) {
    GameObject* tile = Tile("Spring", 0, 0);
    auto* anim = tile->AddComponent<CountingAnimation>();
    auto* spring = tile->AddComponent<SpringVXT>();
    spring->force = 12.0f;
    Frames(1);
    ASSERT_EQ(spring->anim.Get(), anim) << "taken in its first frame";
    int jumps = 0;
    tokens.push_back(PlayerVXT::OnJump.Subscribe([&] { ++jumps; }));
    struct Case {
        const char* what;
        bool doubleJump, capsuleOff;
        int jumps;
    };
    const Case cases[] = {
        {"one jump allowed: the second is refused", false, false, 1},
        {"double jump: both", true, false, 2},
        {"mover off: none", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({0, 0.05f, -20});
        Frames(30);
        ASSERT_EQ(player->JumpCount(), 0);
        player->DoubleJumpOn = c.doubleJump;
        player->GetMover()->Controller()->SetEnabled(!c.capsuleOff);
        jumps = 0;
        anim->plays = 0;
        Recording().ClearJournal();
        // Landed on and walked into in the same frame: two spring jumps are asked for.
        spring->OnPlayerLanded(player);
        spring->OnPlayerEnter(player);
        EXPECT_EQ(jumps, c.jumps);
        EXPECT_EQ(anim->plays, c.jumps) << "the spring plays only when the player jumped";
        EXPECT_EQ(Sounds("boing"), 2) << "and sounds every time";
        player->GetMover()->Controller()->SetEnabled(true);
        player->DoubleJumpOn = false;
    }
}

}  // namespace
}  // namespace world_objects::testing
