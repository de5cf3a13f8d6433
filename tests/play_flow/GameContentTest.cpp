// The game's own content set, as the data manager loads it.

#include <set>
#include <string>

#include "platform/content/Resources.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

// Runs against the shipped content root, the one the fixtures with test content restore in their
// TearDown, so nothing has to be put back here.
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
    // Nothing has been chosen on a fresh store, so the list has to answer with its first item.
    EXPECT_EQ(skins->Using(), first);
    EXPECT_EQ(skins->OwnedSkins().size(), 1u) << "only the first skin is owned on a fresh store";
    std::set<std::string> ids;
    for (const auto& item : skins->Datas) {
        // Fatal, because the next line already reads the item's ID.
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->ID);
        // The insert reports false for an ID already in the set, which catches a duplicate
        // anywhere in the list.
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
    // With no world saved yet, the current world must be the first one, which is why that one may
    // not be marked as coming soon.
    EXPECT_EQ(current, worlds->Datas.front());
    EXPECT_FALSE(current->CommingSoon);
    EXPECT_FALSE(current->Name.empty()) << "the scene to load";
}

}  // namespace
