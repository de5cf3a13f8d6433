/*
 * Runs a police bot as a boss with its own count of hit points, apart from the base's health. Each
 * frame Calculating has a player who carries the required item attack; the item's hit comes back
 * through TakeDamage, and the last one runs Die. Defeat is kept in the boss and, if set, in its
 * data, and nearly every step checks it first. Listeners follow the fight through the HP, start
 * and end events.
 */
#include "hostile_bots/boss/BossVXT.h"

#include "characters/carry/StorageManagerVXT.h"
#include "hostile_bots/police/PoliceIdleStateVXT.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_CONTENT_REGISTRAR(BossVXT) =
    PoliceBotVXT::RegisterFields(platform::TypeRegistry::Instance().Component<BossVXT>("BossVXT"))
        .Field("totalHP", &BossVXT::totalHP)
        .Field("nameBoss", &BossVXT::nameBoss)
        .Field("requireItem", &BossVXT::requireItem)
        .Field("data", &BossVXT::data)
        .Field("door", &BossVXT::door)
        .Field("dieViewGroup", &BossVXT::dieViewGroup)
        .Field("timeWaitOpenDoor", &BossVXT::timeWaitOpenDoor)
        .Field("startTrigger", &BossVXT::startTrigger)
        .Field("AttackPoint", &BossVXT::AttackPoint);

void BossVXT::SetCurrentHP(int value) {
    currentHP = value;
    OnUpdateHP.Invoke(value, totalHP);
}

// The local flag covers a boss without data; the data lets a boss defeated earlier start out
// defeated.
bool BossVXT::IsDefeated() const {
    return defeated_ || (data && data->IsDefeated());
}

AnimationState BossVXT::GetAnimationState() const {
    return IsDefeated() ? AnimationState::Dead : PoliceBotVXT::GetAnimationState();
}

// The police set-up comes first, so that StayDown finds the state machine if one was made. A boss
// already defeated gets its door's state set at once, without the view that Die plays.
void BossVXT::Init() {
    PoliceBotVXT::Init();
    SetCurrentHP(totalHP);
    Own(GameplayManagerVXT::OnReplay.Subscribe([this] { OnReplay(); }));
    const bool defeated = IsDefeated();
    if (TogglerGroup* group = door.Get()) group->SetState(defeated);
    if (defeated) {
        StayDown();
        if (platform::GameObject* trigger = startTrigger.Get()) trigger->SetActive(false);
    }
}

void BossVXT::StayDown() {
    // The guard state would chase again (the boss's health is still alive), and the base's animation step
    // would stand it up: the idle state does nothing, and GetAnimationState keeps it lying dead.
    if (stateMachine) stateMachine->ChangeState<PoliceIdleStateVXT>();
    Deactive();
    StopMove();
    if (platform::GameObject* group = ChasingGroup.Get()) group->SetActive(false);
    // Lying down, it no longer stands in the way: a player it had cornered walks off its body.
    if (platform::Collider* body = GetComponent<platform::Collider>()) body->SetEnabled(false);
    CharacterModelVXT* model = Model();
    if (CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr) {
        animator->CancelAction();
        animator->ChangeState(AnimationState::Dead);
    }
}

void BossVXT::Calculating() {
    CalculatePlayer();
    PlayerAttack();
#ifdef ZOV_DEV_SHORTCUTS
    const platform::InputSystem& input = platform::InputSystem::Get();
    if (input.keyboardPresent() && input.GetKeyDown(platform::Key::B) && !IsDefeated()) {
        SetCurrentHP(0);
        Die();
    }
#endif
}

// A toggler may call this on a defeated boss; the early return keeps it down and sends no start
// event.
void BossVXT::Active() {
    if (IsDefeated()) return;
    PoliceBotVXT::Active();
    fighting_ = true;
    OnStartAttack.Invoke(nameBoss);
}

// No swing is asked for while the boss itself is attacking. The item must be in the player's
// storage, since player->Attack is reached only when HoldIfContain succeeds.
void BossVXT::PlayerAttack() {
    if (!IsActive || isAttacking || currentHP <= 0 || IsDefeated() || !requireItem) return;
    PlayerVXT* player = ChasePlayer();
    StorageManagerVXT* storage = player ? player->storage.Get() : nullptr;
    if (!storage || !storage->HoldIfContain(requireItem.get())) return;
    player->Attack(this);
}

// With totalHP 3, the hits leave 2, 1 and 0, and the third runs Die. A later hit changes nothing.
void BossVXT::TakeDamage() {
    if (currentHP <= 0 || IsDefeated()) return;
    SetCurrentHP(currentHP - 1);
    if (currentHP == 0) Die();
}

void BossVXT::Die() {
    if (IsDefeated()) return;
    if (platform::GameObject* trigger = startTrigger.Get()) trigger->SetActive(false);
    // Set before StayDown, so that GetAnimationState answers Dead when the base's animation step
    // follows in this frame.
    defeated_ = true;
    if (data) data->SetIsDefeated(true);
    StayDown();
    EndAttack();
    StartCoroutine(IEOpenDoorAfterView());
}

platform::Routine BossVXT::IEOpenDoorAfterView() {
    co_await CameraViewGroupVXT::ViewToEnd(dieViewGroup);
    if (TogglerGroup* shutter = door.Get()) shutter->Open();
}

// Only the hit points come back: defeated_ and the data stay as they are, so a beaten boss remains
// down.
void BossVXT::OnReplay() {
    SetCurrentHP(totalHP);
    EndAttack();
}

void BossVXT::EndAttack() {
    fighting_ = false;
    OnEndAttack.Invoke();
}

void BossVXT::OnDestroy() {
    // fighting_ is already false after Die or a replay, so the end event is not sent a second time
    // here.
    PoliceBotVXT::OnDestroy();
    // Its world left mid-fight: the bar must not stay up over the next one.
    if (fighting_) EndAttack();
}
