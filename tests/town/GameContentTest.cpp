// The game's own content set, as the data manager loads it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/animation/CharacterAnimatorVXT.h"
#include "characters/effects/DisolveEffectVXT.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/SpriteAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "play_flow/configs/GameConfigsVXT.h"
#include "play_flow/configs/ThemeConfigVXT.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

// Runs on the framework's fixture rather than the booted game: each test loads the records it
// needs straight from the content directory, with no scene or manager involved.
class GameContentTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The root has to be set before the first Load, since the paths in the tests, such as
        // "Datas/_List/Skins", are relative to it.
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
    // Compares pointers, so the skin in use must be the list's own record and not a copy with
    // equal values.
    EXPECT_EQ(skins->Using(), first);
    EXPECT_EQ(skins->OwnedSkins().size(), 1u) << "only the first skin is owned on a fresh store";
    std::set<std::string> ids;
    for (const auto& item : skins->Datas) {
        // Fatal and placed before the trace, which already reads the record's ID.
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->ID);
        // insert reports false in second when the ID is already in the set. Two skins with one ID
        // would share their stored state, so buying one would also unlock the other.
        EXPECT_TRUE(ids.insert(item->ID).second) << "IDs are the stored keys: they must be unique";
        // The list is typed for shop records in general, so an entry of another kind would load
        // without complaint; the cast proves that each one is a skin.
        EXPECT_NE(std::dynamic_pointer_cast<SkinDataVXT>(item), nullptr);
        // The link back to the list is weak, so it does not keep the list alive; the local pointer
        // does that while the test runs.
        EXPECT_EQ(item->Manager.lock(), skins);
    }
}

TEST_F(GameContentTest, WorldListHasAPlayableFirstWorld) {
    auto worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
    ASSERT_NE(worlds, nullptr);
    ASSERT_FALSE(worlds->Datas.empty());
    auto current = worlds->GetCurrentWorld();
    ASSERT_NE(current, nullptr);
    // With nothing stored yet, the current world has to be the first in the list, so reordering
    // the list changes where a new player starts.
    EXPECT_EQ(current, worlds->Datas.front());
    EXPECT_FALSE(current->CommingSoon);
    EXPECT_FALSE(current->Name.empty()) << "the scene to load";
}

// Every record the menus list shows a picture of its own, read from a sprite file.
TEST_F(GameContentTest, ListedRecordsHaveTheirPicturesAndConfigsTheirAssets) {
    auto skins = platform::Resources::Load<ListShopDataVXT>("Datas/_List/Skins");
    auto worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
    ASSERT_TRUE(skins && worlds);
    // Skins and worlds are gathered under their common base so that one set of pictures covers
    // both; a skin and a world sharing a picture fails as well.
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> listed(skins->Datas.begin(), skins->Datas.end());
    listed.insert(listed.end(), worlds->Datas.begin(), worlds->Datas.end());
    std::set<const platform::Sprite*> avatars;
    for (const auto& record : listed) {
        SCOPED_TRACE(record->ID);
        ASSERT_NE(record->Avatar, nullptr);
        EXPECT_NE(platform::Resources::SpriteAssetOf(*record->Avatar), nullptr);
        // The set holds addresses, so what it catches is one sprite object used by two records,
        // not two files that happen to look alike.
        EXPECT_TRUE(avatars.insert(record->Avatar.get()).second) << "each record has a picture of its own";
    }
    for (const auto& world : worlds->Datas) {
        // A world still marked as coming soon may go without a tag, as it cannot be entered.
        if (!world->CommingSoon) {
            EXPECT_NE(world->Tag, nullptr) << world->ID << ": an enterable world is tagged";
        }
    }

    auto configs = platform::Resources::Load<GameConfigsVXT>("Configs/GameConfigs");
    ASSERT_TRUE(configs);
    ASSERT_TRUE(configs->Audio);
    // The list holds the addresses of the config's pointers, so each clip is reached through two
    // steps: the first check is on the inner pointer, the second on the clip itself.
    for (const auto* clip :
         {&configs->Audio->Spring, &configs->Audio->Break, &configs->Audio->Collect,
          &configs->Audio->DoorOpen, &configs->Audio->Bonk, &configs->Audio->ButtonPress}) {
        ASSERT_NE(*clip, nullptr);
        EXPECT_GT((*clip)->length(), 0.0f);
    }
    // Pointer equality shows that loading the same clip for two fields gives one shared object.
    EXPECT_EQ(configs->Audio->Break, configs->Audio->Bonk) << "one clip file, one shared clip";

    auto theme = platform::Resources::Load<ThemeConfigVXT>("Configs/Theme");
    ASSERT_TRUE(theme);
    ASSERT_TRUE(theme->SkyboxMaterial && theme->GroundMaterial);
    // Again the same object and not just an equal one, so a change made to the theme's ground also
    // reaches whatever draws with that material.
    EXPECT_EQ(theme->GroundMaterial, platform::Resources::Load<platform::Material>("Materials/Ground"))
        << "the ground of the theme is the one the scenes draw";
}

// Two opaque faces on one plane, facing the same way, flicker where they overlap (the depth test cannot
// tell them apart): the house's floor, walls and barrier are boxes that must never line up like that where
// it shows (a face on the ground or inside another box is hidden).
TEST_F(GameContentTest, TheHousesBoxesShareNoVisibleFacePlane) {
    // The house is left where Instantiate puts it, and the test below for faces hidden by the
    // ground takes y = 0 as ground level.
    platform::GameObject* house = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/House"));
    ASSERT_NE(house, nullptr);
    struct Box {
        std::string name;
        float min[3], max[3];
        // Strictly inside on all three axes: a point lying exactly on a face does not count as
        // covered.
        bool Holds(const float p[3]) const {
            for (int k = 0; k < 3; ++k)
                if (p[k] <= min[k] || p[k] >= max[k]) return false;
            return true;
        }
    };
    std::vector<Box> boxes;
    const platform::Transform* root = house->transform();
    // Looks at direct children only, and of those only at cubes; a box nested deeper in the prefab
    // would not be compared.
    for (int i = 0; i < root->childCount(); ++i) {
        const platform::Transform* t = root->GetChild(i);
        const auto* r = t->gameObject()->GetComponent<platform::MeshRenderer>();
        if (!r || r->primitive != platform::PrimitiveType::Cube) continue;
        // The bounds below are the centre plus and minus half the scale, which is right only for a
        // box without rotation. A wall centred at x = 2 with scale 4 spans 0 to 4.
        ASSERT_EQ(t->eulerAngles(), platform::Vector3()) << t->gameObject()->name() << " is axis-aligned";
        const platform::Vector3 c = t->position(), h = t->lossyScale() * 0.5f;
        boxes.push_back(
            {t->gameObject()->name(), {c.x - h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y + h.y, c.z + h.z}});
    }
    // Guards against passing with nothing compared, for instance if the pieces were moved under
    // another parent.
    ASSERT_GE(boxes.size(), 5u);  // the floor, three walls, the barrier
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            for (int axis = 0; axis < 3; ++axis)
                for (const int side : {-1, 1}) {
                    // Only low faces are compared with low ones and high faces with high ones,
                    // since these point the same way. A wall standing on the floor brings a low
                    // face against a high one; those face each other and cannot flicker.
                    const float planeA = side < 0 ? boxes[a].min[axis] : boxes[a].max[axis];
                    const float planeB = side < 0 ? boxes[b].min[axis] : boxes[b].max[axis];
                    if (std::fabs(planeA - planeB) > 1e-4f) continue;
                    // Where the two faces overlap, just outside them: hidden under the ground or in a box?
                    float p[3];
                    bool overlap = true;
                    for (int k = 0; k < 3; ++k) {
                        if (k == axis) {
                            // Steps 0.001 outwards from the shared plane, ten times the tolerance
                            // used to match the planes, so the point clears both faces. Two tops
                            // at y = 3 are probed at 3.001.
                            p[k] = planeA + static_cast<float>(side) * 1e-3f;
                            continue;
                        }
                        // On the other two axes the shared stretch runs from the larger minimum to
                        // the smaller maximum: 0 to 4 and 3 to 6 share 3 to 4, probed at 3.5.
                        // Boxes that merely touch at an edge give a stretch of about zero and do
                        // not count as overlapping.
                        const float lo = std::max(boxes[a].min[k], boxes[b].min[k]);
                        const float hi = std::min(boxes[a].max[k], boxes[b].max[k]);
                        overlap = overlap && hi - lo > 1e-4f;
                        p[k] = (lo + hi) * 0.5f;
                    }
                    // Undersides resting on the ground at y = 0 are probed at -0.001 and skipped
                    // here, so the floor and walls may all stand on the same level.
                    if (!overlap || p[1] < 0.0f) continue;
                    bool hidden = false;
                    // A third box that encloses the probe covers the spot. The middle of the
                    // overlap stands for the whole of it, so a box covering just the middle is
                    // enough to pass.
                    for (size_t o = 0; o < boxes.size(); ++o)
                        hidden = hidden || (o != a && o != b && boxes[o].Holds(p));
                    EXPECT_TRUE(hidden)
                        << boxes[a].name << " and " << boxes[b].name << " share a face plane at "
                        << "axis " << axis << " = " << planeA;
                }
}

// A worker shows its record's look through a character view: every look is a character model whose parts all
// move with the walk and idle motions and all take part in the dissolve and hologram effects.
TEST_F(GameContentTest, EveryTownWorkerLookIsACharacterModelThatMovesAsOne) {
    auto worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
    ASSERT_TRUE(worlds);
    const auto all = WorldWorkersExtension::AllWorkers(worlds->GetData("world_town").get());
    ASSERT_TRUE(all);
    // A bare view built by hand is enough to show a look, so no worker has to be spawned. The same
    // view is reused for every look, which also exercises changing from one model to the next.
    platform::GameObject* view = platform::GameObject::Create("Graphic");
    auto* graphic = view->AddComponent<CharacterGraphicVXT>();
    graphic->main = view->transform();
    std::set<const SkinDataVXT*> looks;
    for (const auto& worker : all->Datas) {
        ASSERT_NE(worker->Skin, nullptr) << worker->ID;
        // Workers may share a skin; each skin is checked once, and the trace names the first
        // worker that uses it.
        if (!looks.insert(worker->Skin.get()).second) continue;
        SCOPED_TRACE(worker->ID + " in " + worker->Skin->ID);
        graphic->ChangeModel(worker->Skin);
        // Fetched again after each ChangeModel, because the previous model's pointer need not be
        // valid any longer.
        const CharacterModelVXT* model = graphic->Model();
        ASSERT_NE(model, nullptr);
        const platform::Animator* animator = model->Animator() ? model->Animator()->GetAnimator() : nullptr;
        ASSERT_TRUE(animator && animator->poseTarget.Get());
        const auto parts = model->gameObject()->GetComponentsInChildren<platform::MeshRenderer>(true);
        EXPECT_GE(parts.size(), 5u);
        for (const platform::MeshRenderer* part : parts) {
            SCOPED_TRACE(part->gameObject()->name());
            // The emptiness test comes first, so front() is never called on an empty list; a list
            // whose first material is null fails too.
            EXPECT_FALSE(part->sharedMaterials().empty() || !part->sharedMaterials().front());
            // The animator moves the pose target, so a part hanging elsewhere in the model would
            // stay still while the body walks.
            EXPECT_TRUE(part->transform()->IsChildOf(animator->poseTarget.Get()));
            // Each part needs its own effect component; one without it would stay solid while the
            // others dissolve.
            EXPECT_NE(part->gameObject()->GetComponent<DisolveEffectVXT>(), nullptr);
        }
    }
    // Counts distinct skins, not workers, so giving many workers the same skin can bring this
    // below 40 even when the worker list is long.
    EXPECT_GE(looks.size(), 40u) << "the levels of the ladder look apart";
}

}  // namespace
