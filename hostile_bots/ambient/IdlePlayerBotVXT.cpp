/*
 * Dresses an ambient character once and then alternates walks and pauses. OnEnable starts a wait
 * for the data and the game; Init then picks skin and starting point, and from there Update polls
 * the agent and asks for the next walk. isInitialized separates the two phases, and Update does
 * nothing before it is set.
 */
#include "hostile_bots/ambient/IdlePlayerBotVXT.h"

#include <memory>

#include "platform/core/Random.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"

ZOV_REGISTER_COMPONENT(IdlePlayerBotVXT, "IdlePlayerBotVXT")
    .Field("changePositionCaller", &IdlePlayerBotVXT::changePositionCaller)
    .Field("movePoints", &IdlePlayerBotVXT::movePoints)
    .Field("agentController", &IdlePlayerBotVXT::agentController)
    .Field("graphic", &IdlePlayerBotVXT::graphic);

// Disabling and enabling during the wait can start it again; the guard in Init makes a second
// arrival harmless.
void IdlePlayerBotVXT::OnEnable() {
    if (!isInitialized) StartCoroutine(IEWaitForGame());
}

platform::Routine IdlePlayerBotVXT::IEWaitForGame() {
    co_await platform::WaitUntil([] {
        const DataManagerVXT* data = DataManagerVXT::Ins();
        return data && data->IsLoaded();
    });
    co_await platform::WaitUntil([] {
        const AppManagerVXT* app = AppManagerVXT::Ins();
        return app && app->IsInitialized();
    });
    Init();
}

// The index is used directly, so the upper bound has to be exclusive: 3 points give 0, 1 or 2. The
// pick can also be null when the chosen point no longer exists.
const platform::Transform* IdlePlayerBotVXT::RandomPoint() const {
    if (movePoints.empty()) return nullptr;
    const int index = platform::Random::Range(0, static_cast<int>(movePoints.size()));
    return movePoints[static_cast<size_t>(index)].Get();
}

void IdlePlayerBotVXT::Init() {
    if (isInitialized) return;
    isInitialized = true;
    CharacterGraphicVXT* view = graphic.Get();
    const DataManagerVXT* data = DataManagerVXT::Ins();
    const ListShopDataVXT* skins = data ? data->ShopSkins().get() : nullptr;
    if (view && skins && !skins->Datas.empty()) {
        const int index = platform::Random::Range(0, static_cast<int>(skins->Datas.size()));
        // An entry that is not a skin fails the cast, and the character keeps its present model.
        if (auto skin = std::dynamic_pointer_cast<SkinDataVXT>(skins->Datas[static_cast<size_t>(index)]))
            view->ChangeModel(skin);
    }
    if (CharacterModelVXT* model = view ? view->Model() : nullptr)
        if (CharacterAnimatorVXT* animator = model->Animator())
            animator->ChangeState(AnimationState::Locomotion);
    // Without an agent the bot still has its skin and animation but never walks.
    NavmeshAgentControllerVXT* agent = agentController.Get();
    if (!agent) return;
    agent->Active(true);
    // The bot is placed before the first walk is asked for. ChangePosition draws its own point,
    // which may be a different one.
    if (const platform::Transform* point = RandomPoint()) agent->SetPosition(point->position());
    ChangePosition();
}

void IdlePlayerBotVXT::ChangePosition() {
    NavmeshAgentControllerVXT* agent = agentController.Get();
    const platform::Transform* point = RandomPoint();
    if (agent && point) agent->RandomMove(point->position());
}

void IdlePlayerBotVXT::Update() {
    if (!isInitialized) return;
    const NavmeshAgentControllerVXT* agent = agentController.Get();
    const bool moving = agent && agent->IsMoving();
    if (CharacterGraphicVXT* view = graphic.Get()) view->SetMoveSpeed(moving ? 1.0f : 0.0f);
    if (!moving && changePositionCaller.Call()) ChangePosition();
    // isMoving still holds the last frame's value here, so the delay restarts once per stop and
    // not on every standing frame. It must be updated last.
    if (isMoving && !moving) changePositionCaller.ResetNextTime();
    isMoving = moving;
}
