// The player's fight and handling steps: the spin attack, timed item actions, the item attack on the boss,
// and the knock-out by a rival bot's hit with its safe push-back.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/carry/ICarriedWorker.h"
#include "characters/health/GameplayUtilities.h"
#include "characters/items/ItemVXT.h"
#include "characters/player/ISpinAttackTarget.h"
#include "characters/player/PlayerVXT.h"
#include "framework/extensions/NavmeshExtension.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "ui_framework/audio/AudioManager.h"

using platform::Handle;
using platform::Transform;
using platform::Vector3;

namespace {

// One of the gameplay configuration's clips, when the configuration and a sound manager are there.
void PlayGameplayClip(std::shared_ptr<platform::AudioClip> GameAudioConfigVXT::*clip) {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const GameConfigsVXT* configs = gameplay ? gameplay->Configs() : nullptr;
    if (!configs || !configs->Audio) return;
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX((*configs->Audio).*clip);
}

// A live item (not destroyed, not back in its pool).
ItemVXT* LiveItem(const Handle<ItemVXT>& handle) {
    ItemVXT* item = handle.Get();
    return item && !item->IsInPool ? item : nullptr;
}

}  // namespace

void PlayerVXT::SpinAttack() {
    // A knocked-out player lies still: its hit would also cut the dead pose.
    if (IsCarryingWorker() || IsKnockedOut || !CanAction()) return;
    CharacterAnimatorVXT* a = Animator();
    // Checked last, so a refused attack does not spend the cooldown.
    if (!a || !spinTimer.Call()) return;
    if (soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->actionSounds);
    const Handle<PlayerVXT> self(this);
    a->Action(
        ActionType::Attack, nullptr,
        [self] {
            if (PlayerVXT* p = self.Get()) p->TryAttack();
        },
        // The cooldown counts from the end of the attack animation.
        [self] {
            if (PlayerVXT* p = self.Get()) p->spinTimer.ResetNextTime();
        });
}

void PlayerVXT::TryAttack() {
    if (!configs) return;
    std::vector<ISpinAttackTarget*> hit;
    for (platform::Collider* collider : platform::Physics::OverlapSphere(
             transform()->position(), configs->AttackRange, configs->AttackLayer)) {
        auto* target = collider->gameObject()->GetComponent<ISpinAttackTarget>();
        // A bot with several colliders is hit once.
        if (!target || std::find(hit.begin(), hit.end(), target) != hit.end()) continue;
        hit.push_back(target);
        target->BeAttacked(transform());
    }
}

void PlayerVXT::Action(ActionType type, const Transform* target, std::function<void()> callback,
                       std::function<void()> finish) {
    if (!CanAction()) return;
    CharacterAnimatorVXT* a = Animator();
    if (!a) return;
    if (target) Look(target);
    if (soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->actionSounds);
    a->Action(type, nullptr, std::move(callback), std::move(finish));
}

void PlayerVXT::PickUp(ItemVXT* item, const Transform* target, std::function<void()> finish) {
    if (!CanAction()) return;
    if (StorageManagerVXT* s = storage.Get()) s->StoreAllInBackpack();
    Action(
        ActionType::Item, target,
        [self = Handle<PlayerVXT>(this), it = Handle<ItemVXT>(item), finish = std::move(finish)] {
            PlayerVXT* p = self.Get();
            if (!p) return;
            if (p->soundConfigs && p->soundConfigs->Collect)
                if (auto* audio = ZOVExtension::Audio::AudioManager::Ins())
                    audio->PlaySFX(p->soundConfigs->Collect);
            if (StorageManagerVXT* s = p->storage.Get()) s->Collect(LiveItem(it), false);
            if (finish) finish();
        },
        nullptr);
}

void PlayerVXT::Collect(ItemVXT* item, bool jump) {
    if (soundConfigs && soundConfigs->Collect)
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(soundConfigs->Collect);
    if (StorageManagerVXT* s = storage.Get()) s->Collect(item, jump);
}

void PlayerVXT::Attack(BossVXT* boss) {
    if (!IsAlive) return;
    if (StorageManagerVXT* s = storage.Get()) s->Attack(boss);
}

void PlayerVXT::KnockOut(const Transform* from) {
    // Invisibility does not protect; the shield does.
    if (isRespawning || IsUsingShield || !IsAlive || IsKnockedOut) return;
    PlayGameplayClip(&GameAudioConfigVXT::Bonk);
    if (WorkerCollector* c = workerCollector.Get(); c && c->HasCollectedWorker()) {
        ICarriedWorker* worker = c->Pop();
        const std::string id = worker->CarriedWorkerID();
        worker->BackToLastSlot();
        if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
            analytics->LogEvent("steal_worker_fail", API::LogEvent::AnalyticsParameter("worker_id", id));
    }
    IsKnockedOut = true;
    Push(from, [self = Handle<PlayerVXT>(this)] {
        if (PlayerVXT* p = self.Get()) p->IsKnockedOut = false;
    });
}

void PlayerVXT::Push(const Transform* from, std::function<void()> finish) {
    // The 1.5 s wait runs on real time, after the push (which runs on game time) ends or is cut short.
    auto recover = [finish = std::move(finish)] {
        if (finish) platform::Tween::DelayedCall(kKnockOutRecoverySeconds, finish, true);
    };
    Mover* m = mover.Get();
    if (!m) {
        recover();
        return;
    }
    const Vector3 position = transform()->position();
    const Vector3 push = GameplayUtilities::GetPushVector(transform(), from);
    const platform::CharacterController* capsule = m->Controller();
    const float radius = capsule ? capsule->radius : 0.0f;
    const float height = capsule ? capsule->height : 0.0f;
    const int layer = m->configs ? m->configs->GroundCast.Layer : 0;
    Vector3 end = GameplayUtilities::GetSafePushPosition(position, push, radius, height, layer);
    // Onto the navigation mesh when a point of it lies near; otherwise the safe point itself, never the
    // infinite point a failed sample reports.
    Vector3 snapped;
    if (ZOVExtension::NavmeshExtension::TrySamplePosition(end, kPushSnapDistance, snapped)) end = snapped;
    m->Move(end, kKnockOutPushSpeed, std::move(recover));
}
