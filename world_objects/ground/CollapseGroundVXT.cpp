/*
 * Turns contact with the player into a collapse, after a shake if one is set, and later into a
 * respawn. The player callbacks all lead to Touch, where isCollapsed lets the first contact
 * through and holds back the rest until Respawn clears it. Respawn is reached from the delayed
 * call or from the replay event.
 */
#include "world_objects/ground/CollapseGroundVXT.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(CollapseGroundVXT, "CollapseGroundVXT")
    .Field("toggler", &CollapseGroundVXT::toggler)
    .Field("autoRespawn", &CollapseGroundVXT::autoRespawn)
    .Field("timeRespawn", &CollapseGroundVXT::timeRespawn)
    .Field("shakeBeforeCollapse", &CollapseGroundVXT::shakeBeforeCollapse)
    .Field("timeShake", &CollapseGroundVXT::timeShake)
    .Field("shakeStrength", &CollapseGroundVXT::shakeStrength)
    .Field("vibrato", &CollapseGroundVXT::vibrato)
    .Field("collapseSound", &CollapseGroundVXT::collapseSound);

void CollapseGroundVXT::Start() {
    if (BaseToggler* t = toggler.Get()) t->SetState(false);
    Own(GameplayManagerVXT::OnReplay.Subscribe([this] { Respawn(); }));
}

void CollapseGroundVXT::OnDestroy() {
    respawnTween.Kill();
    shakeTween.Kill();
}

void CollapseGroundVXT::OnPlayerEnter(PlayerVXT*) {
    Touch();
}

void CollapseGroundVXT::OnPlayerLanded(PlayerVXT*) {
    Touch();
}

void CollapseGroundVXT::OnPlayerStanding(PlayerVXT*) {
    Touch();
}

void CollapseGroundVXT::Touch() {
    if (isCollapsed) return;
    // Set before the shake, not at the collapse, because further contacts can come while the floor
    // shakes and would start a second one.
    isCollapsed = true;
    if (!shakeBeforeCollapse) {
        Collapse();
        return;
    }
    // Taken before the tween moves the floor, so StopShake has the true rest position to go back
    // to.
    shakeOrigin_ = transform()->localPosition();
    shakeTween =
        platform::Tween::ShakePosition(transform(), timeShake, shakeStrength, vibrato, 90.0f, false, true)
            .SetEase(platform::Ease::Linear)
            .SetLink(gameObject())
            .OnComplete([this] { Collapse(); });
}

void CollapseGroundVXT::Collapse() {
    if (BaseToggler* t = toggler.Get()) t->Open(nullptr);
    GroundEffects::PlaySound(collapseSound);
    if (!autoRespawn) return;
    respawnTween.Kill();
    respawnTween = platform::Tween::DelayedCall(
                       timeRespawn, [this] { Respawn(); }, true)
                       .SetLink(gameObject());
}

void CollapseGroundVXT::StopShake() {
    // A shake cut short would leave the floor wherever it had shaken to.
    if (shakeTween.IsActive()) transform()->SetLocalPosition(shakeOrigin_);
    // Killed after the test above, which needs the tween still active.
    shakeTween.Kill();
}

void CollapseGroundVXT::Respawn() {
    isCollapsed = false;
    StopShake();
    // A replay can come before the delayed call is due; left running, that call would undo the
    // next collapse too early.
    respawnTween.Kill();
    if (BaseToggler* t = toggler.Get()) t->SetState(false);
}
