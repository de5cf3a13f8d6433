// Records and screens that name sprites and materials in content.

#include <memory>

#include "platform/content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "play_flow/datas/BodyDataVXT.h"
#include "play_flow/time_event/TimeEventGUI.h"
#include "play_flow/time_event/TimeEventManager.h"
#include "play_flow/time_event/WorldEventSetup.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/play_flow/PlayFlowContent.h"

namespace {

using platform::Resources;

class RecordAssetsTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    // Passes 0.25 as the time step, so four steps make one second and a whole day passes in a
    // manageable number of steps.
    RecordAssetsTest() : FrameworkTest(0.25) {}
    void SetUp() override {
        FrameworkTest::SetUp();
        Resources::SetContentRoot(PlayFlowTestContent());
    }
    void TearDown() override {
        Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }
};

TEST_F(RecordAssetsTest, BodyLookNamesItsTwoMaterials) {
    auto body = Resources::Load<BodyDataVXT>("Datas/Shop#Tan");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Type, BodyType::Head);
    EXPECT_TRUE(body->OffOutfit);
    ASSERT_NE(body->DefaultMaterial, nullptr);
    ASSERT_NE(body->DissolveMaterial, nullptr);
    // Compares addresses: the record must refer to the same shared material that loading by path
    // returns, not to a copy of it.
    EXPECT_EQ(body->DefaultMaterial, Resources::Load<platform::Material>("Materials/Skin"));
    EXPECT_TRUE(body->DissolveMaterial->IsKeywordEnabled("_DISSOLVE"));
    EXPECT_NE(body->DefaultMaterial, body->DissolveMaterial);
}

TEST_F(RecordAssetsTest, TimeEventScreenFromContentShowsThePhaseSprites) {
    platform::GameObject* events = platform::GameObject::Create("TimeEvents");
    auto* manager = events->AddComponent<TimeEventManager>();
    platform::GameObject::Create("World")->AddComponent<WorldEventSetup>();
    platform::GameObject* hud = platform::Instantiate(Resources::LoadTemplate("Prefabs/TimeEventHud"));
    ASSERT_NE(hud, nullptr);
    auto* gui = hud->GetComponent<TimeEventGUI>();
    ASSERT_NE(gui, nullptr);
    // One sprite for each phase, day and night. The sizes are fatal checks because the rest of the
    // test relies on both phases having a sprite.
    ASSERT_EQ(gui->listBgs.size(), 2u);
    ASSERT_EQ(gui->listIcons.size(), 2u);
    platform::Image* bg = gui->bgTime.Get();
    platform::Image* icon = gui->iconTime.Get();
    ASSERT_TRUE(bg && icon);

    // The images are read only after a step, once the components have had a frame to start and the
    // screen to show the first phase.
    rt.Step();
    ASSERT_TRUE(manager->isDay);
    EXPECT_EQ(bg->sprite(), Resources::LoadSprite("Sprites/Day"));
    EXPECT_EQ(icon->sprite(), Resources::LoadSprite("Sprites/Sun"));
    // 360 * 4 steps of 0.25 come to 360 seconds, and the extra step carries the clock over the
    // boundary into night.
    rt.Run(360 * 4 + 1);  // past the first day
    ASSERT_FALSE(manager->isDay);
    EXPECT_EQ(bg->sprite(), Resources::LoadSprite("Sprites/Night"));
    EXPECT_EQ(icon->sprite(), Resources::LoadSprite("Sprites/Moon"));
}

}  // namespace
