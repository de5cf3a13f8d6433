/*
 * Follows a character's body through skin changes, vehicles, turning, hats and outfits, and checks
 * what is spawned, parked in the pool or destroyed along the way. The fixture makes a graphic,
 * loads two skins and a jetpack, and writes the graphic's events into a journal, so a test can
 * compare both which events came and in what order. A skin change parks the old model and takes
 * another from the pool, and whatever hung on the old body, such as a vehicle or a carried object,
 * has to be dealt with in the same call. Pool reuse is shown by comparing pointers: the same
 * object coming back means it was parked first.
 */
#include "characters/graphic/CharacterGraphicVXT.h"

#include <memory>
#include <string>
#include <vector>

#include "characters/graphic/BodySlotVXT.h"
#include "characters/graphic/HatManagerVXT.h"
#include "characters/graphic/OutfitSlotVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "tests/characters/CharactersFixture.h"

namespace characters::testing {
namespace {

namespace P = CharacterAnimatorParams;
using platform::GameObject;
using platform::Quaternion;
using platform::Resources;
using platform::Transform;
using platform::Vector3;
using ZOVExtension::PoolObjects;

// Fixture with a graphic that has no model yet; each test puts on its own skin. Several graphics
// can share the journal, since MakeGraphic hooks up each one it makes.
class CharacterGraphicTest : public CharactersTest {
  protected:
    void SetUp() override {
        CharactersTest::SetUp();
        graphic = MakeGraphic();
        rookie = Resources::Load<SkinDataVXT>("Datas/Skins#Rookie");
        worker = Resources::Load<SkinDataVXT>("Datas/Skins#Worker");
        jetpack = Resources::Load<VehicleDataVXT>("Datas/Vehicles#Jetpack");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // three assets without checking them again.
        ASSERT_TRUE(rookie && worker && jetpack);
        // The equip and fly events are static and shared by all graphics, while the model events
        // belong to one graphic. The handlers capture this, so their tokens are kept in the
        // fixture next to the journal they write to.
        tokens.push_back(CharacterGraphicVXT::OnEquipVehicle.Subscribe(
            [this](const std::shared_ptr<VehicleDataVXT>& v) { journal.push_back("equip " + v->ID); }));
        tokens.push_back(CharacterGraphicVXT::OnToggleFly.Subscribe(
            [this](bool fly) { journal.push_back(fly ? "fly" : "no fly"); }));
    }
    // A jetpack that is shown only when asked.
    std::shared_ptr<VehicleDataVXT> Pack() const {
        auto pack = std::make_shared<VehicleDataVXT>();
        pack->ID = "vehicle_pack";
        pack->Type = VehicleType::Jetpack;
        pack->Slot = VehicleSlot::Jetpack;
        pack->Model = jetpack->Model;
        pack->IsFly = true;
        return pack;
    }
    CharacterGraphicVXT* MakeGraphic() {
        GameObject* go = GameObject::Create("Graphic");
        auto* g = go->AddComponent<CharacterGraphicVXT>();
        g->main = go->transform();
        tokens.push_back(g->OnDestroyOldModel.Subscribe([this] { journal.push_back("old model gone"); }));
        tokens.push_back(
            g->OnChangeModel.Subscribe([this](CharacterModelVXT*) { journal.push_back("new model"); }));
        return g;
    }
    // Reads the number straight from the animator, so a test sees what drives the animation and
    // not just what the model remembers.
    static int VehicleParam(CharacterModelVXT* m) {
        return m->Animator()->GetAnimator()->GetInteger(P::VehicleType);
    }

    CharacterGraphicVXT* graphic = nullptr;
    std::shared_ptr<SkinDataVXT> rookie, worker;
    std::shared_ptr<VehicleDataVXT> jetpack;
    std::vector<platform::EventToken> tokens;
};

TEST_F(CharacterGraphicTest, SkinChangeSpawnsTheNewModelFromThePoolAndParksTheOld) {
    // The speed is set while there is no model to take it. The graphic has to remember it and hand
    // it to the model that comes later.
    graphic->SetMoveSpeed(1.0f);
    graphic->ChangeModel(rookie);
    CharacterModelVXT* first = graphic->Model();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"new model"})) << "no old model to report";
    EXPECT_EQ(first->transform()->parent(), graphic->transform());
    EXPECT_EQ(first->transform()->localScale(), Vector3::One());
    EXPECT_EQ(first->Animator()->targetMoveVect, 1.0f) << "a running character keeps running";
    EXPECT_EQ(first->Animator()->CurrentState(), AnimationState::Locomotion);

    journal.clear();
    // Leaves a mark on the model before it is parked. When the same object comes back further
    // down, it must stand in Locomotion and no longer in Dead.
    first->Animator()->SetState(AnimationState::Dead);
    graphic->ChangeModel(worker);
    CharacterModelVXT* second = graphic->Model();
    EXPECT_NE(second, first);
    EXPECT_EQ(journal, (std::vector<std::string>{"old model gone", "new model"}));
    EXPECT_TRUE(first->IsInPool);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // A parked object hangs below the pool, so it no longer moves with the character it came from.
    EXPECT_EQ(first->transform()->parent(), PoolObjects::Ins()->transform());
    EXPECT_EQ(second->Animator()->CurrentState(), AnimationState::Locomotion);

    graphic->ChangeModel(rookie);
    EXPECT_EQ(graphic->Model(), first) << "the parked model comes back";
    EXPECT_EQ(first->Animator()->CurrentState(), AnimationState::Locomotion)
        << "its old state is not carried over";
}

TEST_F(CharacterGraphicTest, SkinWithoutAUsableModelTemplateKeepsTheCurrentModel) {
    graphic->ChangeModel(rookie);
    CharacterModelVXT* model = graphic->Model();
    journal.clear();
    platform::LogCapture log;

    auto bare = std::make_shared<SkinDataVXT>();
    auto notAModel = std::make_shared<SkinDataVXT>();
    notAModel->ID = "skin_crate";
    notAModel->ModelTemplate = Resources::LoadTemplate("Prefabs/Vehicles/Jetpack");
    // Three ways to fail: no skin at all, a skin without a template, and a template that can be
    // spawned but is not a character model. The old model may be parked only once a usable new one
    // is in hand, or the character would be left without a body.
    for (const auto& skin : {std::shared_ptr<SkinDataVXT>(), bare, notAModel}) {
        graphic->ChangeModel(skin);
        EXPECT_EQ(graphic->Model(), model);
        EXPECT_FALSE(model->IsInPool);
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("skin_crate"));
    // The copy taken for the wrong template went back to its pool rather than into the scene.
    auto* parked = PoolObjects::Ins()->Dequeue("Vehicle Jetpack").Get();
    ASSERT_NE(parked, nullptr);
    EXPECT_TRUE(parked->IsInPool);
}

TEST_F(CharacterGraphicTest, VehicleMountsOnItsSlotAndGoesBackToThePool) {
    graphic->ChangeModel(rookie);
    CharacterModelVXT* model = graphic->Model();
    journal.clear();
    graphic->SetVehicle(jetpack);
    // Setting a vehicle first clears away the one before, which reports "no fly" even when there
    // was none, and then reports "fly" because the jetpack can fly. A listener therefore ends on
    // the right state when it goes by the last event.
    EXPECT_EQ(journal, (std::vector<std::string>{"equip vehicle_jetpack", "no fly", "fly"}));
    EXPECT_TRUE(graphic->HasVehicle());
    ASSERT_EQ(model->VehicleModels().size(), 1u);
    VehicleModelVXT* vehicle = model->VehicleModels()[0].Get();
    EXPECT_EQ(vehicle->transform()->parent(), model->jetpackSlots[0].Get());
    EXPECT_EQ(VehicleParam(model), static_cast<int>(VehicleType::Jetpack));

    journal.clear();
    graphic->RemoveVehicle();
    EXPECT_EQ(journal, (std::vector<std::string>{"no fly"}));
    EXPECT_FALSE(graphic->HasVehicle());
    EXPECT_TRUE(model->VehicleModels().empty());
    EXPECT_TRUE(vehicle->IsInPool);
    // Without this reset the animator would go on playing the vehicle's poses on foot.
    EXPECT_EQ(VehicleParam(model), static_cast<int>(VehicleType::Foot));
}

TEST_F(CharacterGraphicTest, TheVehicleMovesToTheNewBodyOnASkinChange) {
    graphic->ChangeModel(rookie);
    CharacterModelVXT* old = graphic->Model();
    // Only the graphic is told about the vehicle. It has to remember it, since the model wearing
    // it is about to be replaced.
    graphic->SetVehicle(jetpack);
    VehicleModelVXT* oldVehicle = old->VehicleModels()[0].Get();
    graphic->ChangeModel(worker);
    CharacterModelVXT* model = graphic->Model();
    EXPECT_TRUE(old->VehicleModels().empty()) << "recycling a model removes its vehicle";
    ASSERT_EQ(model->VehicleModels().size(), 1u);
    // The old body gives up its vehicle before the new one asks for one, so the pool can hand out
    // the same object. In the other order a second copy would be made.
    EXPECT_EQ(model->VehicleModels()[0].Get(), oldVehicle) << "parked first, then taken for the new body";
    EXPECT_EQ(model->VehicleModels()[0]->transform()->parent(), model->jetpackSlots[0].Get());
    EXPECT_EQ(VehicleParam(model), static_cast<int>(VehicleType::Jetpack));
}

TEST_F(CharacterGraphicTest, AVehicleOnFootSlotsTakesEveryPoint) {
    graphic->ChangeModel(rookie);
    CharacterModelVXT* model = graphic->Model();
    GameObject* third = GameObject::Create("Foot Slot C");
    third->transform()->SetParent(model->transform());
    // Adds one more foot point to those of the prefab. One copy is mounted per point, so the count
    // of 3 below includes this one.
    model->footSlots.emplace_back(third->transform());
    auto boots = std::make_shared<VehicleDataVXT>();
    boots->ID = "vehicle_boots";
    boots->Slot = VehicleSlot::Foot;
    boots->Model = jetpack->Model;
    graphic->SetVehicle(boots);
    ASSERT_EQ(model->VehicleModels().size(), 3u);
    // The pointers are copied out first because RemoveVehicle empties the model's list.
    std::vector<VehicleModelVXT*> spawned;
    for (const auto& h : model->VehicleModels()) spawned.push_back(h.Get());
    graphic->RemoveVehicle();
    for (VehicleModelVXT* v : spawned) EXPECT_TRUE(v->IsInPool);
}

TEST_F(CharacterGraphicTest, ShowingTheVehicleScalesItInOnceAndAlwaysOnStaysShown) {
    graphic->ChangeModel(rookie);
    CharacterModelVXT* model = graphic->Model();
    Transform* slot = model->jetpackSlots[0].Get();
    auto pack = Pack();
    graphic->SetVehicle(pack);
    model->ActiveVehicle(true);
    // The scale drops to zero within the call, so the vehicle does not flash up at full size for a
    // frame.
    EXPECT_EQ(slot->localScale(), Vector3::Zero());
    RunFor(0.1);
    const float partway = slot->localScale().x;
    EXPECT_GT(partway, 0.0f);
    // Callers may ask for the vehicle again while it is already showing. Starting over would make
    // it shrink to nothing and grow once more.
    model->ActiveVehicle(true);  // already shown: no second scale-in from zero
    EXPECT_EQ(slot->localScale().x, partway);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(slot->localScale().x, 1.0f);
    model->ActiveVehicle(false);
    EXPECT_FALSE(slot->gameObject()->activeSelf());

    // This vehicle stays shown whatever it is told, so ActiveVehicle(false) must leave both the
    // slot and the model's flag on.
    graphic->SetVehicle(jetpack);  // always on
    model->ActiveVehicle(true);
    model->ActiveVehicle(false);
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_TRUE(model->VehicleActive());
}

TEST_F(CharacterGraphicTest, OneModelsVehicleScaleInNeverCutsAnothers) {
    CharacterGraphicVXT* other = MakeGraphic();
    graphic->ChangeModel(rookie);
    other->ChangeModel(rookie);
    auto pack = Pack();
    graphic->SetVehicle(pack);
    other->SetVehicle(pack);
    // A running scale-in is found again by its ID. If two models shared one, starting the second
    // would stop the first and leave its vehicle at a partial size.
    EXPECT_NE(graphic->Model()->VehicleTweenID(), other->Model()->VehicleTweenID());
    graphic->Model()->ActiveVehicle(true);
    // The second scale-in has to start while the first is still under way, or the two could not
    // disturb each other.
    RunFor(0.1);
    other->Model()->ActiveVehicle(true);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(graphic->Model()->jetpackSlots[0]->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(other->Model()->jetpackSlots[0]->localScale().x, 1.0f);
}

TEST_F(CharacterGraphicTest, FacingSmoothsTowardTheTargetRotation) {
    graphic->ChangeModel(rookie);
    graphic->rotationSpeed = 10.0f;
    graphic->SetRotation(Quaternion::Identity());
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    graphic->SetTargetRotation(target);
    float previous = Quaternion::Angle(graphic->CurrentRotation(), target);
    rt.Step();
    graphic->UpdateRotation();
    float angle = Quaternion::Angle(graphic->CurrentRotation(), target);
    // A share of rotationSpeed x frame time of the way each frame.
    EXPECT_NEAR(angle, previous * (1.0f - 10.0f / 64.0f), 2.0f);
    for (int i = 0; i < 64; ++i) {
        previous = angle;
        rt.Step();
        graphic->UpdateRotation();
        angle = Quaternion::Angle(graphic->CurrentRotation(), target);
        // The angle may only shrink, since growing would mean overshooting the target. The small
        // slack covers float rounding in the angle.
        EXPECT_LE(angle, previous + 1e-3f);
    }
    // Each frame leaves 54/64 of the angle, so after 65 frames only about a thousandth of a degree
    // remains.
    EXPECT_LT(angle, 0.5f);

    graphic->RotateTo(Quaternion::Euler(0, 200, 0));
    RunFor(0.6);
    EXPECT_LT(Quaternion::Angle(graphic->CurrentRotation(), Quaternion::Euler(0, 200, 0)), 0.1f);
    // RotateTo has to move the target along as well. With the old target of 90 degrees still set,
    // the next UpdateRotation would turn the body back.
    EXPECT_LT(Quaternion::Angle(graphic->TargetRotation(), Quaternion::Euler(0, 200, 0)), 0.1f);
}

TEST_F(CharacterGraphicTest, CarriedThingsLeaveTheOldModelBeforeItIsParked) {
    graphic->ChangeModel(rookie);
    CharacterModelVXT* old = graphic->Model();
    GameObject* carried = GameObject::Create("Carried Worker");
    auto* item = carried->AddComponent<ZOVExtension::RecyclableObject>();
    // The object is made a child of the model that is about to be parked. Left there, it would be
    // switched off together with the model and vanish from play.
    carried->transform()->SetParent(old->StealSlot.Get(), false);
    graphic->ChangeModel(worker);
    // It is handed to the graphic, which outlives every skin change, and it stays active and out
    // of the pool.
    EXPECT_EQ(carried->transform()->parent(), graphic->transform());
    EXPECT_TRUE(carried->activeInHierarchy());
    EXPECT_FALSE(item->IsInPool);
}

// Puts the three kinds of dressing on one bare model. Hats go back to their pool when changed,
// while outfits are destroyed, and the pointer checks below tell the two apart.
TEST_F(CharactersTest, BodySlotsHatsAndOutfits) {
    GameObject* model = GameObject::Create("Model");
    GameObject* part = GameObject::Create("Part");
    part->transform()->SetParent(model->transform());
    part->AddComponent<platform::MeshRenderer>();
    auto* effect = part->AddComponent<DisolveEffectVXT>();
    GameObject* outfit = GameObject::Create("Scarf");
    outfit->transform()->SetParent(model->transform());
    auto* body = model->AddComponent<BodySlotVXT>();
    body->effects = {effect};
    body->outfits = {outfit};

    auto look = std::make_shared<BodyDataVXT>();
    look->DefaultMaterial = std::make_shared<platform::Material>("Plain");
    look->DissolveMaterial = std::make_shared<platform::Material>("Melt");
    look->OffOutfit = true;
    body->SetBody(look);
    EXPECT_FALSE(outfit->activeSelf());
    EXPECT_EQ(effect->defaultMaterial, look->DefaultMaterial);
    EXPECT_EQ(effect->disolveMaterial, look->DissolveMaterial);
    // SetBody does more than store the materials: the new default is on the renderer at once.
    EXPECT_EQ(effect->GetRenderer()->sharedMaterial(), look->DefaultMaterial);
    look->OffOutfit = false;
    // The same look object is passed again with its flag turned round. It has to be applied anew
    // and not skipped as already worn.
    body->SetBody(look);
    EXPECT_TRUE(outfit->activeSelf());

    auto* hats = model->AddComponent<HatManagerVXT>();
    GameObject* top = GameObject::Create("Hat Point");
    top->transform()->SetParent(model->transform());
    hats->slots = {top->transform()};
    auto cap = std::make_shared<HatDataVXT>();
    cap->ModelTemplate = Resources::LoadTemplate("Prefabs/Vehicles/Jetpack");
    hats->ChangeHat(cap);
    ZOVExtension::RecyclableObject* first = hats->CurrentHat();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), top->transform());
    hats->ChangeHat(cap);
    EXPECT_EQ(hats->CurrentHat(), first) << "parked, then taken again from the same pool";
    // Just one child: the earlier hat left the point before the next was mounted.
    EXPECT_EQ(top->transform()->childCount(), 1);
    platform::LogCapture log;
    auto glasses = std::make_shared<HatDataVXT>();
    glasses->ModelTemplate = cap->ModelTemplate;
    glasses->Slot = HatSlot::Glass;  // this model has no glasses point
    // The slot is looked up before the current hat is taken off, so a refused change costs the
    // model nothing.
    hats->ChangeHat(glasses);
    EXPECT_TRUE(log.Contains("no hat slot"));
    EXPECT_NE(hats->CurrentHat(), nullptr) << "the hat it had stays";

    auto* slot = model->AddComponent<OutfitSlotVXT>();
    slot->slot = top->transform();
    auto coat = std::make_shared<OutfitDataVXT>();
    coat->ModelTemplate = Resources::LoadTemplate("Prefabs/Vehicles/Jetpack");
    slot->ChangeOutfit(coat);
    GameObject* worn = slot->Outfit();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->transform()->parent(), top->transform());
    slot->ChangeOutfit(coat);
    // The old outfit is only marked for destruction. No frame has run since, so its pointer can
    // still be read here.
    EXPECT_TRUE(worn->IsDestroying());
    EXPECT_NE(slot->Outfit(), worn);
}

}  // namespace
}  // namespace characters::testing
