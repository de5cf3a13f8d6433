// Carrying: the backpack stack, the hand holder and the storage manager over the shipped item templates,
// and the worker collector with a stand-in worker.

#include <memory>
#include <string>
#include <vector>

#include "characters/carry/BackPackVXT.h"
#include "characters/carry/ItemHolderVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/items/IHomingJumper.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/characters/CharactersFixture.h"
#include "tests/characters/carry/StandInWorker.h"
#include "tests/support/Matchers.h"

namespace characters::testing {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// A homing jump that lands only when the test says so.
class HeldJumper : public platform::Component, public IHomingJumper {
  public:
    platform::Handle<Transform> target;
    std::function<void()> finish;
    // Keeps the callback instead of running it, which leaves the item in flight for as long as a
    // test needs.
    void BeCollect(Transform* t, std::function<void()> f) override {
        target = t;
        finish = std::move(f);
    }
    // Ends the flight. The callback is moved into a local first, so it stays alive while it runs
    // even if it replaces the stored one; before a collect this does nothing.
    void Land() {
        if (auto f = std::move(finish)) f();
    }
};

// Builds a carrier with a back and a hand as children, puts the backpack and the holder on them
// and joins both through the storage manager on the carrier.
class CarryingTest : public CharactersTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it sets the content root from which the item records
        // below are loaded.
        CharactersTest::SetUp();
        GameObject* carrier = GameObject::Create("Carrier");
        back = Child(carrier, "Back", Vector3(0, 1, -0.3f));
        hand = Child(carrier, "Hand", Vector3(0.3f, 0.8f, 0.3f));
        backpack = back->gameObject()->AddComponent<BackPackVXT>();
        backpack->distance = 0.3f;
        holder = hand->gameObject()->AddComponent<ItemHolderVXT>();
        storage = carrier->AddComponent<StorageManagerVXT>();
        // Both parts are wired in before the first step, so the manager's first frame finds them.
        storage->backpack = backpack;
        storage->holder = holder;
        Own(storage->OnChangeHolding.Subscribe([this] { ++holdingChanges; }));
        key = platform::Resources::Load<ItemDataVXT>("Datas/Items#Key");
        toolbox = platform::Resources::Load<ItemDataVXT>("Datas/Items#Toolbox");
        ASSERT_TRUE(key && toolbox && key->ItemTemplate && toolbox->ItemTemplate);
        rt.Step();
    }
    void TearDown() override {
        // The subscriptions are dropped while the runtime and the components they listen to still
        // exist.
        tokens.clear();
        CharactersTest::TearDown();
    }
    static Transform* Child(GameObject* parent, const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        // Passing false keeps the local pose instead of the world pose; the position given is then
        // relative to the parent.
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go->transform();
    }
    // Gives an active instance of the record's template. Several spawns of one record are separate
    // items with the same ID, which the tests use to check which of them is taken.
    ItemVXT* Spawn(const std::shared_ptr<ItemDataVXT>& record) {
        ItemVXT* item = ZOVExtension::PoolObjects::Ins()->Spawn<ItemVXT>(record->ItemTemplate);
        EXPECT_NE(item, nullptr);
        return item;
    }
    // Keeps a subscription alive until TearDown; a token that is dropped ends its subscription.
    void Own(platform::EventToken token) { tokens.push_back(std::move(token)); }
    // Where item i of the stack sits.
    Vector3 StackPosition(const ItemVXT* item, int i) const {
        // The height comes from the index times 0.3, the distance given to the backpack in SetUp.
        // The item's own configuration supplies x and z, and its y is left out.
        return Vector3(item->backPackConfig.Position.x, 0.3f * static_cast<float>(i),
                       item->backPackConfig.Position.z);
    }

    Transform* back = nullptr;
    Transform* hand = nullptr;
    BackPackVXT* backpack = nullptr;
    ItemHolderVXT* holder = nullptr;
    StorageManagerVXT* storage = nullptr;
    std::shared_ptr<ItemDataVXT> key, toolbox;
    int holdingChanges = 0;
    std::vector<platform::EventToken> tokens;
};

// Follows one stack through adding, popping, deleting, outside recycling and clearing. The list
// order is the stacking order, with index 0 at the bottom.
TEST_F(CarryingTest, BackpackStacksBottomFirstAndTakesTheLowestOfARecord) {
    ItemVXT* a = Spawn(key);
    ItemVXT* b = Spawn(toolbox);
    ItemVXT* c = Spawn(key);
    for (ItemVXT* item : {a, b, c}) backpack->AddItem(item);
    ASSERT_EQ(backpack->Items(), (std::vector<ItemVXT*>{a, b, c}));
    // Three items at 0.3 apart put the next place at 0.9. It is local to the backpack and has no
    // item offset, since the next item is not known yet.
    EXPECT_TRUE(test_support::Near(backpack->CollectPosition(), Vector3(0, 0.9f, 0), 1e-4f))
        << "the next place";
    for (int i = 0; i < 3; ++i) {
        ItemVXT* item = backpack->Items()[i];
        EXPECT_EQ(item->transform()->parent(), back);
        EXPECT_TRUE(test_support::Near(item->transform()->localPosition(), StackPosition(item, i), 1e-4f))
            << "stacked";
        EXPECT_TRUE(test_support::Near(item->transform()->localScale(), item->backPackConfig.Scale, 1e-4f))
            << "backpack scale";
        EXPECT_FALSE(item->effect.Get()->activeSelf()) << "the backpack's effect state";
    }

    // Two keys: the lower one leaves, the rest close up and keep their rotation.
    c->transform()->SetLocalEulerAngles(Vector3(0, 30, 0));
    // a and c share the key record and a is lower, so a leaves. b moves from height 0.3 to 0 and c
    // from 0.6 to 0.3; the rotation set on c shows that closing up changes the position alone.
    EXPECT_EQ(backpack->TryPop(key->ID), a);
    EXPECT_EQ(backpack->Items(), (std::vector<ItemVXT*>{b, c}));
    EXPECT_TRUE(test_support::Near(b->transform()->localPosition(), StackPosition(b, 0), 1e-4f))
        << "closed up";
    EXPECT_TRUE(test_support::Near(c->transform()->localPosition(), StackPosition(c, 1), 1e-4f))
        << "closed up";
    EXPECT_NEAR(c->transform()->localEulerAngles().y, 30.0f, 1e-3f);

    EXPECT_EQ(backpack->PopLast(), c);
    EXPECT_TRUE(backpack->HasItem(toolbox.get()));
    EXPECT_FALSE(backpack->HasItem(key.get()));
    // An ID that is not in the stack gives null and leaves the stack as it was.
    EXPECT_EQ(backpack->TryPop("item_none"), nullptr);
    // Delete sends the item back to its pool, whereas TryPop and PopLast hand it to the caller
    // still in use. That is why a and c can be added again below.
    backpack->Delete(toolbox->ID);
    EXPECT_TRUE(b->IsInPool) << "deleted items go back to their pool";
    EXPECT_FALSE(backpack->CanPop());
    EXPECT_EQ(backpack->PopLast(), nullptr);

    // An item recycled by something else drops out of the stack.
    backpack->AddItem(a);
    backpack->AddItem(c);
    // The backpack is not told directly that a was recycled, yet must stop counting it. The next
    // item then lands at index 1, height 0.3, instead of leaving a gap below it.
    a->Recycle();
    EXPECT_EQ(backpack->Count(), 1);
    ItemVXT* d = Spawn(toolbox);
    backpack->AddItem(d);
    EXPECT_TRUE(test_support::Near(d->transform()->localPosition(), StackPosition(d, 1), 1e-4f))
        << "on top of the one left";
    backpack->ClearItems();
    EXPECT_TRUE(c->IsInPool && d->IsInPool);
    EXPECT_EQ(backpack->Count(), 0);
}

TEST_F(CarryingTest, AnimatedCollectsCountAtOnceAndLandInTheirPlaces) {
    int collects = 0;
    Own(backpack->OnCollectItem.Subscribe([&] { ++collects; }));
    // Gives the item a held jump, so that Collect waits for Land before placing it.
    auto jumping = [](ItemVXT* item) {
        auto* j = item->gameObject()->AddComponent<HeldJumper>();
        item->Jumper = j;
        return j;
    };
    ItemVXT* a = Spawn(key);
    ItemVXT* b = Spawn(toolbox);
    HeldJumper* ja = jumping(a);
    HeldJumper* jb = jumping(b);
    backpack->Collect(a);
    backpack->Collect(b);
    // The event and the count change when the collect starts, not on landing, so code that checks
    // the count sees items still in flight.
    EXPECT_EQ(collects, 2);
    EXPECT_EQ(backpack->Count(), 2) << "both count before either lands";
    EXPECT_EQ(ja->target.Get(), back);
    EXPECT_NE(b->transform()->parent(), back) << "free in the world while it flies";

    // The second lands first, yet on top.
    jb->Land();
    // The place comes from the item's index in the list, not from the landing order: b is second
    // and lands at height 0.3 while the place below it is still empty.
    EXPECT_EQ(b->transform()->parent(), back);
    EXPECT_TRUE(test_support::Near(b->transform()->localPosition(), StackPosition(b, 1), 1e-4f))
        << "second place";
    EXPECT_TRUE(b->Mover.Get()->ScaleTween().IsActive()) << "the impress pulse";
    ja->Land();
    EXPECT_TRUE(test_support::Near(a->transform()->localPosition(), StackPosition(a, 0), 1e-4f))
        << "first place";

    // Taken off while flying: it does not land back in the backpack.
    ItemVXT* c = Spawn(key);
    HeldJumper* jc = jumping(c);
    backpack->Collect(c);
    // The pop happens in mid-flight, while the landing callback is still pending. When it runs, it
    // has to notice that the item has left the stack, or it would pull it out of the hand.
    EXPECT_EQ(backpack->PopLast(), c);
    holder->Hold(c);
    jc->Land();
    EXPECT_EQ(c->transform()->parent(), hand);
    EXPECT_EQ(backpack->Count(), 2);

    // Without a jumper the item lands at once.
    ItemVXT* d = Spawn(toolbox);
    backpack->Collect(d);
    // No jumper was assigned, so the item is placed during Collect itself, at index 2 and height
    // 0.6.
    EXPECT_EQ(d->transform()->parent(), back);
    EXPECT_TRUE(test_support::Near(d->transform()->localPosition(), StackPosition(d, 2), 1e-4f))
        << "third place";
}

// Hold recycles the item it replaces, while the storage manager's moves put it onto the backpack.
// The test covers both, since mixing them up would lose an item or leave a spare one.
TEST_F(CarryingTest, HoldingReplacesTheHeldItemAndTakingFromTheBackpackLosesNothing) {
    ItemVXT* a = Spawn(key);
    ItemVXT* b = Spawn(toolbox);
    // Set on this instance so that it differs from a's type; CarryingType has to follow whichever
    // item is in the hand.
    b->CarryType = CarryType::HeadCarry;
    holder->Hold(a);
    EXPECT_EQ(storage->HoldingItem(), a);
    EXPECT_EQ(a->transform()->parent(), hand);
    EXPECT_TRUE(test_support::Near(a->transform()->localPosition(), a->holdConfig.Position, 1e-4f))
        << "hand placement";
    EXPECT_EQ(storage->CarryingType(), CarryType::None);
    holder->Hold(b);
    EXPECT_TRUE(a->IsInPool) << "the item held before is recycled";
    EXPECT_EQ(storage->CarryingType(), CarryType::HeadCarry);
    // Holding the same item twice must not run the recycling of the item held before, as that
    // would put the item in the hand into the pool.
    holder->Hold(b);
    EXPECT_FALSE(b->IsInPool) << "holding the held item again keeps it";
    EXPECT_EQ(storage->HoldingItem(), b);
    // Hold(a) makes 1, Hold(b) adds 2 because a is recycled, and holding b again adds 1.
    EXPECT_EQ(holdingChanges, 4) << "each hold, and the recycling of the item held before";

    // From the backpack into the hand: the held item goes onto the backpack.
    ItemVXT* c = Spawn(key);
    backpack->AddItem(c);
    // A swap: c leaves the backpack for the hand and b, held until now, takes its place in the
    // backpack.
    EXPECT_TRUE(storage->HoldIfContain(key.get()));
    EXPECT_EQ(storage->HoldingItem(), c);
    EXPECT_EQ(backpack->Items(), std::vector<ItemVXT*>{b});
    EXPECT_FALSE(b->IsInPool);
    EXPECT_TRUE(storage->HoldIfContain(key.get())) << "already in the hand";
    EXPECT_EQ(backpack->Items(), std::vector<ItemVXT*>{b});
    auto none = std::make_shared<ItemDataVXT>();
    none->ID = "item_none";
    EXPECT_FALSE(storage->HoldIfContain(none.get()));
    EXPECT_EQ(storage->HoldingItem(), c);
    // The first record is nowhere and is skipped. The toolbox is in the backpack and wins over the
    // key, although the key is already in the hand, because it stands earlier in the list. b and c
    // change places.
    EXPECT_TRUE(storage->HoldIfContain({none, toolbox, key})) << "the first record it has, in list order";
    EXPECT_EQ(storage->HoldingItem(), b);
    EXPECT_EQ(backpack->Items(), std::vector<ItemVXT*>{c});
    // Has looks in the backpack alone. The key item went there in the last swap, and the toolbox
    // item is now in the hand.
    EXPECT_TRUE(storage->Has(key.get()));
    EXPECT_FALSE(storage->Has(toolbox.get())) << "the held item does not count";

    // The held item is added on top, so b ends up above c and is the one HoldBackPackItem takes
    // next.
    storage->StoreAllInBackpack();
    EXPECT_EQ(storage->HoldingItem(), nullptr);
    EXPECT_EQ(backpack->Items(), (std::vector<ItemVXT*>{c, b}));
    storage->HoldBackPackItem();
    EXPECT_EQ(storage->HoldingItem(), b) << "the top item";
    // b goes back onto the backpack instead of being recycled, which is how this differs from
    // Hold.
    storage->ReplaceHolding(Spawn(toolbox));
    EXPECT_EQ(backpack->Items(), (std::vector<ItemVXT*>{c, b}));
    // Init empties the hand and the backpack and returns their items to the pool, which makes it
    // usable as a reset between cases.
    storage->Init();
    EXPECT_EQ(storage->HoldingItem(), nullptr);
    EXPECT_EQ(backpack->Count(), 0);
    EXPECT_TRUE(b->IsInPool && c->IsInPool);
}

// A consume event carries a record and how many of it remain. At zero one item of that record
// leaves, the held one first and otherwise the lowest in the backpack; above zero nothing moves.
TEST_F(CarryingTest, ConsumedItemsLeaveOnlyWhenNoneRemain) {
    struct Case {
        const char* name;
        int remaining;
        bool held;
        bool gone;
    };
    for (const Case& k : {Case{"some left", 1, true, false}, Case{"none left, held", 0, true, true},
                          Case{"none left, in the backpack", 0, false, true}}) {
        SCOPED_TRACE(k.name);
        // Clears what the previous case left, so the counts below start from an empty hand and
        // backpack.
        storage->Init();
        ItemVXT* lower = Spawn(key);
        ItemVXT* upper = Spawn(key);
        backpack->AddItem(lower);
        backpack->AddItem(upper);
        ItemVXT* held = Spawn(key);
        if (k.held) holder->Hold(held);
        // The remaining number is taken from the event, not from the items carried: here two or
        // three keys are in use whatever it says.
        ItemDataVXT::OnConsume.Invoke(key.get(), k.remaining);
        ItemVXT* expectedGone = k.held ? held : lower;
        EXPECT_EQ(expectedGone->IsInPool, k.gone);
        EXPECT_FALSE(upper->IsInPool);
        // The backpack drops to 1 only if the item came from it. In the held case the hand gives
        // up its item and both backpack items stay.
        EXPECT_EQ(backpack->Count(), k.gone && !k.held ? 1 : 2);
        // An item that was not held was never given to the storage manager, so Init would not
        // recycle it and the test has to.
        if (!k.held) held->Recycle();
    }
}

// Takes one worker through being collected, refused, moved to a new slot, popped, recycled
// elsewhere and sent home.
TEST_F(CarryingTest, TheCollectorCarriesOneStolenWorkerAtMostAndReturnsItWhenTheWorldUnloads) {
    GameObject* thief = GameObject::Create("Thief");
    auto* collector = thief->AddComponent<WorkerCollector>();
    collector->disapearEffect = platform::Resources::LoadTemplate("Prefabs/Effects/WorkerDisappear");
    Transform* steal = Child(thief, "Steal Slot", Vector3(0, 2.2f, 0));
    collector->SetNewSlot(steal);
    // The slot the workers belong to, kept apart from the thief so that a return is visible as a
    // change of parent.
    Transform* house = Child(GameObject::Create("House"), "Slot", Vector3(5, 0, 5));
    auto worker = [&](const char* id) {
        StandInWorker* w = StandInWorker::Make(id, house);
        // A scale other than 1 is needed here to show that collecting resets it.
        w->transform()->SetLocalScale(Vector3(2, 2, 2));
        return w;
    };
    StandInWorker* first = worker("w_first");
    StandInWorker* second = worker("w_second");

    // A null worker is refused with false and leaves the collector empty, so the next collect
    // succeeds.
    EXPECT_FALSE(collector->Collect(nullptr));
    EXPECT_TRUE(collector->Collect(first));
    EXPECT_EQ(first->transform()->parent(), steal);
    EXPECT_TRUE(test_support::Near(first->transform()->localPosition(), Vector3::Zero(), 1e-4f))
        << "at the slot";
    EXPECT_TRUE(test_support::Near(first->transform()->localScale(), Vector3::One(), 1e-4f)) << "unit scale";
    EXPECT_FALSE(collector->Collect(second)) << "one stolen worker at most";
    // A refused worker is left untouched, still without a parent.
    EXPECT_EQ(second->transform()->parent(), nullptr);
    EXPECT_EQ(collector->CollectedWorker(), first);

    // A new slot (a new skin model) takes the worker along.
    Transform* other = Child(thief, "New Steal Slot", Vector3(0, 2.5f, 0));
    collector->SetNewSlot(other);
    EXPECT_EQ(first->transform()->parent(), other);

    // Taken off: the disappear effect plays at the slot, also when nothing is carried.
    EXPECT_EQ(collector->Pop(), first);
    EXPECT_FALSE(collector->HasCollectedWorker());
    GameObject* effect = GameObject::Find("Worker Disappear");
    ASSERT_NE(effect, nullptr);
    // The effect follows the current slot, so it must appear at the new one and not at the first.
    EXPECT_TRUE(test_support::Near(effect->transform()->position(), other->position(), 1e-4f))
        << "effect at the slot";
    // Half a second is 32 frames of 1/64 s, long enough for the effect to end and switch itself
    // off.
    RunFor(0.5);
    EXPECT_FALSE(effect->activeSelf()) << "the effect recycles itself";
    EXPECT_EQ(collector->Pop(), nullptr);
    // The same object becomes active again, so the effect was reused from its pool and plays
    // although Pop returned null.
    EXPECT_TRUE(effect->activeSelf()) << "played again for an empty collector";

    // A worker recycled elsewhere is no longer carried.
    EXPECT_TRUE(collector->Collect(second));
    second->Recycle();
    // The recycled worker is forgotten without a Pop, which also frees the collector for the next
    // one.
    EXPECT_FALSE(collector->HasCollectedWorker());

    // A world starting to unload sends the carried worker home while its slot still exists.
    EXPECT_TRUE(collector->Collect(first));
    // The event is raised by hand in place of a real unload. The collector has to hand the worker
    // back during the call, before the house and its slot are gone.
    WorldLoaderVXT::OnLoadWorldStart.Invoke();
    EXPECT_EQ(first->returns, 1);
    EXPECT_EQ(first->transform()->parent(), house);
    EXPECT_FALSE(collector->HasCollectedWorker());
    // By now nothing is carried, so a second unload must not send the same worker home again.
    WorldLoaderVXT::OnLoadWorldStart.Invoke();
    EXPECT_EQ(first->returns, 1);
}

}  // namespace
}  // namespace characters::testing
