// The road of a bought worker on the real town: a conveyor worker bought with its world button walks to the
// first free slot of the player's house and sits; its producer earns income x (1 + multiplier) each second
// under its stored key; the player collects by walking over it; a sale pays half the price and frees the
// slot. The money ledger (money = start - spent + collected + sold) holds after every step. Also the
// refusals that spend nothing, the player's slots across a quit and restart on a real store file, and the
// lucky-box draw.

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/AnimationTypes.h"
#include "characters/player/PlayerVXT.h"
#include "economy/bots/PlayerBot.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/StealTrigger.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotSaverVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerInforBarVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/menus/NotifyGUIVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "screens/world_buttons/WorldSellButtonVXT.h"
#include "tests/support/Matchers.h"
#include "tests/support/TownFixture.h"

namespace {

using platform::PlayerPrefs;
using platform::Vector3;
using ZOVExtension::BigNumber;
using ZOVExtension::PrefsExtension;

class WorkerRoadTest : public test_support::TownTest {
  protected:
    void StartUp() {
        TownTest::StartUp();
        if (HasFatalFailure()) return;
        // Away from the slots and the belt, so nothing is collected or bought by accident.
        Park();
    }
    void Park() { TownTest::Park(Vector3(0, 0.05f, -30.0f)); }
    static std::string Key(const char* prefix, const std::string& slotId) {
        return std::string(prefix) + "world_town_" + slotId;
    }
    static WorkerSlotSaverVXT* SaverOf(const WorkerHouseVXT* h, const WorkerSlotVXT* slot) {
        for (const auto& s : h->savers)
            if (s.Get() && s.Get()->slot.Get() == slot) return s.Get();
        return nullptr;
    }
    void ExpectLedger(const char* step) {
        EXPECT_MONEY_EQ(world->Money(), start - spent + collected + sold) << step;
        EXPECT_MONEY_EQ(world->TotalMoneyEarned(), earnedAtStart + collected + sold) << step;
    }

    static platform::RecordingAudioBackend& Recording() {
        return *platform::AudioSystem::Current().recording();
    }
    // Effects of a pool out in the world now.
    static int SpawnedEffects(const std::string& pool) {
        int n = 0;
        for (ZOVExtension::RecyclableObject* r :
             platform::FindObjectsOfType<ZOVExtension::RecyclableObject>())
            if (!r->IsInPool && r->PoolName() == pool) ++n;
        return n;
    }

    BigNumber start, earnedAtStart, spent, collected, sold;
};

TEST_F(WorkerRoadTest, ABoughtWorkerWalksHomeEarnsIsCollectedAndSoldWithTheLedgerBalancedAtEveryStep) {
    StartUp();
    ASSERT_EQ(house->slots.size(), 10u);
    ASSERT_GE(house->AvailableCount(), 6) << "at least six free slots in a new house";
    ASSERT_LT(house->AvailableCount(), 10) << "a few slots start locked";
    world->SetMoney(BigNumber(5000.0));
    start = world->Money();
    earnedAtStart = world->TotalMoneyEarned();
    GameplayManagerVXT::Ins()->IncomeMultiplier = 0.5f;

    // Buy through the world button's click, as a tap or E does.
    WorkerVXT* worker = CheapestConveyorWorker();
    ASSERT_NE(worker, nullptr);
    const auto record = worker->Data();
    const int boughtBefore = record->BoughtCount();
    WorkerSlotVXT* expected = house->GetAvailableSlot();
    auto* button = dynamic_cast<WorldButtonVXT*>(worker->buyButton.Get());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->OnClickEvent);
    button->OnClickEvent();
    spent = record->Price;
    ExpectLedger("after the purchase");
    EXPECT_EQ(record->BoughtCount(), boughtBefore + 1);
    EXPECT_TRUE(worker->IsBought());
    EXPECT_FALSE(worker->IsOnConveyor()) << "the conveyor walk stops at once";
    WorkerSlotVXT* slot = worker->CurrentSlot();
    ASSERT_EQ(slot, expected) << "the first free slot in list order";
    EXPECT_FALSE(slot->CanGetWorker()) << "taken before the worker arrives";
    WorkerSlotSaverVXT* saver = SaverOf(house, slot);
    ASSERT_NE(saver, nullptr);
    EXPECT_EQ(PlayerPrefs::GetString(Key("slot_worker_id_", saver->ID)), record->ID);
    button->OnClickEvent();
    ExpectLedger("a second click on a bought worker does nothing");

    // The walk on the navigation mesh, then seated at the slot's character point.
    EXPECT_TRUE(worker->IsMovingToSlot());
    ASSERT_TRUE(rt->RunUntil([&] { return !worker->IsMovingToSlot(); }, 20 * 40))
        << "the worker reaches home";
    EXPECT_EQ(worker->transform()->parent(), slot->characterSlot.Get());
    MoneyProducerVXT* producer = slot->Producer();
    ASSERT_TRUE(producer->IsActivated);

    // Income x (1 + multiplier) each second of game time, stored under the slot's key.
    const BigNumber perSecond = record->Income * 1.5;
    const BigNumber before = producer->CurrentValue();
    RunSeconds(3.0);
    const BigNumber grown = producer->CurrentValue() - before;
    EXPECT_GE(grown, perSecond * 2.0);
    EXPECT_LE(grown, perSecond * 4.0);
    EXPECT_MONEY_EQ(PrefsExtension::GetBigNumber(Key("slot_worker_money_", saver->ID), BigNumber::Zero),
                    producer->CurrentValue());
    EXPECT_MONEY_EQ(house->GetMoneyEarned(), producer->CurrentValue());
    ExpectLedger("earning moves no money");

    // Walking over the producer collects it all.
    const BigNumber waiting = producer->CurrentValue();
    player->SetPosition(slot->MovePoint()->position(), platform::Quaternion::Identity());
    rt->Step();
    rt->Step();
    collected = waiting;
    ExpectLedger("after the collection");
    EXPECT_LE(producer->CurrentValue(), perSecond) << "emptied (at most one new income since)";
    Park();

    // Sell with the slot's sell button: half the price plus what waits.
    RunSeconds(2.0);
    const BigNumber waitingAtSale = producer->CurrentValue();
    ASSERT_GT(waitingAtSale, BigNumber(0.5));
    auto* sell = dynamic_cast<WorldSellButtonVXT*>(slot->sellButton.Get());
    ASSERT_NE(sell, nullptr);
    EXPECT_MONEY_EQ(sell->price, record->Price * 0.5);
    ASSERT_TRUE(sell->OnClickEvent);
    sell->OnClickEvent();
    sold = record->Price * 0.5;
    collected = collected + waitingAtSale;
    ExpectLedger("after the sale");
    EXPECT_TRUE(slot->CanGetWorker());
    EXPECT_FALSE(producer->IsActivated);
    EXPECT_FALSE(sell->Interactable()) << "an empty slot sells nothing";
    EXPECT_EQ(PlayerPrefs::GetString(Key("slot_worker_id_", saver->ID)), "");
    EXPECT_MONEY_EQ(PrefsExtension::GetBigNumber(Key("slot_worker_money_", saver->ID), BigNumber(1.0)),
                    BigNumber::Zero);
}

// The texts hang in the world from the templates' own wiring: every house its owner's name, a seated
// worker's slot its waiting money (hidden while the slot earns nothing), every worker its information bar.
TEST_F(WorkerRoadTest, AWorkerWearsItsRecordsSkinSizeAndAuraAndABoughtOnePlaysTheBuySound) {
    StartUp();
    const auto all = WorldWorkersExtension::AllWorkers(world.get());
    ASSERT_NE(all, nullptr);
    using WorkerPtr = WorkerVXT::WorkerPtr;
    auto first = [&](Rarity rarity) -> WorkerPtr {
        for (const auto& r : all->Datas)
            if (r->Rarity == rarity && !r->IsLuckyBox()) return r;
        return nullptr;
    };
    struct Case {
        const char* name;
        WorkerPtr record;
        int tier;
        const char* aura;
    };
    const Case cases[] = {
        {"common", first(Rarity::Common), 0, "Aura Common"},
        {"rare", first(Rarity::Rare), 1, "Aura Rare"},
        // A seasonal worker has the size of the rarity it stands in for (its SizeRarity) and the seasonal
        // aura.
        {"seasonal", first(Rarity::Halloween), -1, "Aura Halloween"},
    };
    float commonSize = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.record, nullptr);
        const int tier = c.tier >= 0 ? c.tier : static_cast<int>(c.record->SizeRarity);
        WorkerSlotVXT* slot = house->GetAvailableSlot();
        ASSERT_NE(slot, nullptr);
        WorkerVXT* worker = slot->InitWorker(c.record);
        ASSERT_NE(worker, nullptr);
        CharacterGraphicVXT* graphic = worker->graphic.Get();
        ASSERT_NE(graphic, nullptr) << "the template has its character view";
        const float size = graphic->transform()->localScale().x;
        EXPECT_FLOAT_EQ(size, worker->baseSize + worker->sizeUp * static_cast<float>(tier));
        if (tier == 0) commonSize = size;
        if (tier > 0) {
            EXPECT_GT(size, commonSize) << "bigger than a common worker";
        }
        ASSERT_NE(worker->Aura(), nullptr);
        EXPECT_EQ(worker->Aura()->PoolName(), c.aura);
        EXPECT_EQ(worker->Aura()->transform()->parent(), worker->auraParent.Get());
        ASSERT_NE(graphic->Model(), nullptr) << "the record's skin model";
        EXPECT_EQ(graphic->Model()->gameObject()->name(),
                  c.record->Skin->ModelTemplate->tree().value("name", std::string()));
        rt->Step();
        EXPECT_EQ(graphic->MoveSpeed(), 0.0f) << "a seated worker stands still";
    }

    // On the belt the model walks: the locomotion state at move speed 1. Bought, it plays the buy sound.
    world->SetMoney(BigNumber(1e6));
    WorkerVXT* walking = CheapestConveyorWorker();
    ASSERT_NE(walking, nullptr);
    rt->Step();
    ASSERT_TRUE(walking->graphic.Get() && walking->graphic.Get()->Model());
    EXPECT_EQ(walking->graphic.Get()->MoveSpeed(), 1.0f);
    EXPECT_EQ(walking->graphic.Get()->Model()->Animator()->CurrentState(), AnimationState::Locomotion);
    const int before = Recording().StartCount("audio/buy");
    walking->Buy();
    ASSERT_TRUE(walking->IsBought());
    EXPECT_EQ(Recording().StartCount("audio/buy"), before + 1);
}

TEST_F(WorkerRoadTest, HousesSlotsAndWorkersShowTheirTextsFromTheTemplates) {
    StartUp();
    platform::Text* name = house->nameText.Get();
    ASSERT_NE(name, nullptr) << "the house template wires its name text";
    EXPECT_EQ(name->text(), "YOUR HOUSE");
    EXPECT_TRUE(name->gameObject()->activeInHierarchy());

    // Each rival's house carries the name its bot wears, once the world manager has drawn it.
    std::vector<WorkerHouseVXT*> rivals;
    const bool named = rt->RunUntil(
        [&] {
            rivals.clear();
            for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>(false))
                if (h->Type() == HouseType::Bot) rivals.push_back(h);
            for (WorkerHouseVXT* h : rivals)
                if (!h->nameText.Get() || h->nameText->text().empty()) return false;
            return !rivals.empty();
        },
        20 * 30);
    ASSERT_TRUE(named) << "the town's rivals take their houses and names";
    for (WorkerHouseVXT* h : rivals) {
        auto* bot = dynamic_cast<StealBot::PlayerBot*>(h->OwnerBot());
        ASSERT_NE(bot, nullptr);
        ASSERT_NE(bot->nameText.Get(), nullptr);
        EXPECT_EQ(h->nameText->text(), bot->nameText->text());
        EXPECT_NE(h->nameText->text(), "YOUR HOUSE");
    }

    // A conveyor worker's bar shows its record.
    world->SetMoney(BigNumber(5000.0));
    WorkerVXT* worker = CheapestConveyorWorker();
    ASSERT_NE(worker, nullptr);
    const auto record = worker->Data();
    WorkerInforBarVXT* bar = worker->inforBar.Get();
    ASSERT_NE(bar, nullptr) << "the worker template wires its bar";
    ASSERT_TRUE(bar->nameText.Get() && bar->priceText.Get() && bar->incomeText.Get() &&
                bar->rarityText.Get());
    EXPECT_EQ(bar->nameText->text(), record->Name);
    EXPECT_EQ(bar->priceText->text(), platform::Format("${0}", record->Price));
    EXPECT_EQ(bar->incomeText->text(), platform::Format("${0}/s", record->Income));
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_NE(bar->countDown.Get(), nullptr);

    // The slot's money text: hidden while empty, then it follows the producer, then hidden again.
    WorkerSlotVXT* slot = house->GetAvailableSlot();
    ASSERT_NE(slot, nullptr);
    MoneyProducerVXT* producer = slot->Producer();
    platform::Text* money = producer->moneyText.Get();
    ASSERT_NE(money, nullptr) << "the slot template wires its money text";
    EXPECT_FALSE(money->gameObject()->activeInHierarchy()) << "an empty slot shows no money";
    auto* buy = dynamic_cast<WorldButtonVXT*>(worker->buyButton.Get());
    ASSERT_TRUE(buy && buy->OnClickEvent);
    buy->OnClickEvent();
    ASSERT_EQ(worker->CurrentSlot(), slot);
    ASSERT_TRUE(rt->RunUntil([&] { return !worker->IsMovingToSlot(); }, 20 * 40));
    for (int second = 0; second < 3; ++second) {
        RunSeconds(1.0);
        EXPECT_TRUE(money->gameObject()->activeInHierarchy());
        EXPECT_EQ(money->text(), platform::Format("${0}", producer->CurrentValue())) << "second " << second;
    }
    EXPECT_GT(producer->CurrentValue(), BigNumber(0.5));
    auto* sell = dynamic_cast<WorldSellButtonVXT*>(slot->sellButton.Get());
    ASSERT_TRUE(sell && sell->OnClickEvent);
    sell->OnClickEvent();
    EXPECT_FALSE(money->gameObject()->activeInHierarchy()) << "a sold slot hides its money";
}

TEST_F(WorkerRoadTest, AFullHouseOrTooLittleMoneyRefusesThePurchaseAndSpendsNothing) {
    StartUp();
    WorkerVXT* worker = CheapestConveyorWorker();
    ASSERT_NE(worker, nullptr);
    const auto record = worker->Data();

    struct Case {
        const char* name;
        bool fill;
        double money;
        const char* notice;
    };
    const Case cases[] = {
        {"full house, money enough", true, 1e9, WorkerVXT::kFullSlot},
        {"full house, money short", true, 0.0, WorkerVXT::kFullSlot},
        {"free slot, money one short", false, -1.0, WorkerVXT::kNotEnoughMoney},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WorkerSlotVXT*> filled;
        if (c.fill)
            while (WorkerSlotVXT* s = house->GetAvailableSlot()) {
                s->InitWorker(record);
                filled.push_back(s);
            }
        const BigNumber money = c.money < 0 ? record->Price - BigNumber(1.0) : BigNumber(c.money);
        world->SetMoney(money);
        const int bought = record->BoughtCount();
        const int free = house->AvailableCount();
        worker->Buy();
        rt->Step();
        EXPECT_EQ(LastNotice(), c.notice);
        EXPECT_MONEY_EQ(world->Money(), money) << "nothing spent";
        EXPECT_EQ(record->BoughtCount(), bought);
        EXPECT_EQ(house->AvailableCount(), free);
        EXPECT_FALSE(worker->IsBought()) << "the offer stays on the belt";
        for (WorkerSlotVXT* s : filled) s->RemoveWorker();
    }
    // Exactly the price buys.
    world->SetMoney(record->Price);
    worker->Buy();
    EXPECT_TRUE(worker->IsBought());
    EXPECT_MONEY_EQ(world->Money(), BigNumber::Zero);
}

TEST_F(WorkerRoadTest, ThePlayersSlotsComeBackAfterAQuitOnTheSameStoreFileAndUnreadableMoneyReadsZero) {
    const test_support::StoreFile store;
    const auto file = store.File();
    StartUp();

    const auto all = WorldWorkersExtension::AllWorkers(world.get());
    ASSERT_TRUE(all && all->Datas.size() >= 2);
    const auto first = all->Datas[0];
    const auto second = all->Datas[1];
    WorkerSlotVXT* a = house->GetAvailableSlot();
    a->InitWorker(first);
    WorkerSlotVXT* b = house->GetAvailableSlot();
    b->InitWorker(second);
    RunSeconds(2.5);
    a->Producer()->SetCurrentValue(BigNumber(123.5));
    b->Producer()->SetCurrentValue(BigNumber(77.0));
    const std::string idA = SaverOf(house, a)->ID;
    const std::string idB = SaverOf(house, b)->ID;
    // Unlock the last locked slot, as its ad would.
    WorkerSlotSaverVXT* locked = nullptr;
    for (const auto& s : house->savers)
        if (s.Get()->IsLocked()) locked = s.Get();
    ASSERT_NE(locked, nullptr);
    locked->SetIsLocked(false);
    const std::string unlockedId = locked->ID;
    // A money text that does not read, as a damaged store could hold.
    PlayerPrefs::SetString(Key("slot_worker_money_", idB), "12x|zz");

    // Quit; then the game starts again on the same file.
    Quit(file);
    std::vector<std::string> errors;
    auto old = platform::Log::SetSink([&](const platform::LogLine& line) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    });
    StartUp();
    platform::Log::SetSink(old);

    auto slotById = [&](const std::string& id) -> WorkerSlotVXT* {
        for (const auto& s : house->savers)
            if (s.Get()->ID == id) return s.Get()->slot.Get();
        return nullptr;
    };
    WorkerSlotVXT* a2 = slotById(idA);
    WorkerSlotVXT* b2 = slotById(idB);
    ASSERT_TRUE(a2 && b2);
    ASSERT_TRUE(a2->Worker() && b2->Worker());
    EXPECT_EQ(a2->Worker()->Data()->ID, first->ID);
    EXPECT_EQ(b2->Worker()->Data()->ID, second->ID);
    // The waiting money comes back; the first income may already have followed in the first frame.
    // Both producers have earned the same number of incomes since the house was set up during start-up:
    // one from the stored 123.5, the other from 0 (its stored text did not read).
    const double ticksA = (a2->Producer()->CurrentValue().ToDouble() - 123.5) / first->Income.ToDouble();
    const double ticksB = b2->Producer()->CurrentValue().ToDouble() / second->Income.ToDouble();
    EXPECT_GE(ticksA, 1.0) << "the first income follows at once";
    EXPECT_DOUBLE_EQ(ticksA, ticksB) << "unreadable money reads as 0";
    bool logged = false;
    for (const std::string& e : errors)
        logged = logged || e.find(Key("slot_worker_money_", idB)) != std::string::npos;
    EXPECT_TRUE(logged) << "the unreadable value is logged";
    EXPECT_FALSE(slotById(unlockedId)->IsLocked) << "an unlocked slot stays unlocked";
    int lockedCount = 0;
    for (const auto& s : house->slots) lockedCount += s.Get()->IsLocked ? 1 : 0;
    EXPECT_GE(lockedCount, 1) << "the other default locks hold";
}

TEST_F(WorkerRoadTest, ALuckyBoxIsNeitherFreeNorStealableWhileItOpensAndBecomesOneOfItsOutcomes) {
    StartUp();
    const auto boxes = WorldWorkersExtension::AllLuckys(world.get());
    ASSERT_TRUE(boxes && !boxes->Datas.empty());
    const auto box = boxes->Datas.front();
    ASSERT_TRUE(box->IsLuckyBox());
    WorkerSlotVXT* slot = house->GetAvailableSlot();
    WorkerVXT* seated = slot->InitWorker(box);
    ASSERT_NE(seated, nullptr);
    EXPECT_FALSE(slot->Producer()->IsActivated) << "a box earns nothing";
    EXPECT_MONEY_EQ(house->GetMoneyEarned(), BigNumber::Zero);
    auto* open = dynamic_cast<ZOVExtension::GUI::IWorldButtonPoint*>(slot->randomButton.Get());
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->Interactable()) << "the box waits its ready time first";
    RunSeconds(box->timeReady + 0.5);
    EXPECT_TRUE(open->Interactable()) << "ready once its countdown has ended";

    const int spins = Recording().StartCount("audio/spin"), finishes = Recording().StartCount("audio/reveal");
    slot->RandomWorker();
    EXPECT_EQ(SpawnedEffects("Lucky Box Start"), 1) << "the draw starts with its burst";
    rt->Step();
    EXPECT_TRUE(slot->IsOpening);
    EXPECT_FALSE(slot->CanGetWorker()) << "a box being opened is not free";
    EXPECT_FALSE(slot->Stealable());
    EXPECT_EQ(slot->Steal(), nullptr);
    EXPECT_NE(house->GetAvailableSlot(), slot);
    ASSERT_TRUE(rt->RunUntil([&] { return !slot->IsOpening; }, 20 * 5));
    rt->Step();
    EXPECT_EQ(Recording().StartCount("audio/spin") - spins, 10) << "a tick for each of the ten spins";
    EXPECT_EQ(Recording().StartCount("audio/reveal") - finishes, 1) << "and the result's sound";
    WorkerVXT* result = slot->Worker();
    ASSERT_NE(result, nullptr);
    bool isOutcome = false;
    for (const LuckyWorker& e : box->luckyWorkers)
        isOutcome = isOutcome || e.luckyWorker->ID == result->Data()->ID;
    EXPECT_TRUE(isOutcome);
    EXPECT_TRUE(slot->Producer()->IsActivated) << "the result earns";
    EXPECT_EQ(PlayerPrefs::GetString(Key("slot_worker_id_", SaverOf(house, slot)->ID)), result->Data()->ID);
}

TEST_F(WorkerRoadTest, AStolenWorkerIsDeliveredOnlyAtThePlayersOwnHouseAndAReturnedOneRestartsFromZero) {
    StartUp();
    // A rival's house with one worker in it (the house's own bot fill, without a bot): the town's rival bots
    // are put away and their houses emptied first, so that only this fill is in them.
    for (StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>())
        bot->gameObject()->SetActive(false);
    std::vector<WorkerHouseVXT*> rivals;
    for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>())
        if (h != house) rivals.push_back(h);
    ASSERT_GE(rivals.size(), 2u);
    WorkerHouseVXT* rival = rivals[0];
    WorkerHouseVXT* other = rivals[1];
    for (WorkerHouseVXT* h : {rival, other})
        for (const auto& s : h->slots)
            if (WorkerSlotVXT* slot = s.Get()) slot->RemoveWorker();
    const auto all = WorldWorkersExtension::AllWorkers(world.get());
    rival->StartCoroutine(rival->IEInitBotHouse({}, std::vector<WorkerHouseVXT::WorkerPtr>{all->Datas[1]}));
    other->StartCoroutine(other->IEInitBotHouse({}, std::vector<WorkerHouseVXT::WorkerPtr>{all->Datas[1]}));
    RunSeconds(0.5);
    EXPECT_EQ(rival->Type(), HouseType::Bot);
    const int inRival = static_cast<int>(rival->GetUsingSlots().size());
    ASSERT_GE(inRival, 2);
    ASSERT_LE(inRival, 6);

    // A filled rival house is locked; the player broke its barrier by ads first.
    ASSERT_TRUE(rival->IsBarrierLocked());
    rival->locker.Get()->Unlock();
    WorkerSlotVXT* from = rival->GetStealableSlots().front();
    WorkerVXT* stolen = from->Worker();
    from->Producer()->SetCurrentValue(BigNumber(40.0));
    auto* steal = dynamic_cast<ZOVExtension::GUI::IWorldButtonPoint*>(from->stealButton.Get());
    ASSERT_TRUE(steal && steal->Interactable()) << "a rival's seated worker can be stolen";
    from->StealWorker();
    ASSERT_TRUE(player->IsCarryingWorker());
    EXPECT_EQ(from->StealingPlayer(), player);
    EXPECT_FALSE(from->CanGetWorker()) << "a slot being stolen from is not free";
    EXPECT_FALSE(from->Stealable());
    EXPECT_MONEY_EQ(from->GetMoneyEarned(), BigNumber::Zero) << "its waiting money is hidden";
    from->StealWorker();
    EXPECT_TRUE(player->IsCarryingWorker()) << "a second steal while carrying does nothing";

    // Standing in another rival's steal area, or delivering into a full house, takes nothing.
    // A rival's steal area is switched off with its house's togglers; even asked directly it takes nothing.
    auto* otherTrigger = other->gameObject()->GetComponentInChildren<StealTrigger>(true);
    ASSERT_NE(otherTrigger, nullptr);
    EXPECT_FALSE(otherTrigger->gameObject()->activeInHierarchy());
    otherTrigger->OnPlayerStay(player);
    EXPECT_TRUE(player->IsCarryingWorker()) << "only the player's own house takes the player's worker";
    std::vector<WorkerSlotVXT*> filled;
    while (WorkerSlotVXT* s = house->GetAvailableSlot()) {
        s->InitWorker(all->Datas[0]);
        filled.push_back(s);
    }
    EXPECT_FALSE(house->Steal(player->GetWorkerCollector(), "player")) << "no free slot: not delivered";
    EXPECT_TRUE(player->IsCarryingWorker()) << "the carrier keeps the worker";
    for (WorkerSlotVXT* s : filled) s->RemoveWorker();

    // Delivered at the player's steal point: a purchase counted, the rival's slot free again.
    const int bought = all->Datas[1]->BoughtCount();
    auto* ownTrigger = house->gameObject()->GetComponentInChildren<StealTrigger>();
    ASSERT_NE(ownTrigger, nullptr);
    WorkerSlotVXT* into = house->GetAvailableSlot();
    ownTrigger->OnPlayerStay(player);
    EXPECT_FALSE(player->IsCarryingWorker());
    ASSERT_NE(into->Worker(), nullptr);
    EXPECT_EQ(into->Worker()->Data()->ID, all->Datas[1]->ID);
    EXPECT_EQ(all->Datas[1]->BoughtCount(), bought + 1);
    EXPECT_TRUE(from->CanGetWorker());
    EXPECT_EQ(from->StealingPlayer(), nullptr);
    EXPECT_FALSE(stolen->gameObject()->activeSelf()) << "the carried object went back to its pool";

    // A worker of the player's house taken by a thief and brought back sits again, its lost money stored 0.
    WorkerSlotSaverVXT* saver = SaverOf(house, into);
    into->Producer()->SetCurrentValue(BigNumber(25.0));
    WorkerVXT* mine = into->Steal();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(PlayerPrefs::GetString(Key("slot_worker_id_", saver->ID)), all->Datas[1]->ID)
        << "still stored during the theft";
    mine->BackToLastSlot();
    EXPECT_EQ(into->Worker(), mine);
    EXPECT_EQ(mine->transform()->parent(), into->characterSlot.Get());
    EXPECT_TRUE(into->Producer()->IsActivated);
    EXPECT_EQ(PlayerPrefs::GetString(Key("slot_worker_id_", saver->ID)), all->Datas[1]->ID);
    EXPECT_MONEY_EQ(PrefsExtension::GetBigNumber(Key("slot_worker_money_", saver->ID), BigNumber(1.0)),
                    BigNumber::Zero);
    // Removing a worker leaves nothing to sell or earn.
    into->RemoveWorker();
    auto* sell = dynamic_cast<ZOVExtension::GUI::IWorldButtonPoint*>(into->sellButton.Get());
    EXPECT_FALSE(sell->Interactable());
    EXPECT_FALSE(into->Producer()->IsActivated);
}

TEST_F(WorkerRoadTest, ARestartDuringALuckyDrawLeavesNothingOfTheOldWorldInTheStore) {
    StartUp();
    const auto box = WorldWorkersExtension::AllLuckys(world.get())->Datas.front();
    WorkerSlotVXT* opening = house->GetAvailableSlot();
    ASSERT_NE(opening->InitWorker(box), nullptr);
    opening->RandomWorker();
    // The ten spins take about 1.6 s: the restart comes with the result due inside the loader's first
    // second, while the old world still runs.
    RunSeconds(1.2);
    ASSERT_TRUE(opening->IsOpening);
    const platform::Handle<WorkerSlotVXT> oldSlot(opening);
    const platform::Handle<WorkerHouseVXT> oldHouse(house);
    GameplayManagerVXT::Ins()->RestartGame();
    ASSERT_TRUE(rt->RunUntil([&] { return !oldSlot || !oldSlot->IsOpening; }, Frames(2.0)));
    ASSERT_TRUE(oldSlot) << "the draw ended in the old world, before it was unloaded";
    EXPECT_NE(oldSlot->Worker(), nullptr) << "and showed its result there";

    ASSERT_TRUE(rt->RunUntil(
        [&] { return !oldHouse && !WorldLoaderVXT::Ins()->IsLoading() && WorkerHouseVXT::PlayerHouse(); },
        Frames(10.0)));
    WorkerHouseVXT* fresh = WorkerHouseVXT::PlayerHouse();
    EXPECT_TRUE(fresh->GetUsingSlots().empty()) << "the new house restores nothing";
    for (const auto& s : fresh->savers) {
        SCOPED_TRACE(s.Get()->ID);
        EXPECT_EQ(PlayerPrefs::GetString(Key("slot_worker_id_", s.Get()->ID), ""), "");
        EXPECT_FALSE(PlayerPrefs::HasKey(Key("slot_worker_money_", s.Get()->ID)));
    }
}

TEST_F(WorkerRoadTest, SkippingABoxWaitAndUnlockingASlotHappenOnlyForAnEarnedAd) {
    StartUp();
    using platform::AdFormat;
    const auto box = WorldWorkersExtension::AllLuckys(world.get())->Datas.front();
    WorkerSlotVXT* slot = house->GetAvailableSlot();
    ASSERT_NE(slot->InitWorker(box), nullptr);
    auto* open = dynamic_cast<ZOVExtension::GUI::IWorldButtonPoint*>(slot->randomButton.Get());
    auto* skip = dynamic_cast<ZOVExtension::GUI::IWorldButtonPoint*>(slot->skipWaitButton.Get());
    ASSERT_TRUE(open && skip);
    EXPECT_TRUE(skip->Interactable());

    WorkerSlotSaverVXT* locked = nullptr;
    for (const auto& s : house->savers)
        if (s.Get()->slot.Get()->IsLocked) locked = s.Get();
    ASSERT_NE(locked, nullptr);

    for (const bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "earned" : "refused");
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        slot->SkipWait();
        EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), WorkerSlotVXT::kSkipWaitPlacement);
        const int bursts = SpawnedEffects("Lucky Box Skip");
        EndRewardedAd(earned);
        EXPECT_EQ(SpawnedEffects("Lucky Box Skip") - bursts, earned ? 1 : 0);
        EXPECT_EQ(slot->IsSkipping, earned);
        EXPECT_EQ(open->Interactable(), earned) << "the box opens before its wait only after an earned ad";
        EXPECT_EQ(skip->Interactable(), !earned);

        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        locked->ClickUnlock();
        EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "unlock_slot" + locked->ID);
        EndRewardedAd(earned);
        EXPECT_EQ(locked->slot.Get()->IsLocked, !earned);
        EXPECT_EQ(locked->IsLocked(), !earned) << "stored";
        EXPECT_EQ(locked->lockGroup.Get()->activeSelf(), !earned);
    }
    EXPECT_TRUE(locked->slot.Get()->CanGetWorker()) << "an unlocked empty slot is free";
}

TEST_F(WorkerRoadTest, AFullHouseMakesRoomBySellingItsCheapestWorkerFirstInListOrder) {
    StartUp();
    const auto all = WorldWorkersExtension::AllWorkers(world.get());
    const auto cheap = all->Datas[0];
    const auto dear = all->Datas[1];
    std::vector<WorkerSlotVXT*> order;
    while (WorkerSlotVXT* s = house->GetAvailableSlot()) {
        // Every slot but the third and fifth gets the dearer worker.
        s->InitWorker(order.size() == 2 || order.size() == 4 ? cheap : dear);
        order.push_back(s);
    }
    ASSERT_GE(order.size(), 5u);
    EXPECT_FALSE(house->HasAvailableSlot());
    EXPECT_EQ(house->GetCheapestSlot(), order[2]) << "the first of the equally cheap";
    world->SetMoney(BigNumber(100.0));
    const BigNumber waiting = order[2]->Producer()->CurrentValue();
    WorkerSlotVXT* given = house->AcquireAvailableSlot();
    EXPECT_EQ(given, order[2]);
    EXPECT_TRUE(given->CanGetWorker());
    EXPECT_MONEY_EQ(world->Money(), BigNumber(100.0) + cheap->Price * 0.5 + waiting) << "sold, not dropped";
    // Asked on any house, it works on the player's.
    given->InitWorker(cheap);
    WorkerHouseVXT* rival = nullptr;
    for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>(true))
        if (h != house) rival = h;
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->AcquireAvailableSlot(), order[2]);

    // Money waiting in a box or in a slot being stolen from is not the house's to collect.
    RunSeconds(1.5);
    order[0]->RemoveWorker();
    order[0]->InitWorker(WorldWorkersExtension::AllLuckys(world.get())->Datas.front());
    order[0]->Producer()->Init(BigNumber(500.0));
    order[1]->Producer()->Init(BigNumber(700.0));
    ASSERT_NE(order[1]->Steal(), nullptr);
    BigNumber expected;
    for (size_t i = 2; i < order.size(); ++i) expected = expected + order[i]->Producer()->CurrentValue();
    EXPECT_MONEY_EQ(house->GetMoneyEarned(), expected);
}

}  // namespace
