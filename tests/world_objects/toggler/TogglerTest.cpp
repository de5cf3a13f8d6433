// Togglers: the instant members, the animated ones (transform, light, delayed swap, keyframe chain) and
// groups. Frames are 0.05 s, so a 0.5 s change takes 10 frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/Matchers.h"
#include "ui_framework/animation/MaterialOffsetAnim.h"
#include "world_objects/toggler/ActiveToggler.h"
#include "world_objects/toggler/ChainTransformTogglerVXT.h"
#include "world_objects/toggler/ColliderToggler.h"
#include "world_objects/toggler/LayerToggler.h"
#include "world_objects/toggler/LightTogglerVXT.h"
#include "world_objects/toggler/MaterialOffsetTogglerVXT.h"
#include "world_objects/toggler/MaterialToggler.h"
#include "world_objects/toggler/OnOffGroupToggler.h"
#include "world_objects/toggler/ParticleToggler.h"
#include "world_objects/toggler/TogglerGroup.h"
#include "world_objects/toggler/TransformToggler.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Drives each kind of toggler through SetState, Open and Close on simulated frames, then checks
// what the world shows and which finish actions ran. SetState poses at once and takes no finish.
// Open and Close take one, which runs either inside the call or some frames later. Finishes made
// by Note append to the shared `journal`, so comparing the whole journal checks which reports
// came, in what order and how often. It keeps growing within a test, so later expectations include
// the earlier entries.
class TogglerTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    // The frame length must match the 0.05 that Seconds divides by, or durations turn into the
    // wrong number of frames.
    TogglerTest() : FrameworkTest(0.05) {}
    // A finish action that notes `name` in the journal.
    std::function<void()> Note(std::string name) {
        // The name is captured by copy because the report may come many frames after the caller's
        // string is gone. `this` is captured as a raw pointer, so the action must not run once the
        // fixture is destroyed.
        return [this, name] { journal.push_back(name); };
    }
    // Counts exact matches, so "opened again" is not counted as "opened".
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), name));
    }
    // Adding 0.5 before the cast rounds to the nearest frame. A quotient such as 0.6 / 0.05 can
    // land just under 12, and plain truncation would then run 11 frames.
    void Seconds(double s) { rt.Run(static_cast<int>(s / 0.05 + 0.5)); }
};

// --- Instant members -------------------------------------------------------------------------------------

struct InstantCase {
    // Used as the trace text of a failure and as the name of the object built for the case.
    const char* name;
    // Builds the toggler on `go` (and whatever it drives); returns it.
    std::function<BaseToggler*(GameObject* go)> build;
    // What the world shows: "open" or "closed".
    std::function<std::string(GameObject* go)> state;
};

// Each entry pairs a build step with a way to read the result from the world. A reader may also
// return a third word, such as "mixed", "other" or "child moved". It equals neither "open" nor
// "closed", so a half-applied change fails both checks and names itself in the message.
std::vector<InstantCase> InstantCases() {
    return {
        {"ActiveToggler shows its object on open",
         [](GameObject* go) { return go->AddComponent<ActiveToggler>(); },
         [](GameObject* go) { return go->activeSelf() ? "open" : "closed"; }},
        {"ActiveToggler with activeOnOpen false hides it on open",
         [](GameObject* go) {
             auto* t = go->AddComponent<ActiveToggler>();
             t->activeOnOpen = false;
             return t;
         },
         [](GameObject* go) { return go->activeSelf() ? "closed" : "open"; }},
        {"ColliderToggler with reverse disables its colliders on open",
         [](GameObject* go) {
             auto* t = go->AddComponent<ColliderToggler>();
             t->reverse = true;
             // The second collider sits on another object, so a toggler that only handled its own
             // object would show up as "mixed".
             t->colliders = {go->AddComponent<platform::BoxCollider>(),
                             GameObject::Create("Other")->AddComponent<platform::BoxCollider>()};
             return t;
         },
         [](GameObject* go) {
             auto* t = go->GetComponent<ColliderToggler>();
             const bool a = t->colliders[0]->enabled(), b = t->colliders[1]->enabled();
             // The two must agree before either is trusted as the answer; with `reverse` set,
             // enabled colliders mean closed.
             if (a != b) return "mixed";
             return a ? "closed" : "open";
         }},
        {"LayerToggler moves its own object only",
         [](GameObject* go) {
             auto* t = go->AddComponent<LayerToggler>();
             t->onLayer = 9;
             t->offLayer = 4;
             GameObject* child = GameObject::Create("Child");
             child->transform()->SetParent(go->transform());
             // The child's layer differs from both 9 and 4, so a change that spread down the
             // hierarchy in either direction is noticed.
             child->SetLayer(1);
             return t;
         },
         [](GameObject* go) {
             if (go->ChildObjects().front()->layer() != 1) return "child moved";
             return go->layer() == 9 ? "open" : go->layer() == 4 ? "closed" : "other";
         }},
        {"MaterialToggler swaps the renderer's materials",
         [](GameObject* go) {
             auto* t = go->AddComponent<MaterialToggler>();
             t->_renderer = go->AddComponent<platform::MeshRenderer>();
             // Two materials for on and one for off: the lists differ in length as well as
             // content, so the whole list has to be replaced, not just its first entry.
             t->onMaterial = {std::make_shared<platform::Material>(), std::make_shared<platform::Material>()};
             t->offMaterial = {std::make_shared<platform::Material>()};
             return t;
         },
         [](GameObject* go) {
             auto* t = go->GetComponent<MaterialToggler>();
             const auto& now = go->GetComponent<platform::MeshRenderer>()->sharedMaterials();
             return now == t->onMaterial ? "open" : now == t->offMaterial ? "closed" : "other";
         }},
        {"ParticleToggler plays the system with its children",
         [](GameObject* go) {
             auto* root = go->AddComponent<platform::ParticleSystem>();
             // Neither system may start by itself, or the first "open" check could pass without
             // the toggler having done anything.
             root->playOnAwake = false;
             GameObject* child = GameObject::Create("Sparks");
             child->transform()->SetParent(go->transform());
             child->AddComponent<platform::ParticleSystem>()->playOnAwake = false;
             auto* t = go->AddComponent<ParticleToggler>();
             t->particle = root;
             return t;
         },
         [](GameObject* go) {
             const bool a = go->GetComponent<platform::ParticleSystem>()->isPlaying();
             // The child is read separately from the root, so playing or stopping the root alone
             // gives "mixed".
             const bool b = go->ChildObjects().front()->GetComponent<platform::ParticleSystem>()->isPlaying();
             if (a != b) return "mixed";
             return a ? "open" : "closed";
         }},
        {"MaterialOffsetTogglerVXT runs the scrolling texture",
         [](GameObject* go) {
             go->AddComponent<platform::MeshRenderer>();
             auto* anim = go->AddComponent<ZOVExtension::Animation::MaterialOffsetAnim>();
             // With autoPlay on, the animation could already be running before the toggler is
             // asked to open.
             anim->autoPlay = false;
             auto* t = go->AddComponent<MaterialOffsetTogglerVXT>();
             t->anim = anim;
             return t;
         },
         [](GameObject* go) {
             return go->GetComponent<ZOVExtension::Animation::MaterialOffsetAnim>()->isPlaying ? "open"
                                                                                               : "closed";
         }},
    };
}

TEST_F(TogglerTest, InstantMembersApplyAtOnceAndReportOncePerChange) {
    for (const InstantCase& c : InstantCases()) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture and so one journal; without the clear, the reports of the
        // previous case would break the exact comparisons below.
        journal.clear();
        GameObject* go = GameObject::Create(c.name);
        BaseToggler* t = c.build(go);
        // One frame passes first, so the start-up of the new components is over before the toggler
        // is called.
        rt.Step();
        t->SetState(true);
        EXPECT_EQ(c.state(go), "open");
        t->SetState(false);
        EXPECT_EQ(c.state(go), "closed");
        EXPECT_TRUE(journal.empty()) << "SetState reports nothing";

        // The journal is compared with no frame in between, so the finish has to run inside Open
        // itself.
        t->Open(Note("opened"));
        EXPECT_EQ(c.state(go), "open");
        EXPECT_EQ(journal, std::vector<std::string>{"opened"}) << "reported right after the state is applied";
        t->Close(Note("closed"));
        EXPECT_EQ(c.state(go), "closed");
        t->Open(nullptr);  // no finish: nothing to call
        EXPECT_EQ(c.state(go), "open");
        // A second without calls gives a late or repeated report time to appear. Two entries are
        // expected for three calls, since the last Open had no finish.
        Seconds(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"opened", "closed"}));
    }
}

TEST_F(TogglerTest, ActiveTogglerPlaysItsEffectOnOpenOnly) {
    GameObject* go = GameObject::Create("Gate");
    auto* t = go->AddComponent<ActiveToggler>();
    // The effect lives on its own object, outside the gate, so hiding the gate does not decide
    // whether the effect plays.
    auto* effect = GameObject::Create("Puff")->AddComponent<platform::ParticleSystem>();
    effect->playOnAwake = false;
    t->openEffect = effect;
    rt.Step();
    // Opening through SetState leaves the effect silent; the Open further down is the only call
    // here that starts it.
    t->SetState(true);
    EXPECT_FALSE(effect->isPlaying());
    t->Close(nullptr);
    EXPECT_FALSE(effect->isPlaying());
    t->Open(nullptr);
    EXPECT_TRUE(effect->isPlaying());
}

// --- Transform toggler
// --------------------------------------------------------------------------------------

struct Door {
    GameObject* hinge;
    GameObject* leaf;  // what Open and Close move
    TransformToggler* toggler;
};

// Builds a hinge that carries the toggler and a child leaf set as `main`. Keeping the two apart
// lets a test tell which one a call moved: Open and Close move the leaf, SetState poses the hinge.
// Only the open pose is filled in. The closed pose keeps its defaults, which the tests expect to
// be position zero, angles zero and scale one.
Door MakeDoor() {
    Door d;
    d.hinge = GameObject::Create("Hinge");
    d.leaf = GameObject::Create("Leaf");
    d.leaf->transform()->SetParent(d.hinge->transform());
    d.toggler = d.hinge->AddComponent<TransformToggler>();
    d.toggler->main = d.leaf->transform();
    d.toggler->timeOpen = 0.5f;
    d.toggler->openConfig.Position = {0, 0, 2};
    d.toggler->openConfig.Angle = {0, 90, 0};
    d.toggler->openConfig.Scale = {2, 2, 2};
    return d;
}

TEST_F(TogglerTest, TransformTogglerSwingsMainAndReportsOnceWhenTheMoveEnds) {
    Door d = MakeDoor();
    d.toggler->Open(Note("opened"));
    // 5 of the 10 frames: half of the 2 units along z, so the leaf stands at 1.
    rt.Run(5);
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localPosition(), Vector3{0, 0, 1},
                                   1e-3f));  // linear by default
    EXPECT_TRUE(journal.empty());
    // The tenth frame ends the swing, and the report is expected in that frame, not one later.
    rt.Run(5);
    EXPECT_EQ(journal, std::vector<std::string>{"opened"});
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localPosition(), Vector3{0, 0, 2}, 1e-3f));
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localEulerAngles(), Vector3{0, 90, 0}, 1e-3f));
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localScale(), Vector3{2, 2, 2}, 1e-3f));
    Seconds(1);
    EXPECT_EQ(Count("opened"), 1);
}

TEST_F(TogglerTest, TransformTogglerReplayedMidSwingKillsTheRunningTweens) {
    Door d = MakeDoor();
    d.toggler->Open(Note("opened"));
    // The leaf is half open when Close takes over, so the tweens of Open still have 0.25 s to run.
    rt.Run(5);
    d.toggler->Close(Note("closed"));
    Seconds(0.5);
    EXPECT_EQ(journal, std::vector<std::string>{"closed"}) << "the cut swing never reports";
    // Longer than what was left of the open swing, so a tween that survived the cut would by now
    // have pulled the leaf away from the closed pose.
    Seconds(1);
    // Nothing of the open swing is left running to drag the leaf back open.
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localPosition(), Vector3{0, 0, 0}, 1e-3f));
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localEulerAngles(), Vector3{0, 0, 0}, 1e-3f));
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localScale(), Vector3{1, 1, 1}, 1e-3f));
    EXPECT_EQ(Count("closed"), 1);
}

TEST_F(TogglerTest, TransformTogglerSetStatePosesItsOwnTransformAndStopsTheSwing) {
    Door d = MakeDoor();
    d.toggler->Open(Note("opened"));
    rt.Run(3);
    // After 3 of 10 frames the leaf is part of the way open. This pose is kept because SetState
    // has to freeze the leaf there, not finish or undo its swing.
    const Vector3 leafThen = d.leaf->transform()->localPosition();
    d.toggler->SetState(true);
    // The open pose lands on the toggler's own transform. The leaf's position is compared in local
    // space, so the hinge moving under it does not disturb that check.
    EXPECT_TRUE(test_support::Near(d.hinge->transform()->localPosition(), Vector3{0, 0, 2}, 1e-3f));
    EXPECT_TRUE(test_support::Near(d.hinge->transform()->localEulerAngles(), Vector3{0, 90, 0}, 1e-3f));
    Seconds(1);
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localPosition(), leafThen, 1e-3f));
    // Neither side reports: the swing was cut before its end, and SetState has no finish to call.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TogglerTest, SpeedBasedMoveTakesDistanceOverSpeedWhileRotationTakesTheTime) {
    Door d = MakeDoor();
    d.toggler->setSpeedBase = true;
    d.toggler->timeOpen = 2.0f;  // the move: 2 units at 2 units per second; rotation and scale: 2 seconds
    d.toggler->openConfig.Position = {0, 0, 2};
    // The same scale the leaf starts with, so only the move and the rotation have anything to
    // change.
    d.toggler->openConfig.Scale = {1, 1, 1};
    d.toggler->Open(Note("opened"));
    Seconds(1);
    // The finish follows the move, not the slowest part: the 2 units are done after 1 s, while the
    // rotation is half way through its 2 s, at 45 of 90 degrees.
    EXPECT_EQ(journal, std::vector<std::string>{"opened"});
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localEulerAngles(), Vector3{0, 45, 0}, 0.1f));
    Seconds(1);
    EXPECT_TRUE(test_support::Near(d.leaf->transform()->localEulerAngles(), Vector3{0, 90, 0}, 0.1f));
}

// --- Light toggler -----------------------------------------------------------------------------------------

TEST_F(TogglerTest, LightFadesInAndOutAndANewFadeKillsTheRunningOne) {
    // The lamp and its toggler are separate objects; `_light` is the link between them.
    auto* light = GameObject::Create("Lamp")->AddComponent<platform::Light>();
    auto* t = GameObject::Create("LampToggler")->AddComponent<LightTogglerVXT>();
    t->_light = light;
    t->intensity = 2.0f;
    t->timeDo = 0.5f;
    // Starts from dark with the light switched off, so both the enabling and the climb from 0 can
    // be seen.
    t->SetState(false);
    EXPECT_FALSE(light->enabled());
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);

    t->Open(Note("lit"));
    // Enabled as soon as Open is called, before any frame runs; otherwise the fade would be
    // invisible until its end.
    EXPECT_TRUE(light->enabled());
    rt.Run(5);
    // 5 frames are 0.25 s of the 0.5 s fade, so half of the full intensity of 2.
    EXPECT_NEAR(light->intensity, 1.0f, 1e-3f);
    t->Close(Note("dark"));  // while the fade in runs
    Seconds(0.5);
    EXPECT_EQ(journal, std::vector<std::string>{"dark"});
    // The fade out ends by switching the light off as well as bringing its intensity to 0.
    EXPECT_FALSE(light->enabled());
    EXPECT_NEAR(light->intensity, 0.0f, 1e-4f);
    Seconds(1);
    EXPECT_NEAR(light->intensity, 0.0f, 1e-4f) << "the killed fade in must not finish later";
    EXPECT_EQ(Count("lit"), 0);

    t->SetState(true);
    EXPECT_TRUE(light->enabled());
    EXPECT_FLOAT_EQ(light->intensity, 2.0f);
}

TEST_F(TogglerTest, LightFadeStandsStillWhileTheGameIsPaused) {
    auto* light = GameObject::Create("Lamp")->AddComponent<platform::Light>();
    auto* t = GameObject::Create("LampToggler")->AddComponent<LightTogglerVXT>();
    t->_light = light;
    t->intensity = 1.0f;
    t->SetState(false);
    t->Open(Note("lit"));
    // The fade has been started but no frame has run yet, so the 40 paused frames would carry it
    // well past its end if it ignored the time scale.
    platform::Time::SetTimeScale(0.0f);
    Seconds(2);
    EXPECT_TRUE(journal.empty());
    platform::Time::SetTimeScale(1.0f);
    // After the pause the fade goes on and reports once; `timeDo` is left at its default, which
    // has to fit into these 12 frames.
    Seconds(0.6);
    EXPECT_EQ(journal, std::vector<std::string>{"lit"});
}

// --- Delayed swap ------------------------------------------------------------------------------------------

TEST_F(TogglerTest, OnOffGroupSwapsAfterARealTimeDelayAndOnlyTheLatestCallActs) {
    GameObject* on = GameObject::Create("Lit");
    GameObject* off = GameObject::Create("Unlit");
    auto* t = GameObject::Create("Swap")->AddComponent<OnOffGroupToggler>();
    t->onGroup = on;
    t->offGroup = off;
    t->timeDelay = 0.5f;
    // Without a delay: SetState swaps both groups before any frame runs.
    t->SetState(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    platform::Time::SetTimeScale(0.0f);  // real time: the swap happens during a pause too
    t->Open(Note("opened"));
    // 5 frames are 0.25 s, half of the delay, so nothing may have changed yet.
    rt.Run(5);
    EXPECT_FALSE(on->activeSelf());
    // 11 frames in all make 0.55 s, one frame more than the 0.5 s delay.
    rt.Run(6);
    EXPECT_EQ(journal, std::vector<std::string>{"opened"});
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    t->Close(Note("closed"));
    // Only 0.1 s into the delay of the close, so that swap is still waiting when Open is called.
    rt.Run(2);
    t->Open(Note("reopened"));  // replaces the pending close
    Seconds(1);
    // "closed" is missing because the replaced call neither swaps nor reports.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "reopened"}));
    EXPECT_TRUE(on->activeSelf());

    t->Close(Note("late close"));
    t->SetState(true);  // a reset must not be undone by the pending close
    Seconds(1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_EQ(Count("late close"), 0);
}

// --- Keyframe chain ----------------------------------------------------------------------------------------

TweenTransformConfigs Key(Vector3 position, float time) {
    TweenTransformConfigs k;
    k.TransformConfigs.Position = position;
    k.TweenConfigs.TimeDo = time;
    return k;
}

TEST_F(TogglerTest, ChainPlaysForwardToOpenBackwardToCloseAndACutChainStopsItsTweens) {
    GameObject* gate = GameObject::Create("Gate");
    auto* t = gate->AddComponent<ChainTransformTogglerVXT>();
    t->mainTransform = gate->transform();
    t->configs = {Key({0, 0, 0}, 0.5f), Key({0, 2, 0}, 0.5f), Key({4, 2, 0}, 2.0f)};
    t->SetState(false);
    t->Open(Note("opened"));
    // 11 frames: the first leg ends at 0.5 s and the second may have just begun. One frame of it
    // is 0.1 units of x, well within the tolerance of 0.25.
    Seconds(0.55);
    EXPECT_TRUE(test_support::Near(gate->transform()->localPosition(), Vector3{0, 2, 0}, 0.25f));
    // 1 s in all: 0.5 s into the 2 s leg, so a quarter of its 4 units.
    Seconds(0.45);
    EXPECT_NEAR(gate->transform()->localPosition().x, 1.0f, 0.25f)
        << "a quarter of the way along the long leg";

    // Closed half-way along the long leg: back through the middle keyframe to the first.
    t->Close(Note("closed"));
    // Enough for two legs of 0.5 s on the way back, but not if the first of them took the 2 s of
    // the long leg.
    Seconds(1.2);
    EXPECT_EQ(journal, std::vector<std::string>{"closed"}) << "the cut chain never reports";
    EXPECT_TRUE(test_support::Near(gate->transform()->localPosition(), Vector3{0, 0, 0}, 1e-3f));
    // The cut leg had about 1.5 s left when Close came. 2.2 s have now passed, so a tween left
    // running would have taken the gate to x = 4.
    Seconds(1.0);
    SCOPED_TRACE("the cut leg's tween is not left running");
    EXPECT_TRUE(test_support::Near(gate->transform()->localPosition(), Vector3{0, 0, 0}, 1e-3f));

    t->Open(Note("opened again"));
    // The forward legs take 0.5 s and 2 s, so 3 s cover the whole chain.
    Seconds(3.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"closed", "opened again"}));
    EXPECT_TRUE(test_support::Near(gate->transform()->localPosition(), Vector3{4, 2, 0}, 1e-3f));
    t->SetState(false);
    EXPECT_TRUE(test_support::Near(gate->transform()->localPosition(), Vector3{0, 0, 0}, 1e-3f));
}

TEST_F(TogglerTest, ChainOfOneKeyframeAndChainOnAnInactiveObjectReportAtOnce) {
    GameObject* gate = GameObject::Create("Gate");
    auto* t = gate->AddComponent<ChainTransformTogglerVXT>();
    t->mainTransform = gate->transform();
    t->configs = {Key({1, 0, 0}, 0.5f)};
    // A single keyframe leaves no leg to play, so the finish runs inside the call and no frame is
    // needed.
    t->Open(Note("one"));
    EXPECT_EQ(journal, std::vector<std::string>{"one"});

    t->configs = {Key({0, 0, 0}, 0.5f), Key({3, 0, 0}, 0.5f)};
    gate->SetActive(false);
    // On an inactive object the chain is not played out over frames: the gate is put at the last
    // keyframe and the finish runs before Open returns.
    t->Open(Note("inactive"));
    EXPECT_EQ(journal, (std::vector<std::string>{"one", "inactive"}));
    EXPECT_TRUE(test_support::Near(gate->transform()->localPosition(), Vector3{3, 0, 0}, 1e-3f));
}

// --- Groups ------------------------------------------------------------------------------------------------

// Reports through a finish kept until the test says so, as often as it is told.
class ManualToggler : public BaseToggler {
  public:
    // Leaves `pending` alone, so a finish kept from an earlier call can still be reported.
    void SetState(bool isOpen) override { state = isOpen; }
    void Open(std::function<void()> finish) override {
        state = true;
        // A newer call replaces the kept finish, so only the latest one can be reported.
        pending = std::move(finish);
    }
    void Close(std::function<void()> finish) override {
        state = false;
        pending = std::move(finish);
    }
    void ReportNow() {
        // The finish is kept after the call, which lets a test report the same member twice. An
        // empty one, before any Open or after a null finish, is skipped.
        if (pending) pending();
    }
    bool state = false;
    std::function<void()> pending;
};

TEST_F(TogglerTest, GroupFinishesOnceAfterItsLastMemberAndCountsEachMemberOnce) {
    auto* group = GameObject::Create("House")->AddComponent<TogglerGroup>();
    auto* a = GameObject::Create("A")->AddComponent<ManualToggler>();
    auto* b = GameObject::Create("B")->AddComponent<ManualToggler>();
    auto* instant = GameObject::Create("Wall")->AddComponent<ActiveToggler>();
    // The instant member sits between the two manual ones and reports while the group is still
    // opening its members, so the group must not take that for the end.
    group->toggles = {a, instant, b};
    group->Open(Note("group opened"));
    a->ReportNow();
    a->ReportNow();  // a second report of one member must not stand in for another
    // Three reports have come for three members: one from the wall and two from A. A plain count
    // of reports would finish here although B is still open-ended.
    EXPECT_TRUE(journal.empty());
    b->ReportNow();
    EXPECT_EQ(journal, std::vector<std::string>{"group opened"});
    // A report after the group has finished must not run its finish again.
    b->ReportNow();
    EXPECT_EQ(Count("group opened"), 1);
}

TEST_F(TogglerTest, GroupCallCutByANewerOneNeverFinishesWhileTheNewerDoes) {
    auto* group = GameObject::Create("Barrier")->AddComponent<TogglerGroup>();
    Door d = MakeDoor();
    auto* wall = GameObject::Create("Wall")->AddComponent<ActiveToggler>();
    group->toggles = {wall, d.toggler};
    group->Open(Note("open"));
    // 4 frames are 0.2 s of the door's 0.5 s swing: the wall has reported, the door has not, so
    // the first call is still waiting.
    rt.Run(4);
    group->Close(Note("close"));
    // Long enough for the close to end and for a leftover of the open call to show itself.
    Seconds(2);
    EXPECT_EQ(journal, std::vector<std::string>{"close"});
}

TEST_F(TogglerTest, EmptyGroupOrGroupOfGoneMembersReportsAtOnce) {
    auto* group = GameObject::Create("Empty")->AddComponent<TogglerGroup>();
    // With no member to wait for, the finish runs inside the call.
    group->Open(Note("empty opened"));
    EXPECT_EQ(journal, std::vector<std::string>{"empty opened"});

    GameObject* gone = GameObject::Create("Gone");
    group->toggles = {gone->AddComponent<ActiveToggler>()};
    platform::Destroy(gone);
    // Destruction takes effect at the end of the frame, so a step is needed before the member is
    // really gone. The list still has its entry, and the group must not wait for it.
    rt.Step();
    group->Close(Note("closed"));
    EXPECT_EQ(journal, (std::vector<std::string>{"empty opened", "closed"}));
}

TEST_F(TogglerTest, GroupSetStatePlaysNoEffectAndStartsNoDelay) {
    auto* group = GameObject::Create("House")->AddComponent<TogglerGroup>();
    auto* wall = GameObject::Create("Wall")->AddComponent<ActiveToggler>();
    auto* puff = GameObject::Create("Puff")->AddComponent<platform::ParticleSystem>();
    puff->playOnAwake = false;
    wall->openEffect = puff;
    GameObject* lit = GameObject::Create("Lit");
    auto* swap = GameObject::Create("Swap")->AddComponent<OnOffGroupToggler>();
    // Only the on side is set; the swap has to cope with an empty `offGroup`.
    swap->onGroup = lit;
    swap->timeDelay = 1.0f;
    auto* manual = GameObject::Create("Manual")->AddComponent<ManualToggler>();
    group->toggles = {wall, swap, manual};
    rt.Step();

    // Closing first makes the open below a real change, since the wall and the lit object are
    // created active.
    group->SetState(false);
    EXPECT_FALSE(wall->gameObject()->activeSelf());
    EXPECT_FALSE(lit->activeSelf());
    group->SetState(true);
    EXPECT_TRUE(wall->gameObject()->activeSelf());
    EXPECT_TRUE(lit->activeSelf()) << "at once, without the swap's delay";
    EXPECT_TRUE(manual->state);
    EXPECT_FALSE(puff->isPlaying());
    // No tween is alive after the two calls, so nothing is waiting in the tween system to act in a
    // later frame.
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
}

}  // namespace
