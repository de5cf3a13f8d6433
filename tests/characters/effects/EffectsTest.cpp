/*
 * Plays the visual effects of characters frame by frame and checks the materials, alpha values and
 * emission states they leave behind. The dissolve and hologram tests create the Ninja prefab,
 * directly or through the pool, give orders to its effector and then look at each dissolve effect
 * below the model. The flicker tests build a bare object with two renderers and follow the alpha
 * and render queue of their materials. Timed effects advance only as frames run, so a test steps
 * the runtime between giving an order and reading its timed result, while plain material swaps are
 * read at once.
 */
#include <memory>
#include <string>
#include <vector>

#include "characters/effects/DisolveEffectVXT.h"
#include "characters/effects/EffectGroupVXT.h"
#include "characters/effects/EffectorControllerVXT.h"
#include "characters/effects/ModelRendererVXT.h"
#include "characters/effects/ParticlePlayerVXT.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tests/characters/CharactersFixture.h"

namespace characters::testing {
namespace {

using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;
using platform::Time;

class EffectsTest : public CharactersTest {
  protected:
    // Gives null when the prefab cannot be created or its root has no character model.
    CharacterModelVXT* Model() {
        GameObject* go = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Characters/Ninja"));
        return go ? go->GetComponent<CharacterModelVXT>() : nullptr;
    }
    static std::vector<DisolveEffectVXT*> Effects(CharacterModelVXT* model) {
        return model->gameObject()->GetComponentsInChildren<DisolveEffectVXT>(true);
    }
    static float Value(DisolveEffectVXT* e) {
        return e->GetRenderer()->material()->GetFloat(DisolveEffectVXT::kDisolveValue);
    }
};

TEST_F(EffectsTest, DissolveRunsToItsEndOverItsTimeHoldsWhilePausedAndRecovers) {
    CharacterModelVXT* model = Model();
    ASSERT_NE(model, nullptr);
    rt.Step();
    const auto effects = Effects(model);
    ASSERT_GE(effects.size(), 7u);
    // The effector passes its orders on to its own list, so a part missing from that list would
    // stay solid while the rest dissolves.
    ASSERT_EQ(model->Effector()->effects.size(), effects.size());

    model->Effector()->Dissolve();
    for (DisolveEffectVXT* e : effects) {
        EXPECT_NE(e->GetRenderer()->sharedMaterial(), e->defaultMaterial);
        // The dissolve material and its start value are in place as soon as Dissolve returns, with
        // no frame in between. The value starts at 0.3, not at 0.
        EXPECT_FLOAT_EQ(Value(e), 0.3f);
    }
    RunFor(0.5);
    // The value runs evenly from 0.3 to 1 over one second, so after 0.5 s it is near 0.3 + 0.35 =
    // 0.65. The tolerance leaves room for a few frames either way.
    EXPECT_NEAR(Value(effects[0]), 0.3f + 0.7f * 0.5f, 0.03f);
    Time::SetTimeScale(0.0f);
    rt.Step();  // the step begun before the pause
    const float half = Value(effects[0]);
    RunFor(0.5);
    EXPECT_EQ(Value(effects[0]), half) << "a paused game holds the dissolve";
    Time::SetTimeScale(1.0f);
    // Together with the 0.5 s before the pause this passes the full second, so the last frame
    // overshoots the end time and the value has to be clamped to land on 1 exactly.
    RunFor(0.55);
    for (DisolveEffectVXT* e : effects) EXPECT_EQ(Value(e), 1.0f) << "ends exactly at the end value";

    model->Effector()->Recover();
    RunFor(1.3);
    for (DisolveEffectVXT* e : effects) {
        // Recovering has to end with the default material itself, not with the dissolve material
        // turned back to its start value.
        EXPECT_EQ(e->GetRenderer()->sharedMaterial(), e->defaultMaterial);
    }
}

TEST_F(EffectsTest, ADissolveAskedForBeforeTheFirstFrameIsNotUndone) {
    CharacterModelVXT* model = Model();
    ASSERT_NE(model, nullptr);
    model->Effector()->Dissolve();  // same frame as the model's creation: no start step has run yet
    RunFor(0.5);
    // If the start step put the default look back, the running dissolve would be lost. Half a
    // second in, the value should be about 0.65, just above the bound.
    for (DisolveEffectVXT* e : Effects(model)) EXPECT_GT(Value(e), 0.6f);
}

TEST_F(EffectsTest, InvisibleShowsTheHologramAndVisibleTheDefaultLook) {
    CharacterModelVXT* model = Model();
    rt.Step();
    // The look switches within the call: no frame runs before the materials are compared.
    model->Effector()->SetInvisible(true);
    for (DisolveEffectVXT* e : Effects(model))
        EXPECT_EQ(e->GetRenderer()->sharedMaterial(), e->hologramMaterial);
    model->Effector()->SetInvisible(false);
    for (DisolveEffectVXT* e : Effects(model))
        EXPECT_EQ(e->GetRenderer()->sharedMaterial(), e->defaultMaterial);
}

TEST_F(EffectsTest, AModelBackFromThePoolAfterDissolvingShowsItsDefaultLook) {
    auto templ = platform::Resources::LoadTemplate("Prefabs/Characters/Ninja");
    auto* pool = ZOVExtension::PoolObjects::Ins();
    auto* model = pool->Spawn<CharacterModelVXT>(templ);
    ASSERT_NE(model, nullptr);
    rt.Step();
    model->Effector()->Dissolve();
    // Longer than the one-second dissolve, so the model is parked fully dissolved, the worst state
    // to take out of the pool again.
    RunFor(1.2);
    model->Recycle();
    auto* again = pool->Spawn<CharacterModelVXT>(templ);
    // Without this the test would prove nothing, as a freshly made copy shows its default look
    // anyway.
    ASSERT_EQ(again, model) << "the parked model is reused";
    for (DisolveEffectVXT* e : Effects(again))
        EXPECT_EQ(e->GetRenderer()->sharedMaterial(), e->defaultMaterial);
}

TEST_F(EffectsTest, EmptyListsAndMissingMaterialsAreHarmless) {
    GameObject* go = GameObject::Create("Bare");
    auto* effector = go->AddComponent<EffectorControllerVXT>();
    auto* flicker = go->AddComponent<ModelRendererVXT>();
    // The effector has no effects and the flicker has no renderers. The calls and the frames after
    // them have to get through the empty lists without a crash.
    effector->Dissolve();
    effector->SetInvisible(true);
    effector->Recover();
    flicker->DoFlicker(1.0f);
    RunFor(1.5);

    // An effect whose materials were never set leaves its renderer's material alone.
    GameObject* part = GameObject::Create("Part");
    auto* r = part->AddComponent<MeshRenderer>();
    auto own = std::make_shared<Material>("Own");
    r->SetSharedMaterial(own);
    auto* effect = part->AddComponent<DisolveEffectVXT>();
    effect->SetHologram();
    effect->Disolve(0.5f);
    RunFor(1.0);
    // Either the same material object or the renderer's own instance of it passes. An instance is
    // a different object, so comparing pointers alone would be too strict; a material of any other
    // name means the effect replaced it.
    EXPECT_EQ(r->sharedMaterial().get() == own.get() || r->sharedMaterial()->name() == "Own (Instance)",
              true);
}

// Sets up one flicker over two child renderers, each with a material of its own, so a test can
// tell whether both parts are driven alike. The fade runs between alpha 1 and 0.2 in 0.25 s, and
// the materials start out opaque.
class FlickerTest : public CharactersTest {
  protected:
    void SetUp() override {
        CharactersTest::SetUp();
        GameObject* go = GameObject::Create("Flicker");
        for (int i = 0; i < 2; ++i) {
            GameObject* child = GameObject::Create("Part");
            child->transform()->SetParent(go->transform());
            parts.push_back(child->AddComponent<MeshRenderer>());
            parts.back()->SetSharedMaterial(std::make_shared<Material>("Skin"));
        }
        flicker = go->AddComponent<ModelRendererVXT>();
        flicker->renderers = {parts[0], parts[1]};
        flicker->startAlpha = 1.0f;
        flicker->endAlpha = 0.2f;
        flicker->timeDo = 0.25f;
        flicker->SetOpaque();
    }
    float Alpha(int i) const { return parts[static_cast<size_t>(i)]->sharedMaterial()->color().a; }
    int Queue(int i) const { return parts[static_cast<size_t>(i)]->sharedMaterial()->renderQueue(); }
    std::vector<MeshRenderer*> parts;
    ModelRendererVXT* flicker = nullptr;
};

TEST_F(FlickerTest, FourFadesBackAndForthThenOpaqueAgain) {
    platform::LogCapture log;
    // The number of fades is the flicker time divided by the time of one fade: 1 / 0.25 = 4. An
    // even number brings the alpha back to where it started.
    flicker->DoFlicker(1.0f);
    EXPECT_TRUE(log.Contains("Do flicker in 1s"));
    EXPECT_EQ(Queue(0), 3000);
    EXPECT_TRUE(parts[0]->sharedMaterial()->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(parts[0]->sharedMaterial()->GetFloat("_RenderingMode"), 3.0f);
    // The turning points of the alpha over the flicker: start -> end -> start -> end -> start.
    std::vector<float> turns{Alpha(0)};
    float previous = Alpha(0);
    int direction = 0;
    // The queue reads 3000 while the parts are see-through and 2000 once they are opaque, so
    // leaving 3000 marks the end of the flicker. The limit of 96 steps keeps a flicker that never
    // ends from hanging the test.
    for (int i = 0; i < 96 && Queue(0) == 3000; ++i) {
        rt.Step();
        EXPECT_FLOAT_EQ(Alpha(1), Alpha(0));
        const float a = Alpha(0);
        // A frame with unchanged alpha keeps the last direction, so a short stop at a turning
        // point does not count as a turn of its own.
        const int d = a < previous ? -1 : a > previous ? 1 : direction;
        if (direction != 0 && d != direction) turns.push_back(previous);
        direction = d;
        previous = a;
    }
    // The end of the last fade is not a reversal, so it is added by hand: the start, three
    // reversals and the end make 5 values.
    turns.push_back(previous);
    ASSERT_EQ(turns.size(), 5u);
    const float expected[] = {1.0f, 0.2f, 1.0f, 0.2f, 1.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(turns[i], expected[i]) << i;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Queue(i), 2000);
        EXPECT_EQ(parts[static_cast<size_t>(i)]->sharedMaterial()->GetFloat("_Mode"), 0.0f);
        EXPECT_FALSE(
            parts[static_cast<size_t>(i)]->sharedMaterial()->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
        EXPECT_FLOAT_EQ(Alpha(i), 1.0f);
    }
}

TEST_F(FlickerTest, TooShortOrZeroLengthFadesSwitchStraightBack) {
    for (float fade : {0.25f, 0.0f, -1.0f}) {
        flicker->timeDo = fade;
        // At 0.25 s a fade, 0.1 s has no room for a whole one. A fade time of zero or below gives
        // no usable count at all, so it must not be divided by blindly; each case is opaque again
        // within one frame.
        flicker->DoFlicker(0.1f);
        rt.Step();
        EXPECT_EQ(Queue(0), 2000) << fade;
        EXPECT_FLOAT_EQ(Alpha(0), 1.0f) << fade;
    }
    // Leaving the object mid-flicker and coming back shows it opaque.
    flicker->timeDo = 0.25f;
    flicker->DoFlicker(1.0f);
    RunFor(0.1);
    // Nothing steps between switching off and on again, so the opaque look has to be restored by
    // the switch itself and not by a later frame.
    flicker->gameObject()->SetActive(false);
    flicker->gameObject()->SetActive(true);
    EXPECT_EQ(Queue(0), 2000);
}

TEST_F(CharactersTest, EffectGroupsAndParticlePlayersSwitchOnlyOnAChange) {
    GameObject* go = GameObject::Create("Exhaust");
    auto* particles = go->AddComponent<platform::ParticleSystem>();
    particles->playOnAwake = false;
    GameObject* trailObject = GameObject::Create("Trail");
    auto* trail = trailObject->AddComponent<platform::TrailRenderer>();
    trail->emitting = false;
    auto* group = go->AddComponent<EffectGroupVXT>();
    group->particles = {particles};
    group->trails = {trail};
    rt.Step();

    particles->Play();
    // The particles were started behind the group's back. The group compares the request with its
    // own last state, not with the particles, so they keep running.
    group->SetEmitting(false);  // the group is not emitting: nothing changes
    EXPECT_TRUE(particles->isEmitting());
    group->SetEmitting(true);
    EXPECT_TRUE(trail->emitting);
    group->SetEmitting(false);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(trail->emitting);

    auto* player = go->AddComponent<ParticlePlayerVXT>();
    player->particle = particles;
    // IsPlaying is the wish set from outside, and isPlaying shows what has been applied. The wish
    // takes effect in the next frame, hence the step before each check.
    player->IsPlaying = true;
    rt.Step();
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_TRUE(player->isPlaying);
    player->IsPlaying = false;
    rt.Step();
    EXPECT_FALSE(particles->isEmitting());
}

}  // namespace
}  // namespace characters::testing
