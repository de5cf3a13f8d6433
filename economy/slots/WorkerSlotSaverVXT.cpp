/*
 * Keeps a slot's worker id, waiting money and lock state in the preference store and puts them
 * back when the house becomes the player's. LoadPlayerData takes the world's id, subscribes to the
 * slot and the producer so that later changes are written as they happen, and then restores what
 * was stored. InitBot is the other way in: it sets the slot up from defaultLock alone and neither
 * reads the store nor subscribes. Once a restart is announced, the setters write nothing more.
 */
#include "economy/slots/WorkerSlotSaverVXT.h"

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "publisher/ads/AdManager.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

ZOV_REGISTER_COMPONENT(WorkerSlotSaverVXT, "WorkerSlotSaverVXT")
    .Field("ID", &WorkerSlotSaverVXT::ID)
    .Field("defaultLock", &WorkerSlotSaverVXT::defaultLock)
    .Field("slot", &WorkerSlotSaverVXT::slot)
    .Field("producer", &WorkerSlotSaverVXT::producer)
    .Field("lockGroup", &WorkerSlotSaverVXT::lockGroup)
    .Field("unlockButton", &WorkerSlotSaverVXT::unlockButton);

using ZOVExtension::BigNumber;
using ZOVExtension::PrefsExtension;
using ZOVExtension::GUI::IWorldButtonPoint;

namespace {

IWorldButtonPoint* Point(const platform::InterfaceRef<IWorldButtonPoint>& c) {
    return c.Get();
}

void ShowObject(const platform::Handle<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

std::string WorkerSlotSaverVXT::WorkerID() const {
    return platform::PlayerPrefs::GetString(Key(kWorkerKey), "");
}
void WorkerSlotSaverVXT::SetWorkerID(const std::string& id) {
    if (storeWiped_) return;
    platform::PlayerPrefs::SetString(Key(kWorkerKey), id);
}

BigNumber WorkerSlotSaverVXT::Money() const {
    return PrefsExtension::GetBigNumberKeepingUnreadable(Key(kMoneyKey), BigNumber::Zero);
}
void WorkerSlotSaverVXT::SetMoney(const BigNumber& money) {
    // A producer may go on earning after the restart event; without this guard its next income
    // would write an old sum back into the wiped store. The other two setters hold back for the
    // same reason.
    if (storeWiped_) return;
    // The key is built once and kept, because an earning producer brings a write every second.
    if (moneyKey_.empty()) moneyKey_ = Key(kMoneyKey);
    PrefsExtension::SetBigNumber(moneyKey_, money);
}

bool WorkerSlotSaverVXT::IsLocked() const {
    // defaultLock counts only until a lock state has been stored for this slot.
    return PrefsExtension::GetBool(Key(kLockedKey), defaultLock);
}
void WorkerSlotSaverVXT::SetIsLocked(bool locked) {
    if (storeWiped_) return;
    PrefsExtension::SetBool(Key(kLockedKey), locked);
}

void WorkerSlotSaverVXT::Start() {
    platform::Handle<WorkerSlotSaverVXT> self(this);
    if (IWorldButtonPoint* p = Point(unlockButton))
        p->SetOnClickEvent([self] {
            // The handle yields null once the saver is gone, so a late click does nothing.
            if (WorkerSlotSaverVXT* saver = self.Get()) saver->ClickUnlock();
        });
}

void WorkerSlotSaverVXT::LoadPlayerData() {
    const auto world = WorldLoaderVXT::PlayedWorld();
    worldId = world ? world->ID : std::string();
    // Refreshed at each load, after worldId is set and before the slot is touched, since money
    // events from here on are written under this key.
    moneyKey_ = Key(kMoneyKey);
    WorkerSlotVXT* s = slot.Get();
    MoneyProducerVXT* p = producer.Get();
    // A house is made the player's once per world scene; a second call must not store every change twice.
    if (!subscribed_) {
        subscribed_ = true;
        Own(GameplayManagerVXT::OnRestart.Subscribe([this] { storeWiped_ = true; }));
        if (s) {
            Own(s->OnSetWorker.Subscribe([this](WorkerVXT* worker) {
                SetWorkerID(worker && worker->Data() ? worker->Data()->ID : std::string());
            }));
            Own(s->OnRemoveWorker.Subscribe([this](WorkerVXT* /*worker*/) { SetWorkerID(""); }));
        }
        if (p) Own(p->OnUpdateMoney.Subscribe([this](const BigNumber& money) { SetMoney(money); }));
    }
    const auto all = WorldWorkersExtension::AllWorkers(world.get());
    // Taken into a local before the slot is touched, because the handlers subscribed above rewrite
    // the stored id when the slot's worker changes.
    const std::string storedId = WorkerID();
    const auto record = all && !storedId.empty() ? all->GetData(storedId) : nullptr;
    if (s) {
        s->SetOwner(true);
        s->SetLock(IsLocked());
    }
    ShowObject(lockGroup, s && s->IsLocked);
    if (record && s) {
        s->InitWorker(record);
        // Init is used instead of SetCurrentValue because its event would only write the sum just
        // read back into the store.
        if (p) p->Init(Money());
    } else if (!record && !storedId.empty() && all && !all->Datas.empty()) {
        // Only a list that is there and has records proves the worker unknown. With a missing or
        // empty list the stored id and money are left as they are, so a later load can still
        // restore them.
        PayOutMissingWorker(*world, storedId);
    }
    if (IWorldButtonPoint* b = Point(unlockButton)) b->SetInteractable(true);
    gameObject()->SetActive(true);
}

void WorkerSlotSaverVXT::PayOutMissingWorker(WorldDataVXT& world, const std::string& storedId) {
    const BigNumber money = Money();
    platform::Log::Error(platform::Format(
        "WorkerSlotSaver: \"{0}\" names the worker \"{1}\", which the world has no record of; the slot is "
        "emptied and its waiting {2} goes into the world's money",
        Key(kWorkerKey), storedId, money.ToString()));
    // Paid before the keys go: a quit in between pays it again rather than losing it.
    if (money > BigNumber::Zero) world.Get(money, 0, MoneySource::Other);
    // With both keys gone the next load reads an empty id, so it neither looks for the worker nor
    // pays the money a second time.
    platform::PlayerPrefs::DeleteKey(Key(kWorkerKey));
    platform::PlayerPrefs::DeleteKey(Key(kMoneyKey));
}

void WorkerSlotSaverVXT::InitBot() {
    if (WorkerSlotVXT* s = slot.Get()) s->SetLock(defaultLock);
    ShowObject(lockGroup, defaultLock);
    if (IWorldButtonPoint* b = Point(unlockButton)) b->SetInteractable(false);
    // A bot's slot that is locked by default disappears altogether, whereas a player's locked slot
    // stays visible with its lockGroup so that it can be unlocked.
    gameObject()->SetActive(!defaultLock);
}

void WorkerSlotSaverVXT::ClickUnlock() {
    WorkerSlotVXT* s = slot.Get();
    // The lock is checked at the click, so a slot that has been opened meanwhile does not ask for
    // another ad.
    if (!s || !s->IsLocked) return;
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    platform::Handle<WorkerSlotSaverVXT> self(this);
    ads->ShowRewardedVideo(kUnlockPlacement + ID, [self](bool earned) {
        WorkerSlotSaverVXT* saver = self.Get();
        // An ad that was not earned leaves the slot locked and the store unchanged, and the player
        // can click again.
        if (!earned || !saver) return;
        // Unlike the worker and the money, the lock has no subscription that stores it, so it is
        // written here by hand; slot and lockGroup are then brought into line with it.
        saver->SetIsLocked(false);
        if (WorkerSlotVXT* slot = saver->slot.Get()) slot->SetLock(false);
        ShowObject(saver->lockGroup, false);
    });
}
