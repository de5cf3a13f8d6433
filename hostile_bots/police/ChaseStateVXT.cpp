#include "hostile_bots/police/ChaseStateVXT.h"

#include "hostile_bots/police/GuardStateVXT.h"
#include "hostile_bots/police/PoliceBotVXT.h"
#include "hostile_bots/police/PoliceIdleStateVXT.h"
#include "play_flow/configs/GameAudioConfigVXT.h"
#include "play_flow/configs/GameConfigsVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"

namespace {

void ShowChasing(PoliceBotVXT* bot, bool show) {
    if (platform::GameObject* group = bot->ChasingGroup.Get()) group->SetActive(show);
}

// The gameplay configuration's Bonk, as a sound effect.
void PlayBonk() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const GameConfigsVXT* configs = gameplay ? gameplay->Configs() : nullptr;
    if (!configs || !configs->Audio) return;
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(configs->Audio->Bonk);
}

}  // namespace

void ChaseStateVXT::Enter() {
    PoliceBotVXT* bot = Owner();
    if (NavmeshAgentControllerVXT* controller = bot->AgentController())
        if (platform::NavMeshAgent* agent = controller->Agent()) agent->speed = bot->chaseSpeed;
    ShowChasing(bot, true);
}

void ChaseStateVXT::Exit() {
    ShowChasing(Owner(), false);
}

void ChaseStateVXT::HandleLogic() {
    PoliceBotVXT* bot = Owner();
    if (!bot->IsAlive()) {
        stateMachine->ChangeState<PoliceIdleStateVXT>();
        return;
    }
    if (bot->isAttacking) {
        // A hit under way holds the chase. One whose action ended without its hit event (a clip without
        // the event, an action cut short while alive) is over, or the chase would stall for good.
        if (bot->IsAttackPlaying()) return;
        bot->isAttacking = false;
    }
    if (!bot->NeedChasePlayer()) {
        stateMachine->ChangeState<GuardStateVXT>();
        return;
    }
    PlayerVXT* player = bot->ChasePlayer();
    if (!player->IsAlive) return;
    if (NavmeshAgentControllerVXT* controller = bot->AgentController())
        controller->SetDestination(bot->PlayerPosition);
    if (bot->IsPlayerInAttackRange()) {
        platform::Log::Debug("Chasing player");
        bot->Attack(player, PlayBonk);
    }
}
