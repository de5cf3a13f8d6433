// The four rival bots of the town, on the real first scene and town, headless and seeded: each takes a house
// and a name; a bot's day with the real houses and barriers (free purchases, selling when full without
// stalling at one free slot, relocking, stealing from the player's open house once the world manager lets
// it, carrying home, and the spin attack on a thief sending the worker back); and ten minutes of play in
// which every bought worker stays in exactly one place and the player's money ledger holds.

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "economy/bots/PlayerBot.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Time.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "tests/support/Matchers.h"
#include "tests/support/TownFixture.h"

namespace {

using platform::Vector3;
using StealBot::PlayerBot;
using ZOVExtension::BigNumber;

class RivalBotsInTheTownTest : public test_support::TownTest {
  protected:
    explicit RivalBotsInTheTownTest(double frame = 0.05) : TownTest(frame), kFrame(frame) {}

    void StartUp() {
        TownTest::StartUp();
        if (HasFatalFailure()) return;
        manager = platform::FindObjectOfType<WorldManagerVXT>();
        ASSERT_NE(manager, nullptr);
        for (PlayerBot* b : platform::FindObjectsOfType<PlayerBot>()) bots.emplace_back(b);
        for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>()) houses.emplace_back(h);
        for (const auto& h : houses)
            for (const auto& s : h->slots)
                if (WorkerSlotVXT* slot = s.Get())
                    Own(slot->OnRemoveWorker.Subscribe([this](WorkerVXT* w) {
                        // A theft's end raises it without a worker; a sale or removal with the worker.
                        if (w) ++removed;
                    }));
        Park();
    }
    void Own(platform::EventToken token) { tokens.push_back(std::move(token)); }
    // Out of the bots' way and off the slots, so nothing is collected by walking.
    void Park() { TownTest::Park(Vector3(-36.0f, 0.05f, -36.0f)); }
    PlayerBot* Thief() const {
        for (const auto& b : bots)
            if (PlayerBot* bot = b.Get(); bot && bot->IsCarryingWorker()) return bot;
        return nullptr;
    }
    // Seats the cheapest conveyor workers the player can afford into its house, paying for them.
    void BuyForThePlayer(int count) {
        for (int i = 0; i < count; ++i) {
            WorkerVXT* cheapest = CheapestConveyorWorker();
            if (!cheapest || !house->HasAvailableSlot()) return;
            const BigNumber before = world->Money();
            cheapest->Buy();
            if (cheapest->IsBought()) spent = spent + (before - world->Money());
        }
    }
    // The play screen's collect without the ad: the house's waiting money goes to the world.
    void Collect() {
        const BigNumber waiting = house->GetMoneyEarned();
        if (waiting <= BigNumber::Zero) return;
        world->Get(waiting, 0);
        house->ClearMoney();
        collected = collected + waiting;
    }
    void ExpectLedger(const std::string& when) {
        // Summed before the subtraction: money never goes below zero, not even on the way.
        EXPECT_MONEY_NEAR(world->Money(), start + collected - spent) << when;
        EXPECT_MONEY_NEAR(world->TotalMoneyEarned(), earnedAtStart + collected) << when;
    }

    // Workers seated or walking in, in every house, and carried by anyone. Fails on a worker in two places.
    int PlacedWorkers() {
        std::set<const WorkerVXT*> seen;
        int count = 0;
        auto place = [&](const WorkerVXT* w, const char* where) {
            EXPECT_TRUE(seen.insert(w).second) << "a worker in two places, the second " << where;
            ++count;
        };
        for (const auto& h : houses)
            for (const auto& s : h->slots)
                if (const WorkerSlotVXT* slot = s.Get(); slot && slot->Worker())
                    place(slot->Worker(), "a slot");
        std::vector<WorkerCollector*> carriers{player->GetWorkerCollector()};
        for (const auto& b : bots)
            if (PlayerBot* bot = b.Get()) carriers.push_back(bot->GetWorkerCollector());
        for (WorkerCollector* c : carriers) {
            auto* w = c ? dynamic_cast<const WorkerVXT*>(c->CollectedWorker()) : nullptr;
            if (!w) continue;
            place(w, "a carrier");
            // A carried worker's slot is held for it, and only for it.
            const WorkerSlotVXT* from = w->CurrentSlot();
            EXPECT_TRUE(from && from->IsStealing) << "a carried worker whose slot is not marked stolen";
        }
        int stealing = 0;
        for (const auto& h : houses)
            for (const auto& s : h->slots)
                if (const WorkerSlotVXT* slot = s.Get(); slot && slot->IsStealing) ++stealing;
        int carried = 0;
        for (WorkerCollector* c : carriers) carried += c && c->HasCollectedWorker() ? 1 : 0;
        EXPECT_EQ(stealing, carried) << "every slot marked stolen has its worker on one carrier";
        return count;
    }
    // Purchases since the last call, by the player or a bot: workers that started walking to a slot (a
    // worker put in a slot by a fill, a delivery or a return sits down at once).
    int NewPurchases() {
        std::set<const WorkerVXT*> now;
        int bought = 0;
        for (const auto& h : houses)
            for (const auto& s : h->slots)
                if (const WorkerSlotVXT* slot = s.Get();
                    slot && slot->Worker() && slot->Worker()->IsMovingToSlot()) {
                    now.insert(slot->Worker());
                    bought += walking.count(slot->Worker()) ? 0 : 1;
                }
        walking = std::move(now);
        return bought;
    }

    const double kFrame;
    WorldManagerVXT* manager = nullptr;
    std::vector<platform::Handle<PlayerBot>> bots;
    std::vector<platform::Handle<WorkerHouseVXT>> houses;
    std::set<const WorkerVXT*> walking;
    std::vector<platform::EventToken> tokens;
    int removed = 0;
    BigNumber start, earnedAtStart, spent, collected;
};

TEST_F(RivalBotsInTheTownTest, ARivalsHouseIsLockedBeforeItsFirstWorkerSitsDown) {
    BootFirstScene();
    ASSERT_FALSE(HasFatalFailure());
    // Each worker set into a rival's house while play begins: was its barrier up already?
    int filled = 0, open = 0;
    platform::EventToken loaded = rt->sceneLoaded.Subscribe([&](const platform::Scene&) {
        for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>(true)) {
            platform::Handle<WorkerHouseVXT> house(h);
            for (const auto& s : h->slots)
                Own(s.Get()->OnSetWorker.Subscribe([&, house](WorkerVXT*) {
                    if (!house || house->Type() != HouseType::Bot || AppManagerVXT::Ins()->IsInitialized())
                        return;
                    ++filled;
                    open += house->IsBarrierLocked() ? 0 : 1;
                }));
        }
    });
    StartPlay();
    ASSERT_GE(filled, 8) << "four rival houses of at least two workers each";
    EXPECT_EQ(open, 0) << "the barrier goes up before the fill";
}

TEST_F(RivalBotsInTheTownTest, ABotsDayBuysSellsRelocksStealsOnceAllowedCarriesHomeAndIsFoughtOff) {
    StartUp();
    // Four rivals, each in a house of its own that names it as owner, each named.
    ASSERT_EQ(bots.size(), 4u);
    std::set<const IBotHouse*> owned;
    for (const auto& b : bots) {
        PlayerBot* bot = b.Get();
        auto* own = dynamic_cast<WorkerHouseVXT*>(bot->House());
        ASSERT_NE(own, nullptr) << "a bot without its house";
        EXPECT_NE(own, house);
        EXPECT_EQ(own->Type(), HouseType::Bot);
        EXPECT_EQ(own->OwnerBot(), bot);
        EXPECT_FALSE(bot->Name().empty());
        EXPECT_EQ(bot->TargetHouse(), static_cast<IBotHouse*>(house));
        EXPECT_TRUE(own->IsBarrierLocked()) << "a new bot house starts locked";
        owned.insert(own);
    }
    EXPECT_EQ(owned.size(), 4u);

    PlayerBot* bot = bots[0].Get();
    auto* own = dynamic_cast<WorkerHouseVXT*>(bot->House());
    const BigNumber money = world->Money();
    // Three minutes: purchases off the belt until the house is full, sales to make room, purchases again;
    // never the last free slot taken, the barrier relocked, the player's money untouched.
    int purchases = 0, sales = 0, relocks = 0, minFree = own->AvailableCount();
    int occupied = static_cast<int>(own->GetUsingSlots().size());
    float lastLock = own->BarrierTimeLock();
    for (int i = 0; i < Frames(180); ++i) {
        rt->Step();
        const int now = static_cast<int>(own->GetUsingSlots().size());
        purchases += std::max(0, now - occupied);
        sales += std::max(0, occupied - now);
        occupied = now;
        minFree = std::min(minFree, own->AvailableCount());
        if (own->BarrierTimeLock() > lastLock + 1.0f) ++relocks;
        lastLock = own->BarrierTimeLock();
    }
    EXPECT_GE(purchases, 5);
    EXPECT_GE(sales, 1) << "a full house sells";
    EXPECT_GE(minFree, 1) << "one slot always stays free";
    EXPECT_GE(relocks, 1);
    EXPECT_TRUE(own->IsBarrierLocked());
    EXPECT_MONEY_NEAR(world->Money(), money) << "a bot's purchase costs the player nothing";
    EXPECT_FALSE(Thief()) << "no stealing before the world has earned enough";

    // The player's house with workers in it, and the world over the steal threshold.
    world->SetMoney(BigNumber(5000.0));
    BuyForThePlayer(4);
    ASSERT_TRUE(rt->RunUntil([&] { return house->GetStealableSlots().size() == 4u; }, Frames(40)));
    world->Get(manager->stealThreshold, 0);
    // Locked, the player's house is safe from an allowed bot.
    house->locker->Lock(600.0f);
    ASSERT_TRUE(rt->RunUntil(
        [&] {
            return std::any_of(bots.begin(), bots.end(),
                               [](const auto& b) { return b.Get() && b.Get()->CanSteal; });
        },
        Frames(60)));
    for (int i = 0; i < Frames(30); ++i) {
        rt->Step();
        ASSERT_EQ(Thief(), nullptr) << "a theft through a locked barrier";
    }
    // Broken by ads: the bots wait their TimeToSteal, then one comes and carries a worker off.
    house->locker->Unlock();
    const float broken = platform::Time::time();
    ASSERT_TRUE(rt->RunUntil([&] { return Thief() != nullptr; }, Frames(120)));
    PlayerBot* thief = Thief();
    EXPECT_GE(platform::Time::time(), broken + thief->TimeToSteal);
    EXPECT_TRUE(dynamic_cast<WorkerHouseVXT*>(thief->House())->IsBarrierLocked())
        << "the world manager locked the thief's own house";
    const std::string record =
        dynamic_cast<const WorkerVXT*>(thief->GetWorkerCollector()->CollectedWorker())->Data()->ID;
    EXPECT_EQ(house->GetStealableSlots().size(), 3u);

    // Carried home: the record sits in the thief's house, the player's slot is free again.
    auto* thiefHouse = dynamic_cast<WorkerHouseVXT*>(thief->House());
    auto count = [&](const WorkerHouseVXT* h) {
        int n = 0;
        for (const WorkerSlotVXT* s : h->GetUsingSlots()) n += s->Worker()->Data()->ID == record ? 1 : 0;
        return n;
    };
    const int before = count(thiefHouse);
    ASSERT_TRUE(rt->RunUntil([&] { return !thief->IsCarryingWorker(); }, Frames(90)));
    EXPECT_EQ(count(thiefHouse), before + 1);
    EXPECT_EQ(house->GetUsingSlots().size(), 3u);
    EXPECT_FALSE(thief->CanSteal);

    // The next thief is caught with the spin attack: the worker goes back to its slot.
    ASSERT_TRUE(rt->RunUntil([&] { return Thief() != nullptr; }, Frames(240)));
    thief = Thief();
    const auto* carried = dynamic_cast<const WorkerVXT*>(thief->GetWorkerCollector()->CollectedWorker());
    WorkerSlotVXT* from = carried->CurrentSlot();
    ASSERT_NE(from, nullptr);
    const Vector3 at = thief->transform()->position();
    player->SetPosition(at + Vector3(-1.0f, 0.05f, 0), platform::Quaternion::Identity());
    player->TryAttack();
    EXPECT_FALSE(thief->IsCarryingWorker());
    EXPECT_FALSE(thief->CanSteal);
    EXPECT_TRUE(thief->isKnockedOut);
    EXPECT_FALSE(from->IsStealing);
    EXPECT_EQ(from->Worker(), carried) << "the worker sits in its slot again";
    Park();
    RunSeconds(5);
    EXPECT_FALSE(thief->isKnockedOut);
}

// Ten minutes on coarser frames, to keep the run short.
class TenMinutesInTheTownTest : public RivalBotsInTheTownTest {
  protected:
    TenMinutesInTheTownTest() : RivalBotsInTheTownTest(0.1) {}
};

TEST_F(TenMinutesInTheTownTest, TenMinutesOfStealingKeepEveryBoughtWorkerInOnePlaceAndTheLedgerHolds) {
    StartUp();
    ASSERT_EQ(bots.size(), 4u);
    world->SetMoney(BigNumber(3000.0));
    start = world->Money();
    earnedAtStart = world->TotalMoneyEarned();
    NewPurchases();
    const int atStart = PlacedWorkers();
    int purchases = 0, thefts = 0;
    bool carrying = false;
    for (int i = 1; i <= Frames(600); ++i) {
        rt->Step();
        // A player who buys when it can and collects its house's money now and then.
        if (i % Frames(5) == 0) BuyForThePlayer(1);
        if (i % Frames(10) == 0) Collect();
        purchases += NewPurchases();
        const bool now = Thief() != nullptr;
        thefts += now && !carrying ? 1 : 0;
        carrying = now;
        if (i % Frames(1) == 0) {
            ASSERT_EQ(PlacedWorkers(), atStart + purchases - removed) << "at " << i * kFrame << " s";
            ExpectLedger("at " + std::to_string(i * kFrame) + " s");
        }
        if (HasFatalFailure() || HasFailure()) return;
    }
    EXPECT_GE(purchases, 20);
    EXPECT_GE(thefts, 2) << "the bots stole";
    EXPECT_GE(removed, 1) << "the bots sold";
}

}  // namespace
