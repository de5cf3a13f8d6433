// Items: placements lying free, in the hand and reset, the attachments used on the boss, and the tween
// driver's pulse, moves and jumps.

#include <string>
#include <vector>

#include "characters/items/ItemVXT.h"
#include "characters/items/MovingCTransformVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "tests/characters/CharactersFixture.h"
#include "tests/support/Matchers.h"

namespace characters::testing {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Notes each attack with its name and the boss it was given.
class NotingAttachment : public ItemAttachmentVXT {
  public:
    // Borrowed from the test, so the vector must outlive the attachment. Attack writes through the
    // pointer without a check, so every attachment needs its journal set before the item is used.
    std::vector<std::string>* journal = nullptr;
    BossVXT* lastBoss = nullptr;
    void Attack(BossVXT* boss) override {
        lastBoss = boss;
        journal->push_back(gameObject()->name());
    }
};

class ItemsTest : public CharactersTest {
  protected:
    ItemVXT* SpawnKey() {
        auto key = platform::Resources::Load<ItemDataVXT>("Datas/Items#Key");
        EXPECT_TRUE(key && key->ItemTemplate);
        return ZOVExtension::PoolObjects::Ins()->Spawn<ItemVXT>(key->ItemTemplate);
    }
    // Reads only the x scale of the graphic child, not of the mover's own object. The mover's
    // transform is what moves and jumps, so the pulse can be measured apart from the movement.
    float GraphicScale(const MovingCTransformVXT* m) const { return m->Graphic()->localScale().x; }
};

TEST_F(ItemsTest, ShippedItemsSitFreeInTheHandAndResetWhereTheyAreTold) {
    ItemVXT* item = SpawnKey();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Data->ID, "item_key");
    ASSERT_NE(item->Mover.Get(), nullptr);
    ASSERT_NE(item->animator.Get(), nullptr);
    ASSERT_NE(item->effect.Get(), nullptr);
    Transform* anchor = GameObject::Create("Anchor")->transform();
    anchor->SetPosition(Vector3(3, 0, 3));
    item->Free(anchor);
    EXPECT_EQ(item->transform()->parent(), anchor);
    // The free placement is local to the anchor. The anchor's own (3, 0, 3) must not show up here,
    // so a placement written in world space would fail.
    EXPECT_TRUE(test_support::Near(item->transform()->localPosition(), item->freeConfig.Position, 1e-3f))
        << "free placement";
    // The overload for a world point has no parent to be relative to, so the configured offset is
    // added to the point itself: (10, 0, 0) plus freeConfig.Position.
    item->Free(Vector3(10, 0, 0));
    EXPECT_EQ(item->transform()->parent(), nullptr) << "no gameplay manager: loose at the root";
    EXPECT_TRUE(test_support::Near(item->transform()->position(),
                                   Vector3(10, 0, 0) + item->freeConfig.Position, 1e-3f))
        << "free in the world";

    Transform* hand = GameObject::Create("Hand")->transform();
    hand->SetPosition(Vector3(0, 1, 0));
    item->BeHold(hand);
    EXPECT_TRUE(test_support::Near(item->transform()->localPosition(), item->holdConfig.Position, 1e-3f))
        << "hand placement";
    EXPECT_TRUE(test_support::Near(item->transform()->localScale(), item->holdConfig.Scale, 1e-3f))
        << "hand scale";
    // Reset clears the pose that BeHold has just written from holdConfig. Local position goes back
    // to zero and local scale to one, so neither the hand's offset nor its scale survives into the
    // next placement.
    item->ResetTransform(hand);
    EXPECT_TRUE(test_support::Near(item->transform()->localPosition(), Vector3::Zero(), 1e-3f)) << "reset";
    EXPECT_TRUE(test_support::Near(item->transform()->localScale(), Vector3::One(), 1e-3f)) << "reset scale";

    item->ToggleEffect(false);
    EXPECT_FALSE(item->effect.Get()->activeSelf());
    item->effect = nullptr;
    item->ToggleEffect(true);  // a missing effect is skipped
}

TEST_F(ItemsTest, UsedOnTheBossEveryAttachmentActsInListOrder) {
    ItemVXT* item = SpawnKey();
    ASSERT_NE(item, nullptr);
    item->Attack(nullptr);  // no attachments: nothing
    std::vector<std::string> journal;
    std::vector<NotingAttachment*> parts;
    for (const char* name : {"Spark", "Hammer"}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(item->transform(), false);
        auto* a = go->AddComponent<NotingAttachment>();
        a->journal = &journal;
        parts.push_back(a);
    }
    // The list is filled in the opposite order to the one in which the children were made and
    // parented. Only a walk over the list gives Hammer, Spark; a walk over the hierarchy would
    // give Spark, Hammer.
    item->attachments = {parts[1], parts[0]};
    // The boss is only handed through; any address stands in for it.
    auto* boss = reinterpret_cast<BossVXT*>(&journal);
    item->Attack(boss);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hammer", "Spark"}));
    EXPECT_EQ(parts[0]->lastBoss, boss);
}

TEST_F(ItemsTest, PulsesRestartFromTheCurrentScaleAndJumpsCutThem) {
    GameObject* go = GameObject::Create("Mover");
    GameObject* graphic = GameObject::Create("Graphic");
    graphic->transform()->SetParent(go->transform(), false);
    auto* mover = go->AddComponent<MovingCTransformVXT>();
    mover->graphic = graphic->transform();

    mover->ImpressScale();
    // The pulse rises to 1.2 in its first 0.1 s and then falls back. The next 0.1 s therefore ends
    // partway down, strictly between 1 and 1.2, which is the state the restart below needs.
    RunFor(0.1);
    EXPECT_NEAR(GraphicScale(mover), 1.2f, 0.02f) << "up in 0.1 s";
    RunFor(0.1);
    const float midway = GraphicScale(mover);
    EXPECT_LT(midway, 1.2f);
    EXPECT_GT(midway, 1.0f);
    // A new pulse starts from where the old one stands, not from 1.
    mover->ImpressScale();
    // One step is enough to tell the two behaviours apart. A pulse restarted from 1 would have
    // dropped below midway by now, while one that carries on from the current scale can only be at
    // midway or higher.
    rt.Step();
    EXPECT_GE(GraphicScale(mover), midway);
    RunFor(0.5);
    EXPECT_NEAR(GraphicScale(mover), 1.0f, 1e-3f);

    // A local move leaves a running pulse alone and pulses again when it arrives.
    mover->ImpressScale();
    bool arrived = false;
    mover->LocalMove(Vector3(2, 0, 0), 0.5f, [&] { arrived = true; });
    EXPECT_TRUE(mover->ScaleTween().IsActive());
    // The move lasts 0.5 s, so at 0.55 s the arrival pulse is only about 0.05 s old and still
    // running. Waiting much longer would let it finish and the check for it below would fail.
    RunFor(0.55);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(test_support::Near(go->transform()->localPosition(), Vector3(2, 0, 0), 1e-3f)) << "moved";
    EXPECT_TRUE(mover->ScaleTween().IsActive()) << "the arrival pulse";
    RunFor(0.4);

    // A jump kills the running pulse and swells the graphic itself; it ends without a pulse.
    mover->ImpressScale();
    // Keep a handle to this very pulse before the jump. The check after it must ask about the
    // tween that was running, not about whatever the mover holds once the jump has begun.
    platform::TweenHandle pulse = mover->ScaleTween();
    bool landed = false;
    mover->Jump(Vector3(0, 0, 4), 0.4f, 1.0f, [&] { landed = true; });
    EXPECT_FALSE(pulse.IsActive());
    // Halfway through the 0.4 s jump, where the graphic is swollen. The further 0.25 s brings the
    // total to 0.45 s, just past the landing, so the callback, the end position and the scale can
    // be checked together.
    RunFor(0.2);
    EXPECT_GT(GraphicScale(mover), 1.1f);
    RunFor(0.25);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(test_support::Near(go->transform()->position(), Vector3(0, 0, 4), 1e-3f)) << "landed";
    EXPECT_NEAR(GraphicScale(mover), 1.0f, 0.02f);
    EXPECT_FALSE(mover->ScaleTween().IsActive()) << "no pulse after a jump";

    // Destroyed mid-tween: nothing runs on.
    mover->WorldMove(Vector3(9, 9, 9), 1.0f, [&] { arrived = false; });
    platform::Destroy(go);
    RunFor(1.2);
    // The flag is still true from the local move above, and the cut move's callback would set it
    // to false. After 1.2 s, longer than the 1 s move, a true value shows that the callback never
    // ran.
    EXPECT_TRUE(arrived);
}

}  // namespace
}  // namespace characters::testing
