/*
 * Turns the player's state into footsteps and movement particles once a frame. Update reads the
 * player and its mover and sets the particles from them, and while the player moves it also calls
 * FootStep, where a delay caller sets the pace. The player is only read, never changed.
 */
#include "characters/player/PlayerEffectorVXT.h"

#include "characters/player/PlayerVXT.h"

ZOV_REGISTER_COMPONENT(PlayerEffectorVXT, "PlayerEffectorVXT")
    .Field("soundConfigs", &PlayerEffectorVXT::soundConfigs)
    .Field("player", &PlayerEffectorVXT::player)
    .Field("walkCaller", &PlayerEffectorVXT::walkCaller)
    .Field("crouchCaller", &PlayerEffectorVXT::crouchCaller)
    .Field("movingParticle", &PlayerEffectorVXT::movingParticle)
    .Field("speedParticle", &PlayerEffectorVXT::speedParticle)
    .Field("landParticle", &PlayerEffectorVXT::landParticle)
    .Field("glideParticle", &PlayerEffectorVXT::glideParticle);

void PlayerEffectorVXT::Update() {
    const PlayerVXT* p = player.Get();
    const PlayerVXT::Mover* m = p ? p->GetMover() : nullptr;
    if (!m) return;
    if (m->isMoving) FootStep(*p);
    if (ParticlePlayerVXT* s = speedParticle.Get()) s->IsPlaying = p->IsSpeedUp;
    if (ParticlePlayerVXT* g = glideParticle.Get()) g->IsPlaying = p->IsGliding();
    if (ParticlePlayerVXT* d = movingParticle.Get()) {
        const bool on = m->isGrounded && m->isMoving;
        // The object is switched only when its state differs, not on each frame.
        if (d->gameObject()->activeSelf() != on) d->gameObject()->SetActive(on);
    }
}

void PlayerEffectorVXT::FootStep(const PlayerVXT& p) {
    ZOVExtension::DelayCaller& caller = p.isCrouching ? crouchCaller : walkCaller;
    const PlayerVXT::Mover* m = p.GetMover();
    const CharacterGraphicVXT* g = p.Graphic();
    const CharacterAnimatorVXT* a = p.Animator();
    // A missing graphic or animator does not silence the steps; only a vehicle or a running action
    // does.
    const bool may = !(g && g->HasVehicle()) && p.IsActivated && p.IsAlive && m->isGrounded &&
                     !p.IsFlying() && !m->IsClimbing && !(a && a->IsDoingAction());
    if (!may) {
        // The first step after moving again waits one full delay.
        caller.ResetNextTime();
        return;
    }
    // The caller is asked before the sounds are checked, so its timing does not depend on them.
    if (caller.Call() && soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->footStepRunSounds);
}
