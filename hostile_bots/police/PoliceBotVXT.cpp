/*
 * Plans the way to the player, decides whether a chase is allowed and carries out the hit.
 * CalculatePlayer refreshes canMoveToPlayer and PlayerPosition, which NeedChasePlayer and the
 * chase state then rely on. Attack turns and stops the bot and starts the action, whose hit event
 * runs LandHit and then the caller's complete step. isAttacking spans that time: Attack sets it,
 * and LandHit or the chase state clears it.
 */
#include "hostile_bots/police/PoliceBotVXT.h"

#include <utility>

#include "framework/extensions/TransformExtension.h"
#include "hostile_bots/police/GuardStateVXT.h"
#include "platform/navigation/NavMesh.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

ZOV_CONTENT_REGISTRAR(PoliceBotVXT) =
    PoliceBotVXT::RegisterFields(platform::TypeRegistry::Instance().Component<PoliceBotVXT>("PoliceBotVXT"));

using platform::Vector3;

void PoliceBotVXT::Init() {
    stateMachine = std::make_unique<ZOVExtension::StateMachine<PoliceBotVXT>>(this, updateInterval);
    if (NavmeshAgentControllerVXT* controller = AgentController()) controller->Active(true);
    // The guard state's entry heads for the second point; the teleport below puts the bot at the first.
    stateMachine->ChangeState<GuardStateVXT>();
    // With defaultReady off, NeedChasePlayer stays false until IsActive is set, so the bot walks
    // its guard points but does not chase.
    IsActive = defaultReady;
    OnReplay();
    Own(GameplayManagerVXT::OnReplay.Subscribe([this] { OnReplay(); }));
    if (platform::GameObject* group = ChasingGroup.Get()) group->SetActive(false);
}

void PoliceBotVXT::PlayerEnter(PlayerVXT* player) {
    BotVXT::PlayerEnter(player);
    OnEnterPlayerRange.Invoke(this);
}

void PoliceBotVXT::PlayerExit(PlayerVXT* player) {
    BotVXT::PlayerExit(player);
    OnExitPlayerRange.Invoke(GetInstanceID());
}

void PoliceBotVXT::CalculatePlayer() {
    const PlayerVXT* player = ChasePlayer();
    if (!player) {
        canMoveToPlayer = false;
        return;
    }
    platform::NavMeshHit hit;
    // A failed sample is the engine's infinite point: never a destination.
    if (!platform::NavMesh::SamplePosition(player->transform()->position(), hit, sampleDistance,
                                           platform::NavMesh::kAllAreas) ||
        !(hit.position.Magnitude() < kNoPoint)) {
        canMoveToPlayer = false;
        return;
    }
    PlayerPosition = hit.position;
    // Any status but PathInvalid counts as reachable, so a path that ends short of the player
    // still allows the chase.
    canMoveToPlayer = platform::NavMesh::CalculatePath(transform()->position(), PlayerPosition,
                                                       platform::NavMesh::kAllAreas, path_) &&
                      path_.status != platform::NavMeshPathStatus::PathInvalid;
}

PlayerTriggerAreaVXT* PoliceBotVXT::AttackArea() const {
    if (PlayerTriggerAreaVXT* area = attackArea.Get()) return area;
    return playerTriggerArea.Get();
}

bool PoliceBotVXT::IsPlayerInAttackArea() const {
    const PlayerTriggerAreaVXT* area = AttackArea();
    return area && area->stayingPlayer();
}

bool PoliceBotVXT::NeedChasePlayer() const {
    const PlayerVXT* player = ChasePlayer();
    // The player is tested for null before its flags are read. If lastTimePlayerEnter is 40 and
    // TimeToCatch is 2, the chase is allowed from 42 on, and leaving the attack area ends it at
    // once whatever the time.
    return IsActive && player && canMoveToPlayer && !player->IsUsingShield && !player->IsInvisible &&
           IsPlayerInAttackArea() && platform::Time::time() >= lastTimePlayerEnter + TimeToCatch;
}

void PoliceBotVXT::OnReplay() {
    NavmeshAgentControllerVXT* controller = AgentController();
    const PatrolAreaVXT* area = patrolArea.Get();
    const platform::Transform* first = area ? area->DefaultPoint() : nullptr;
    if (controller && first) controller->SetPosition(first->position());
}

bool PoliceBotVXT::IsAttackPlaying() const {
    const CharacterModelVXT* model = Model();
    const CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr;
    return animator && animator->IsDoingAction();
}

void PoliceBotVXT::Attack(PlayerVXT* player, std::function<void()> complete) {
    CharacterModelVXT* model = Model();
    CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr;
    if (!player || !animator) return;
    // The two tests differ: isAttacking still refuses a hit when the last action ended without its
    // hit event, until ChaseStateVXT clears it.
    if (animator->IsDoingAction() || isAttacking) return;
    isAttacking = true;
    ZOVExtension::TransformExtension::CharacterLook(transform(), player->transform());
    StopMove();
    attackComplete_ = std::move(complete);
    // Two handles only, so the hit's callback is kept without a heap block.
    platform::Handle<PoliceBotVXT> self(this);
    platform::Handle<PlayerVXT> target(player);
    animator->Action(
        ActionType::Attack, nullptr,
        [self, target] {
            PoliceBotVXT* bot = self.Get();
            if (!bot) return;
            // A bot that died between the start of the action and its hit event shoves nobody, but
            // the complete step below still runs.
            if (bot->IsAlive()) bot->LandHit(target.Get());
            // The member is emptied before the call, so the step runs once, and a new Attack
            // started from inside it keeps its own callback.
            if (auto done = std::exchange(bot->attackComplete_, nullptr)) done();
        },
        nullptr);
}

void PoliceBotVXT::LandHit(PlayerVXT* player) {
    if (player) {
        const Vector3 d = player->transform()->position() - transform()->position();
        // Height is dropped to keep the shove level: an offset of (3, 2, 4) becomes (3, 0, 4) with
        // length 5, so the direction is (0.6, 0, 0.8) and a force of 5 gives (3, 0, 4).
        Vector3 dir(d.x, 0.0f, d.z);
        const float length = dir.Magnitude();
        // A player at the same spot or straight above has no level direction; zero avoids the
        // division and gives no push.
        dir = length > 0.00001f ? dir / length : Vector3::Zero();
        if (PlayerVXT::Mover* mover = player->GetMover()) mover->AddEnvForce(dir * attackForce);
        OnAttackPlayer(player);
    }
    // Cleared even when the player is gone, or the next Attack would be refused.
    isAttacking = false;
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(attackSound);
}

void PoliceBotVXT::ViewFace() {
    VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins();
    if (!cameras) return;
    cameras->SetFollowDistance(CatchCftDistance);
    cameras->SetCameraFollow(CatchCFT.Get(), false);
}
