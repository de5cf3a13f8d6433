/*
 * Turns the door about its local y axis, either to an open angle chosen by the side someone stands
 * on or in a short rattle when locked. BeInteract picks between Open and DoLock, which animate
 * through the one tween handle swing_; Init and OnReplay go through SetState, which jumps to the
 * end state. Closed is local rotation zero throughout. Open stores in isOpenReplay what the next
 * replay restores.
 */
#include "world_objects/interact/DoorVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_CONTENT_REGISTRAR(DoorVXT) =
    InteractableObjectVXT::RegisterFields(platform::TypeRegistry::Instance().Component<DoorVXT>("DoorVXT"))
        .Field("openTime", &DoorVXT::openTime)
        .Field("reverseAngle", &DoorVXT::reverseAngle)
        .Field("angle", &DoorVXT::angle)
        .Field("isOpenReplay", &DoorVXT::isOpenReplay)
        .Field("axis", &DoorVXT::axis)
        .Field("isLocked", &DoorVXT::isLocked)
        .Field("lockSound", &DoorVXT::lockSound)
        .Field("openSound", &DoorVXT::openSound);

namespace {
constexpr float kRattleAngle = 5.0f;     // degrees
constexpr float kRattleStepTime = 0.1f;  // seconds of game time, each way
}  // namespace

void DoorVXT::Init(bool startState) {
    SetState(startState);
    // Until a use changes it, a replay returns the door to its load state.
    isOpenReplay = startState;
    interactable = true;
    replay_ = GameplayManagerVXT::OnReplay.Subscribe([this] { OnReplay(); });
}

int DoorVXT::GetSideValue(const platform::Transform* target) const {
    // A missing target becomes the local origin, so its coordinate is 0 and falls to the negative
    // side below.
    const platform::Vector3 local =
        target ? transform()->InverseTransformPoint(target->position()) : platform::Vector3();
    float along = 0.0f;
    switch (axis) {
        case ZOVExtension::Animation::AnimAxis::X:
            along = local.x;
            break;
        case ZOVExtension::Animation::AnimAxis::Y:
            along = local.y;
            break;
        case ZOVExtension::Animation::AnimAxis::Z:
            along = local.z;
            break;
        default:
            return -1;
    }
    return along > 0.0f ? 1 : -1;
}

float DoorVXT::GetYAngle(const platform::Transform* target, float degrees) const {
    // With reverseAngle off the factor is -1: at 90 degrees, a target on the positive side gives 1
    // * -1 * 90 = -90, one on the other side 90.
    return static_cast<float>(GetSideValue(target) * GetReverseValue()) * degrees;
}

platform::Vector3 DoorVXT::GetOpenAngle(const platform::Transform* agent) const {
    return {0.0f, GetYAngle(agent, angle), 0.0f};
}

// Serves SetState, which is given no agent; null is a valid result and counts as the negative
// side.
const platform::Transform* DoorVXT::PlayerTransform() const {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const platform::Component* player = gameplay ? gameplay->PlayerComponent() : nullptr;
    return player ? player->transform() : nullptr;
}

void DoorVXT::KillSwing() {
    swing_.Kill();
    // A rattle cut short may never reach the step that clears this flag, and DoLock would then
    // refuse every later call.
    isDoingLock = false;
}

void DoorVXT::SetState(bool isOpen) {
    // A swing left running would carry the door on past the state asked for.
    KillSwing();
    transform()->SetLocalEulerAngles(isOpen ? GetOpenAngle(PlayerTransform()) : platform::Vector3());
}

void DoorVXT::BeInteract(PlayerVXT* player) {
    const platform::Transform* agent = player ? player->transform() : nullptr;
    if (isLocked)
        DoLock(agent);
    else
        Open(agent);
}

void DoorVXT::Open(const platform::Transform* agent) {
    GroundEffects::PlaySound(openSound);
    // One opening per round: the door takes no further use until OnReplay sets this again.
    interactable = false;
    // Interact marks the record before it calls BeInteract, so a door with a record reads true
    // here and stays open on replay. A direct BeInteract marks nothing, so an unused record still
    // reads false.
    isOpenReplay = data ? data->IsInteracted() : false;
    KillSwing();
    swing_ =
        platform::Tween::RotateLocal(transform(), GetOpenAngle(agent), openTime, platform::RotateMode::Fast)
            .SetLink(gameObject());
}

void DoorVXT::DoLock(const platform::Transform* target) {
    if (isDoingLock) return;
    isDoingLock = true;
    GroundEffects::PlaySound(lockSound);
    transform()->SetLocalEulerAngles(platform::Vector3());
    const platform::Vector3 rattle(0.0f, GetYAngle(target, kRattleAngle), 0.0f);
    // The rattle swings 5 degrees out in 0.1 s and back in 0.1 s. The return leg is stored in
    // swing_ too, so KillSwing reaches whichever leg is running.
    swing_ = platform::Tween::RotateLocal(transform(), rattle, kRattleStepTime, platform::RotateMode::Fast)
                 .SetLink(gameObject())
                 .OnComplete([this] {
                     swing_ = platform::Tween::RotateLocal(transform(), platform::Vector3(), kRattleStepTime,
                                                           platform::RotateMode::Fast)
                                  .SetLink(gameObject())
                                  .OnComplete([this] { isDoingLock = false; });
                 });
}

void DoorVXT::OnReplay() {
    // The open side is worked out afresh from where the player stands at the replay, not from the
    // earlier use.
    SetState(isOpenReplay);
    interactable = true;
}

void DoorVXT::OnDestroy() {
    // The rattle's callbacks capture this door, so no tween may outlive it.
    swing_.Kill();
}
