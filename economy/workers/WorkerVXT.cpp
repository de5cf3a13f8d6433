/*
 * Drives one pooled worker from spawn to conveyor, walk, seat and back to the pool. SetData
 * dresses it from its record and Move starts the belt tween, which either runs out in
 * ReachConveyorEnd or is cut short by MoveToSlot, whose coroutine walks the worker over and ends
 * in the slot's WorkerEnter. isBought_ and isMovingToSlot_ tell Update whether to show it moving.
 * Tweens and the walk are kept as handles so that OnRecycled and ResetLife can stop them between
 * lives.
 */
#include "economy/workers/WorkerVXT.h"

#include "characters/animation/AnimationTypes.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/offers/WorkerUtilities.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "ui_framework/audio/AudioManager.h"

// RecyclableObject registers its own fields on the same type entry first, and the worker's fields
// are chained after them.
ZOV_CONTENT_REGISTRAR(WorkerVXT) = ZOVExtension::RecyclableObject::RegisterFields(
                                       platform::TypeRegistry::Instance().Component<WorkerVXT>("WorkerVXT"))
                                       .Field("graphic", &WorkerVXT::graphic)
                                       .Field("buyButton", &WorkerVXT::buyButton)
                                       .Field("buyArea", &WorkerVXT::buyArea)
                                       .Field("agent", &WorkerVXT::agent)
                                       .Field("inforBar", &WorkerVXT::inforBar)
                                       .Field("inforBarAnchor", &WorkerVXT::inforBarAnchor)
                                       .Field("auraTemplates", &WorkerVXT::auraTemplates)
                                       .Field("sizeUp", &WorkerVXT::sizeUp)
                                       .Field("baseSize", &WorkerVXT::baseSize)
                                       .Field("buySound", &WorkerVXT::buySound)
                                       .Field("auraParent", &WorkerVXT::auraParent);

namespace {

void Notify(const char* text) {
    if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(text);
}

}  // namespace

ZOVExtension::GUI::IWorldButtonPoint* WorkerVXT::BuyButton() const {
    return buyButton.Get();
}

WorkerSlotVXT* WorkerVXT::CurrentSlot() const {
    return currentSlot_.Get();
}

void WorkerVXT::SetCurrentSlot(WorkerSlotVXT* slot) {
    currentSlot_ = platform::Handle<WorkerSlotVXT>(slot);
}

void WorkerVXT::Start() {
    if (ZOVExtension::GUI::IWorldButtonPoint* button = BuyButton())
        button->SetOnClickEvent([self = platform::Handle<WorkerVXT>(this)] {
            if (WorkerVXT* worker = self.Get()) worker->Buy();
        });
}

// ---------------------------------------------------------------------------------------------------------
// The record

void WorkerVXT::SetData(WorkerPtr data) {
    data_ = std::move(data);
    // A null record clears data_ but leaves name, size, aura and model as they were.
    if (!data_) return;
    gameObject()->SetName(data_->Name);
    if (WorkerInforBarVXT* bar = inforBar.Get()) bar->SetData(*data_);

    // A seasonal worker is sized by the rarity it stands in for and wears the seasonal aura.
    const bool halloween = data_->Rarity == Rarity::Halloween;
    const int tier = halloween ? static_cast<int>(data_->SizeRarity) : static_cast<int>(data_->Rarity);
    const int auraIndex = halloween ? static_cast<int>(Rarity::Halloween) : static_cast<int>(data_->Rarity);

    if (CharacterGraphicVXT* g = graphic.Get()) {
        // With baseSize 1.0 and sizeUp 0.1, tier 3 gives 1.3. Only the graphic is scaled here; the
        // worker's own transform keeps its scale.
        const float size = baseSize + sizeUp * static_cast<float>(tier);
        g->transform()->SetLocalScale(platform::Vector3(size, size, size));
    }
    // Placed after the scaling above, because the anchor moves with the graphic and an earlier
    // read would give the position for the old size.
    if (WorkerInforBarVXT* bar = inforBar.Get())
        if (const platform::Transform* anchor = inforBarAnchor.Get())
            bar->transform()->SetPosition(anchor->position());
    SetAura(auraIndex);
    // A pooled worker keeps its model: a new life in the same skin swaps nothing.
    if (CharacterGraphicVXT* g = graphic.Get();
        g && data_->Skin && (data_->Skin != modelSkin_ || !g->Model())) {
        g->ChangeModel(data_->Skin);
        // Skins are compared by pointer, so another SkinDataVXT object with equal content still
        // counts as a new skin.
        modelSkin_ = data_->Skin;
    }
}

// Swaps the aura for the given tier. An aura that has gone back to the pool by itself no longer
// counts as worn, even though the handle still finds it, hence the IsInPool test.
void WorkerVXT::SetAura(int index) {
    // A pooled worker keeps its aura: a new life of the same tier swaps nothing.
    if (aura_ && !aura_.Get()->IsInPool && index == auraIndex_) return;
    if (ZOVExtension::RecyclableObject* old = aura_.Get()) old->Recycle();
    aura_.Reset();
    // Stored even if nothing is spawned below. The early return also needs a live aura_, so a
    // later call with the same index tries again.
    auraIndex_ = index;
    if (index < 0 || index >= static_cast<int>(auraTemplates.size())) return;
    const auto& templ = auraTemplates[static_cast<size_t>(index)];
    auto* pool = ZOVExtension::PoolObjects::Ins();
    if (!templ || !pool) return;
    platform::Transform* parent = auraParent.Get();
    // Without an auraParent the aura hangs on the worker itself.
    auto* spawned = pool->Spawn<ZOVExtension::RecyclableObject>(
        templ, platform::Handle<platform::Transform>(parent ? parent : transform()));
    if (!spawned) return;
    // A reused aura may carry a scale from its last use; at one it takes its size from its parent
    // alone.
    spawned->transform()->SetLocalScale(platform::Vector3::One());
    aura_ = platform::Handle<ZOVExtension::RecyclableObject>(spawned);
}

void WorkerVXT::SetBuyState(bool isBought) {
    isBought_ = isBought;
    if (ZOVExtension::GUI::IWorldButtonPoint* button = BuyButton()) button->SetInteractable(!isBought);
    if (platform::Collider* area = buyArea.Get()) area->SetEnabled(!isBought);
}

void WorkerVXT::Update() {
    CharacterGraphicVXT* g = graphic.Get();
    if (!g) return;
    if (CharacterModelVXT* model = g->Model())
        if (CharacterAnimatorVXT* animator = model->Animator())
            animator->ChangeState(AnimationState::Locomotion);
    // The same condition as IsMoving(): 1 on the belt or walking to a slot, 0 once seated.
    const float speed = !isBought_ || isMovingToSlot_ ? 1.0f : 0.0f;
    if (g->MoveSpeed() != speed) g->SetMoveSpeed(speed);
}

// ---------------------------------------------------------------------------------------------------------
// The conveyor

void WorkerVXT::Move(const platform::Vector3& start, const platform::Vector3& end, float speed) {
    platform::Transform* t = transform();
    // Set before the rotation, which is worked out from this transform towards end; the other
    // order would face the worker from its old place.
    t->SetPosition(start);
    t->SetRotation(ZOVExtension::TransformExtension::GetCharacterLookRotation(t, end));
    // A belt tween still running from an earlier Move would pull the same transform towards its
    // own end point.
    conveyorTween_.Kill();
    // Speed based, so the third argument is units per second and not a duration: 10 units at speed
    // 2 take 5 seconds.
    conveyorTween_ = platform::Tween::Move(t, end, speed)
                         .SetSpeedBased()
                         .SetEase(platform::Ease::Linear)
                         .OnComplete([self = platform::Handle<WorkerVXT>(this)] {
                             if (WorkerVXT* worker = self.Get()) worker->ReachConveyorEnd();
                         });
}

void WorkerVXT::ReachConveyorEnd() {
    // The record outlives the worker's life in the pool: the missed-worker offer may show it.
    const WorkerPtr record = data_;
    // Recycling leaves OnCollected set, since it is cleared by ResetLife at the next spawn, so the
    // handler can still be read below. It gets a worker that is already back in the pool.
    Recycle();
    // A copy: the handler may replace itself while it runs.
    if (auto handler = OnCollected) handler(this);
    if (WorkerUtilities* utilities = WorkerUtilities::Ins()) utilities->CheckShowMissWorker(record);
}

// ---------------------------------------------------------------------------------------------------------
// Buying and the walk to a slot

void WorkerVXT::Buy() {
    // A second click after the purchase, or a click before any record is set, does nothing.
    if (isBought_ || !data_) return;
    // The slot first: a purchase that would find no seat pays nothing.
    WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    WorkerSlotVXT* slot = house ? house->GetAvailableSlot() : nullptr;
    if (!slot) {
        Notify(kFullSlot);
        return;
    }
    const auto world = WorldLoaderVXT::PlayedWorld();
    // Spend both tests and pays, so it comes after the slot check. With no played world the player
    // sees the same notice as with too little money.
    if (!world || !world->Spend(data_->Price)) {
        Notify(kNotEnoughMoney);
        return;
    }
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins(); audio && buySound) audio->PlaySFX(buySound);
    const platform::Handle<WorkerSlotVXT> seat(slot);
    // This copy keeps the record alive through BeBought, even if a listener makes the worker drop
    // data_.
    const WorkerPtr record = data_;
    record->BeBought();
    // The bought-count listeners run first; the seat is taken only if it is still there for us.
    if (WorkerSlotVXT* s = seat.Get()) MoveToSlot(s);
}

void WorkerVXT::MoveToSlot(WorkerSlotVXT* slot) {
    if (!slot) return;
    // The belt tween has to go first: left running, it would fight the walk and in the end recycle
    // a bought worker through ReachConveyorEnd.
    conveyorTween_.Kill();
    slot->SetWorker(this);
    SetBuyState(true);
    // Raised once the slot is taken and the buy state is set, so the handler sees a worker that
    // already counts as bought.
    if (auto handler = OnCollected) handler(this);
    // Stops an earlier walk, so two routines never steer the agent to different slots.
    walk_.Stop();
    walk_ = StartCoroutine(IEMoveToSlot(platform::Handle<WorkerSlotVXT>(slot)));
}

// The slot travels as a handle because it can vanish between frames. Its move point is read once,
// so the walk does not follow a slot that moves.
platform::Routine WorkerVXT::IEMoveToSlot(platform::Handle<WorkerSlotVXT> slot) {
    isMovingToSlot_ = true;
    const WorkerSlotVXT* target = slot.Get();
    const platform::Transform* point = target ? target->MovePoint() : nullptr;
    // Without a move point the destination is where the worker stands: the distance is 0, the loop
    // below is skipped and the worker is seated without walking.
    const platform::Vector3 destination = point ? point->position() : transform()->position();
    if (NavmeshAgentControllerVXT* a = agent.Get()) {
        a->Active(true);
        // Off the belt onto the walkable ground first: an agent that starts off the mesh plans no path.
        a->SetPosition(transform()->position());
        a->SetDestination(destination);
    }
    // Checked before each wait. At 1.5 units the worker walks on; at exactly 1.0 or less it has
    // arrived.
    while ((transform()->position() - destination).Magnitude() > kArriveDistance) {
        co_await platform::NextFrame();
        // A slot that went with its world takes no one.
        if (!slot.Get()) co_return;
    }
    // Cleared before WorkerEnter, so the slot receives a worker that no longer reports itself as
    // moving.
    isMovingToSlot_ = false;
    if (WorkerSlotVXT* s = slot.Get()) s->WorkerEnter(this);
}

void WorkerVXT::EnterSlot(platform::Transform* point) {
    // The agent is switched off before the transform is placed by hand, so it does not go on
    // steering a seated worker.
    if (NavmeshAgentControllerVXT* a = agent.Get()) a->Active(false);
    platform::Transform* t = transform();
    t->SetParent(point, true);
    t->SetLocalPosition(platform::Vector3::Zero());
    t->SetLocalEulerAngles(platform::Vector3::Zero());
}

void WorkerVXT::BackToLastSlot() {
    WorkerSlotVXT* slot = CurrentSlot();
    if (!slot) {
        Recycle();
        return;
    }
    // The theft is closed before the worker is assigned again. There is no walk back: WorkerEnter
    // is called directly, wherever the thief had taken it.
    slot->FinishSteal();
    slot->SetWorker(this);
    slot->WorkerEnter(this);
}

// ---------------------------------------------------------------------------------------------------------
// Pool

void WorkerVXT::OnSpawn() {
    RecyclableObject::OnSpawn();
    ResetLife();
}

void WorkerVXT::OnRecycled() {
    // A parked worker keeps nothing running: tweens would otherwise go on moving it in the pool, and a lucky
    // box's countdown would finish for a slot it no longer sits in.
    conveyorTween_.Kill();
    showTween_.Kill();
    // Stops the walk routine, which would otherwise still reach WorkerEnter and seat a parked
    // worker.
    walk_.Stop();
    isMovingToSlot_ = false;
    if (WorkerInforBarVXT* bar = inforBar.Get()) bar->StopCountDown();
}

// Clears what the last life left, including the record, slot and handler that OnRecycled keeps.
// aura_ and modelSkin_ stay, which lets SetAura and SetData skip a swap when the next record looks
// the same.
void WorkerVXT::ResetLife() {
    conveyorTween_.Kill();
    showTween_.Kill();
    walk_.Stop();
    data_.reset();
    isMovingToSlot_ = false;
    currentSlot_.Reset();
    OnCollected = nullptr;
    SetBuyState(false);
    if (NavmeshAgentControllerVXT* a = agent.Get()) a->Active(false);
    if (WorkerInforBarVXT* bar = inforBar.Get()) bar->StopCountDown();
    // A scale tween killed halfway would otherwise pass its unfinished size on to the next life.
    transform()->SetLocalScale(platform::Vector3::One());
}
