// The game's own content set, as the data manager loads it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/Resources.h"
#include "platform/content/SpriteAsset.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"
#include "play_flow/configs/GameConfigsVXT.h"
#include "play_flow/configs/ThemeConfigVXT.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

class GameContentTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }
};

TEST_F(GameContentTest, SkinListStartsWithAnOwnedSkinInUse) {
    auto skins = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Skins");
    ASSERT_NE(skins, nullptr);
    ASSERT_FALSE(skins->Datas.empty());
    const auto& first = skins->Datas.front();
    EXPECT_TRUE(first->IsUnlocked());
    EXPECT_TRUE(first->IsOwned());
    EXPECT_EQ(skins->Using(), first);
    EXPECT_EQ(skins->OwnedSkins().size(), 1u) << "only the first skin is owned on a fresh store";
    std::set<std::string> ids;
    for (const auto& item : skins->Datas) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->ID);
        EXPECT_TRUE(ids.insert(item->ID).second) << "IDs are the stored keys: they must be unique";
        EXPECT_NE(std::dynamic_pointer_cast<SkinDataVXT>(item), nullptr);
        EXPECT_EQ(item->Manager.lock(), skins);
    }
}

TEST_F(GameContentTest, WorldListHasAPlayableFirstWorld) {
    auto worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
    ASSERT_NE(worlds, nullptr);
    ASSERT_FALSE(worlds->Datas.empty());
    auto current = worlds->GetCurrentWorld();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, worlds->Datas.front());
    EXPECT_FALSE(current->CommingSoon);
    EXPECT_FALSE(current->Name.empty()) << "the scene to load";
}

// Every record the menus list shows a picture of its own, read from a sprite file.
TEST_F(GameContentTest, ListedRecordsHaveTheirPicturesAndConfigsTheirAssets) {
    auto skins = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Skins");
    auto worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
    ASSERT_TRUE(skins && worlds);
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> listed(skins->Datas.begin(), skins->Datas.end());
    listed.insert(listed.end(), worlds->Datas.begin(), worlds->Datas.end());
    std::set<const platform::Sprite*> avatars;
    for (const auto& record : listed) {
        SCOPED_TRACE(record->ID);
        ASSERT_NE(record->Avatar, nullptr);
        EXPECT_NE(platform::Resources::SpriteAssetOf(*record->Avatar), nullptr);
        EXPECT_TRUE(avatars.insert(record->Avatar.get()).second) << "each record has a picture of its own";
    }
    for (const auto& world : worlds->Datas) {
        if (!world->CommingSoon) {
            EXPECT_NE(world->Tag, nullptr) << world->ID << ": an enterable world is tagged";
        }
    }

    auto configs = platform::Resources::Load<GameConfigsVXT>("Configs/GameConfigs");
    ASSERT_TRUE(configs);
    ASSERT_TRUE(configs->Audio);
    for (const auto* clip :
         {&configs->Audio->Spring, &configs->Audio->Break, &configs->Audio->Collect,
          &configs->Audio->DoorOpen, &configs->Audio->Bonk, &configs->Audio->ButtonPress}) {
        ASSERT_NE(*clip, nullptr);
        EXPECT_GT((*clip)->length(), 0.0f);
    }
    EXPECT_EQ(configs->Audio->Break, configs->Audio->Bonk) << "one clip file, one shared clip";

    auto theme = platform::Resources::Load<ThemeConfigVXT>("Configs/Theme");
    ASSERT_TRUE(theme);
    ASSERT_TRUE(theme->SkyboxMaterial && theme->GroundMaterial);
    EXPECT_EQ(theme->GroundMaterial, platform::Resources::Load<platform::Material>("Materials/Ground"))
        << "the ground of the theme is the one the scenes draw";
}

}  // namespace
