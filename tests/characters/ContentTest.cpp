// The shipped character content: every skin's model, the jetpack and the controller tuning.

#include <memory>
#include <string>

#include "characters/controller/SCharacterControllerConfigVXT.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"
#include "tests/characters/CharactersFixture.h"

namespace characters::testing {
namespace {

using platform::Resources;

// Loads the skin list and spawns each entry's model from the pool, as the game would need it.
// ASSERT guards the pointers that later lines dereference, EXPECT is used elsewhere so one run
// reports several gaps, and the streamed skin ID tells which entry failed. The log capture opens
// before the load, so complaints from loading count as well as those from spawning.
TEST_F(CharactersTest, EveryShippedSkinHasACompleteGrayboxModel) {
    platform::LogCapture log;
    const auto list = Resources::Load<ListShopDataVXT>("Datas/_List/Skins");
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->Datas.empty());
    for (const auto& data : list->Datas) {
        const auto skin = std::dynamic_pointer_cast<SkinDataVXT>(data);
        ASSERT_NE(skin, nullptr);
        ASSERT_NE(skin->ModelTemplate, nullptr) << skin->ID;
        auto* model = ZOVExtension::PoolObjects::Ins()->Spawn<CharacterModelVXT>(skin->ModelTemplate);
        ASSERT_NE(model, nullptr) << skin->ID;
        // The animator is looked at after one frame, so "Locomotion" must be the state a new model
        // is in by then.
        rt.Step();
        ASSERT_NE(model->Animator(), nullptr) << skin->ID;
        ASSERT_NE(model->Animator()->GetAnimator(), nullptr) << skin->ID;
        EXPECT_EQ(model->Animator()->GetAnimator()->CurrentStateName(), "Locomotion") << skin->ID;
        ASSERT_NE(model->Effector(), nullptr) << skin->ID;
        EXPECT_FALSE(model->Effector()->effects.empty()) << skin->ID;
        EXPECT_EQ(model->jetpackSlots.size(), 1u) << skin->ID;
        EXPECT_EQ(model->footSlots.size(), 2u) << skin->ID;
        EXPECT_TRUE(model->StealSlot && model->HandSlot) << skin->ID;
        EXPECT_NE(model->VoiceSound, nullptr) << skin->ID;
    }
    // A line above Info fails the test with its own text, so content that loads but complains does
    // not pass.
    for (const auto& line : log.Lines())
        if (line.level > platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

TEST_F(CharactersTest, ShippedControllerTuningAndJetpack) {
    const auto c = Resources::Load<SCharacter::SCharacterControllerConfigVXT>("Configs/CharacterController");
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->Gravity, 0.0f);
    // The signs differ by field: Gravity is a positive amount, while the fall velocity limit and
    // the ground cast's y direction are negative because they point down.
    EXPECT_LT(c->MinFallVelocity, 0.0f);
    EXPECT_GT(c->EnvReduceSpeed, 0.0f);
    EXPECT_GT(c->GroundCast.Distance, 0.0f);
    EXPECT_NE(c->GroundCast.Layer, 0);
    // Layers are bit masks, and at least one ladder bit must be missing from the ground mask.
    // Ladder 0b110 with ground 0b010 leaves 0b100 and passes; ladder 0b010 with ground 0b011
    // leaves 0 and fails.
    EXPECT_NE(c->LadderCast.Layer & ~c->GroundCast.Layer, 0) << "ladders on a layer of their own";
    EXPECT_LT(c->GroundCast.Direction.y, 0.0f);
    EXPECT_GT(c->ClimbConfig.TimeDo, 0.0f);

    const auto jetpack = Resources::Load<VehicleDataVXT>("Datas/Vehicles#Jetpack");
    ASSERT_NE(jetpack, nullptr);
    EXPECT_EQ(jetpack->Type, VehicleType::Jetpack);
    EXPECT_EQ(jetpack->Slot, VehicleSlot::Jetpack);
    EXPECT_TRUE(jetpack->IsFly);
    EXPECT_NE(jetpack->Model, nullptr);
}

}  // namespace
}  // namespace characters::testing
