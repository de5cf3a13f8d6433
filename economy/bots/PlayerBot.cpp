/*
 * Runs a rival bot that patrols, buys, steals, relocks its barrier and fights. Each frame Update
 * first lets the current state act, then sets the animation, then refreshes the speed, the chased
 * player and the buy flag, which the states read on the next frame. States choose their next step
 * through the queries here and walk with StartMove followed by repeated HeadFor calls until the
 * result is Reached or GaveUp. Awake must run before Init, because it creates the state machine
 * that Init switches to patrol. Hits and knock-backs finish in callbacks that hold the bot by
 * handle, since it may be gone by then.
 */
#include "economy/bots/PlayerBot.h"

#include <utility>

#include "characters/health/GameplayUtilities.h"
#include "economy/bots/IdleState.h"
#include "economy/bots/PatrolState.h"
#include "framework/extensions/NavmeshExtension.h"
#include "framework/extensions/RandomExtension.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/extensions/Vector3Extension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "ui_framework/audio/AudioManager.h"

namespace StealBot {

using platform::Handle;
using platform::Time;
using platform::Transform;

ZOV_CONTENT_REGISTRAR(PlayerBot) = ZOVExtension::RecyclableObject::RegisterFields(
                                       platform::TypeRegistry::Instance().Component<PlayerBot>("PlayerBot"))
                                       .Field("groundLayer", &PlayerBot::groundLayer)
                                       .Field("AttackRange", &PlayerBot::AttackRange)
                                       .Field("TimeToLockBase", &PlayerBot::TimeToLockBase)
                                       .Field("FreezeTime", &PlayerBot::FreezeTime)
                                       .Field("DisableLockBase", &PlayerBot::DisableLockBase)
                                       .Field("BuyTimer", &PlayerBot::BuyTimer)
                                       .Field("TimeToSteal", &PlayerBot::TimeToSteal)
                                       .Field("resetPositionTimer", &PlayerBot::resetPositionTimer)
                                       .Field("BaseSpeed", &PlayerBot::BaseSpeed)
                                       .Field("StealSpeed", &PlayerBot::StealSpeed)
                                       .Field("RandomAttackRange", &PlayerBot::RandomAttackRange)
                                       .Field("RandomAttackTimer", &PlayerBot::RandomAttackTimer)
                                       .Field("RandomAttackRate", &PlayerBot::RandomAttackRate)
                                       .Field("RandTimeChasePlayer", &PlayerBot::RandTimeChasePlayer)
                                       .Field("PatrolDelayTime", &PlayerBot::PatrolDelayTime)
                                       .Field("graphic", &PlayerBot::graphic)
                                       .Field("workerCollector", &PlayerBot::workerCollector)
                                       .Field("tutorialLinePrefab", &PlayerBot::tutorialLinePrefab)
                                       .Field("nameText", &PlayerBot::nameText)
                                       .Field("smokePrefab", &PlayerBot::smokePrefab)
                                       .Field("ownColors", &PlayerBot::ownColors)
                                       .Field("colorMarker", &PlayerBot::colorMarker);

// ---- creation and set-up

void PlayerBot::Awake() {
    agentController = GetComponent<NavmeshAgentControllerVXT>();
    stateMachine = std::make_unique<ZOVExtension::StateMachine<PlayerBot>>(this, kLogicInterval);
    if (CharacterGraphicVXT* g = graphic.Get())
        Own(g->OnChangeModel.Subscribe([this](CharacterModelVXT* model) { OnChangeModel(model); }));
    // An unstarted timer fires on its first check, so without this reset the bot would want to buy
    // in its very first frame.
    BuyTimer.ResetNextTime();
}

// The place where a stolen worker is carried belongs to the model, so a new skin must hand its own
// slot to the collector. Without a model or a collector the old slot stays.
void PlayerBot::OnChangeModel(CharacterModelVXT* model) {
    WorkerCollector* c = workerCollector.Get();
    if (!c || !model) return;
    c->SetNewSlot(model->StealSlot.Get());
}

void PlayerBot::Init(const Vector3& position) {
    // Restarts the wait, so the first patrol step does not send the freshly placed bot home.
    resetPositionTimer.ResetNextTime();
    if (NavmeshAgentControllerVXT* a = agentController.Get()) {
        a->Active(true);
        a->SetPosition(position);
    } else {
        transform()->SetPosition(position);
    }
    stateMachine->ChangeState<PatrolState>();
    const DataManagerVXT* data = DataManagerVXT::Ins();
    const auto& skins = data ? data->ShopSkins() : nullptr;
    if (skins && !skins->Datas.empty()) {
        // The upper bound is exclusive: with 4 skins the pick is 0 to 3. An entry that is not a
        // SkinDataVXT leaves the current model on.
        const int pick = platform::Random::Range(0, static_cast<int>(skins->Datas.size()));
        if (auto skin = std::dynamic_pointer_cast<SkinDataVXT>(skins->Datas[static_cast<size_t>(pick)]))
            if (CharacterGraphicVXT* g = graphic.Get()) g->ChangeModel(skin);
    }
    WearOwnColor();
}

// Takes the lowest colour index no other bot wears. With three colours and others wearing 0 and 2
// it picks 1; with all three worn it falls back to 0. The index stays -1 when there are no
// colours, which other bots read as wearing none.
void PlayerBot::WearOwnColor() {
    ownColorIndex_ = -1;
    if (ownColors.empty()) return;
    std::vector<bool> worn(ownColors.size(), false);
    platform::VisitObjectsOfType<PlayerBot>([&](PlayerBot* other) {
        // The upper bound matters because the other bot's index refers to its own colour list,
        // which may be longer than this one.
        if (other != this && other->ownColorIndex_ >= 0 &&
            other->ownColorIndex_ < static_cast<int>(worn.size()))
            worn[static_cast<size_t>(other->ownColorIndex_)] = true;
        return true;
    });
    // With more bots than colours, the colours go round again.
    size_t pick = 0;
    while (pick < worn.size() && worn[pick]) ++pick;
    if (pick == worn.size()) pick = 0;
    ownColorIndex_ = static_cast<int>(pick);
    const platform::Color color = ownColors[pick];
    if (platform::Text* t = nameText.Get()) t->SetColor(color);
    if (platform::Renderer* r = colorMarker.Get())
        if (platform::Material* m = r->material()) m->SetColor(color);
}

void PlayerBot::SetHouse(IBotHouse* house) {
    // IBotHouse is not a component itself, so the cast crosses over to the component side of the
    // same object, which is what the reference is made from.
    house_ = platform::InterfaceRef<IBotHouse>::Of(dynamic_cast<platform::Component*>(house));
}

void PlayerBot::SetHouse(platform::Component& house) {
    house_ = platform::InterfaceRef<IBotHouse>::Of(&house);
}

void PlayerBot::SetName(const std::string& name) {
    name_ = name;
    if (platform::Text* t = nameText.Get()) t->SetText(name);
}

// ---- queries

IBotHouse* PlayerBot::House() const {
    return house_.Get();
}

// The house to rob, or null when there is no player house, it does not implement IBotHouse, or it
// is this bot's own house. Callers must check for null on each use.
IBotHouse* PlayerBot::TargetHouse() const {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    IWorldHouse* playerHouse = gameplay ? gameplay->PlayerHouse() : nullptr;
    // The player's house changes only when the player is given another one: cast once per change.
    static const IWorldHouse* castFrom = nullptr;
    // Static, so all bots share one cached cast. It is redone when the player's house pointer
    // changes or when the reference no longer resolves.
    static platform::InterfaceRef<IBotHouse> target;
    if (playerHouse != castFrom || (playerHouse && !target.Get())) {
        castFrom = playerHouse;
        target = dynamic_cast<IBotHouse*>(playerHouse)
                     ? platform::InterfaceRef<IBotHouse>::Of(dynamic_cast<platform::Component*>(playerHouse))
                     : platform::InterfaceRef<IBotHouse>();
    }
    IBotHouse* t = playerHouse ? target.Get() : nullptr;
    return t == House() ? nullptr : t;
}

// The registered player component may be a PlayerVXT or another component on the same game object;
// the second case needs the lookup.
PlayerVXT* PlayerBot::Player() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    platform::Component* c = gameplay ? gameplay->PlayerComponent() : nullptr;
    if (!c) return nullptr;
    if (c->Is<PlayerVXT>()) return static_cast<PlayerVXT*>(c);
    return c->gameObject()->GetComponent<PlayerVXT>();
}

// A player robbing this bot's house comes before a random fight, so a theft redirects a bot that
// is already chasing for fun.
PlayerVXT* PlayerBot::ChasePlayer() const {
    if (PlayerVXT* p = stealingPlayer.Get()) return p;
    return attackingPlayer.Get();
}

bool PlayerBot::IsCarryingWorker() const {
    const WorkerCollector* c = workerCollector.Get();
    return c && c->HasCollectedWorker();
}

// True for FreezeTime seconds after the bot's barrier was broken: broken at 100 with a FreezeTime
// of 5, it holds until 105. During that time the bot neither relocks nor starts a chase from
// patrol, which gives the player time to use the opening.
bool PlayerBot::freezeAfterBreakLock() const {
    const IBotHouse* h = House();
    return h && Time::time() < h->BarrierLastUnlockTime() + FreezeTime;
}

// Becomes true while some lock time is still left, so the walk to the barrier can begin before it
// opens. LockBaseState then does the actual locking near zero.
bool PlayerBot::NeedLockBase() const {
    const IBotHouse* h = House();
    return !DisableLockBase && h && !freezeAfterBreakLock() && h->BarrierTimeLock() < TimeToLockBase;
}

bool PlayerBot::CanStealPlayer() const {
    const IBotHouse* t = TargetHouse();
    if (!CanSteal || !t || t->IsBarrierLocked()) return false;
    // The player's barrier must have been open for a while after it was broken: broken at 200 with
    // a TimeToSteal of 10, thefts may start from 210.
    if (Time::time() < t->BarrierLastUnlockTime() + TimeToSteal) return false;
    // A worker another thief already carries off is no reason to come: the bot would go back to patrolling at
    // once, and flip between the two every frame.
    for (int i = 0; i < t->SlotCount(); ++i)
        if (t->CanStealSlot(i)) return true;
    return false;
}

AnimationState PlayerBot::GetAnimationState() const {
    return isKnockedOut ? AnimationState::Dead : AnimationState::Locomotion;
}

CarryType PlayerBot::GetCarryType() const {
    return IsCarryingWorker() ? CarryType::HeadCarry : CarryType::None;
}

// ---- each frame

void PlayerBot::Update() {
    if (!stateMachine) return;
    stateMachine->CurrentState->HandleLogic();
    // The state is read again rather than kept from the line above, because HandleLogic may have
    // switched to another one.
    stateMachine->CurrentState->FrameUpdate();
    UpdateAnimator();
    UpdateLogic();
}

void PlayerBot::UpdateAnimator() {
    CharacterGraphicVXT* g = graphic.Get();
    CharacterModelVXT* model = g ? g->Model() : nullptr;
    CharacterAnimatorVXT* a = model ? model->Animator() : nullptr;
    // An attack in progress keeps the animator to itself; locomotion and carry poses resume once
    // it ends.
    if (!a || a->IsDoingAction()) return;
    a->ChangeState(GetAnimationState());
    if (const NavmeshAgentControllerVXT* agent = agentController.Get())
        g->SetMoveSpeed(agent->SpeedPercent());
    a->ChangeCarryType(GetCarryType());
}

void PlayerBot::UpdateLogic() {
    // Set each frame, so picking up or losing a worker changes the pace without the states having
    // to do it.
    if (NavmeshAgentControllerVXT* a = agentController.Get())
        a->SetSpeed(IsCarryingWorker() ? StealSpeed : BaseSpeed);
    const IBotHouse* h = House();
    // Overwritten each frame, so the chase after a thief ends by itself once nobody is stealing.
    stealingPlayer = h ? h->StealingPlayer() : nullptr;
    RandomFightCheck(Player());
    // The flag stays set until CompleteBuy clears it, so a purchase that falls due during a chase
    // or a relock is postponed, not lost.
    if (BuyTimer.Call()) NeedBuy = true;
}

// Starts, keeps or ends a random fight. Leaving the range or carrying a worker ends it at once; a
// carrying player is chased through stealingPlayer instead, and only by the bot whose house is
// being robbed.
void PlayerBot::RandomFightCheck(PlayerVXT* player) {
    if (!player || player->IsCarryingWorker() ||
        !ZOVExtension::Vector3Extension::IsInRange(transform()->position(), player->transform()->position(),
                                                   RandomAttackRange)) {
        attackingPlayer.Reset();
        return;
    }
    if (attackingPlayer.Get()) {
        if (Time::time() > lastTimeChasePlayer + maxTimeChasePlayer) attackingPlayer.Reset();
        return;
    }
    // The timer is asked first, so the chance is rolled once per firing. Rolling it every frame
    // would make a fight almost certain.
    if (RandomAttackTimer.Call() && ZOVExtension::RandomExtension::Bool(RandomAttackRate)) {
        maxTimeChasePlayer = ZOVExtension::RandomExtension::Random(RandTimeChasePlayer);
        lastTimeChasePlayer = Time::time();
        attackingPlayer = player;
    }
}

// ---- walking

void PlayerBot::StartMove() {
    // Begins a new walk: the time-out counts from now, and forgetting the destination makes the
    // next SetDestination plan a path even to the same point. Without this call a later walk would
    // inherit the old start time and could give up at once.
    moveStartTime_ = Time::time();
    hasDestination_ = false;
}

void PlayerBot::SetDestination(const Vector3& point) {
    NavmeshAgentControllerVXT* a = agentController.Get();
    // Returns before anything is recorded, so the same point is tried again once the agent is
    // active.
    if (!a || !a->IsActivated()) return;
    // Small shifts of a moving target keep the current path, so it is not planned anew every
    // frame.
    if (hasDestination_ && (point - lastDestination_).SqrMagnitude() <= kReplanDistance * kReplanDistance)
        return;
    a->SetDestination(point);
    lastDestination_ = point;
    hasDestination_ = true;
}

PlayerBot::MoveResult PlayerBot::HeadFor(const Vector3& point, float reach, bool inclusive) {
    const float d2 = (transform()->position() - point).SqrMagnitude();
    // Compares squared distances to avoid a root. With a reach of 3 the limit is 9; a bot exactly
    // 3 away has arrived only if inclusive is set. Arrival is tested before the time-out, so a
    // late arrival still counts as Reached.
    if (inclusive ? d2 <= reach * reach : d2 < reach * reach) return MoveResult::Reached;
    if (Time::time() - moveStartTime_ > kMoveTimeout) return MoveResult::GaveUp;
    SetDestination(point);
    return MoveResult::Moving;
}

void PlayerBot::SendHome() {
    const IBotHouse* h = House();
    const Transform* start = h ? h->StartPoint() : nullptr;
    if (!start) return;
    // An active agent is moved through its own SetPosition so that it and the transform agree; a
    // switched-off one leaves the transform free to be set directly.
    if (NavmeshAgentControllerVXT* a = agentController.Get(); a && a->IsActivated())
        a->SetPosition(start->position());
    else
        transform()->SetPosition(start->position());
    StartMove();
}

void PlayerBot::CheckResetPosition() {
    if (!resetPositionTimer.Call()) return;
    // The smoke must be spawned before SendHome, while the transform still holds the place the bot
    // vanishes from.
    if (smokePrefab)
        if (auto* pool = ZOVExtension::PoolObjects::Ins())
            pool->Spawn<ZOVExtension::RecyclableObject>(smokePrefab, transform()->position());
    SendHome();
}

// ---- the guide line

void PlayerBot::InitTutorial() {
    // Removes any earlier line first, so a bot has at most one.
    DestroyTutorial();
    PlayerVXT* player = Player();
    auto* pool = ZOVExtension::PoolObjects::Ins();
    if (!tutorialLinePrefab || !player || !pool) return;
    TutorialLineVXT* line = pool->Spawn<TutorialLineVXT>(tutorialLinePrefab, Handle<Transform>(transform()));
    if (!line) return;
    line->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
    line->SetTarget(player->transform(), transform());
    guideLine_ = line;
}

void PlayerBot::DestroyTutorial() {
    // The line may already have been recycled elsewhere; the pool check keeps it from being
    // returned twice.
    if (TutorialLineVXT* line = guideLine_.Get(); line && !line->IsInPool) line->Recycle();
    guideLine_.Reset();
}

// Also called when there was nothing to buy, so the full wait starts again either way.
void PlayerBot::CompleteBuy() {
    BuyTimer.ResetNextTime();
    NeedBuy = false;
}

// ---- fighting

void PlayerBot::Attack(PlayerVXT* player) {
    // A bot that lies knocked out does not swing.
    if (isKnockedOut || !player || isAttacking) return;
    CharacterGraphicVXT* g = graphic.Get();
    CharacterModelVXT* model = g ? g->Model() : nullptr;
    CharacterAnimatorVXT* a = model ? model->Animator() : nullptr;
    if (!a || a->IsDoingAction()) return;
    isAttacking = true;
    transform()->SetRotation(
        ZOVExtension::TransformExtension::GetCharacterLookRotation(transform(), player->transform()));
    if (NavmeshAgentControllerVXT* agent = agentController.Get()) agent->StopMove();
    // StopMove dropped the path, so the next walk has to plan even if its target has hardly moved.
    hasDestination_ = false;
    const Handle<PlayerBot> self(this);
    const Handle<PlayerVXT> target(player);
    a->Action(
        ActionType::Attack, nullptr,
        [self, target] {
            PlayerBot* bot = self.Get();
            if (!bot) return;
            // The moment of the hit ends a random fight: one fight, one blow. A thief is still
            // chased, because stealingPlayer is refreshed separately.
            bot->attackingPlayer.Reset();
            // Checked again here because the bot may have been knocked down between the start of
            // the swing and the hit.
            if (PlayerVXT* p = target.Get(); p && !bot->isKnockedOut) p->KnockOut(bot->transform());
        },
        [self] {
            if (PlayerBot* bot = self.Get()) bot->isAttacking = false;
        });
}

void PlayerBot::KnockBack(const Transform* target) {
    if (isKnockedOut) return;
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const GameConfigsVXT* configs = gameplay ? gameplay->Configs() : nullptr;
    if (configs && configs->Audio)
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(configs->Audio->Bonk);
    DestroyTutorial();
    bool sendHome = false;
    if (WorkerCollector* c = workerCollector.Get(); c && c->HasCollectedWorker()) {
        // The stolen worker goes back to the slot it came from, and the bot loses its leave to
        // steal, so CanStealPlayer refuses while CanSteal stays unset.
        if (ICarriedWorker* worker = c->Pop()) worker->BackToLastSlot();
        CanSteal = false;
        sendHome = true;
    }
    isKnockedOut = true;
    // Push cancels the swing, so the flag is cleared here rather than left to the action's end
    // callback; left set, it would block every later attack.
    isAttacking = false;
    Push(target, [self = Handle<PlayerBot>(this), sendHome] {
        PlayerBot* bot = self.Get();
        if (!bot) return;
        bot->isKnockedOut = false;
        if (sendHome) {
            // Being sent home now counts as the periodic reset, so patrol does not repeat it
            // shortly after.
            bot->resetPositionTimer.ResetNextTime();
            bot->SendHome();
        }
    });
}

void PlayerBot::Push(const Transform* target, std::function<void()> finish) {
    // Stops an earlier push and its pending wake-up, so an old finish callback cannot raise the
    // bot in the middle of the new fall.
    GameplayUtilities::KillPush(transform());
    recoverCall_.Kill();
    if (CharacterGraphicVXT* g = graphic.Get())
        if (CharacterModelVXT* model = g->Model())
            if (CharacterAnimatorVXT* a = model->Animator()) a->CancelAction();
    NavmeshAgentControllerVXT* agent = agentController.Get();
    float radius = 0.0f;
    float height = 0.0f;
    if (agent) {
        agent->StopMove();
        if (const platform::NavMeshAgent* nav = agent->Agent()) {
            radius = nav->radius;
            height = nav->height;
        }
    }
    const Vector3 position = transform()->position();
    const Vector3 push = GameplayUtilities::GetPushVector(transform(), target);
    Vector3 end = GameplayUtilities::GetSafePushPosition(position, push, radius, height, groundLayer);
    // Onto the navigation mesh when a point of it lies near; otherwise the safe point itself, never the
    // infinite point a failed sample reports.
    Vector3 snapped;
    if (ZOVExtension::NavmeshExtension::TrySamplePosition(end, kPushSnapDistance, snapped)) end = snapped;
    // The agent is off during the slide, otherwise it and the tween would both move the transform.
    if (agent) agent->Active(false);
    const Handle<PlayerBot> self(this);
    pushTween_ = GameplayUtilities::PushTo(transform(), end, kPushSpeed, [self, finish = std::move(finish)] {
        PlayerBot* bot = self.Get();
        if (!bot) return;
        // The wait runs on real time, so a slowed game does not keep the bot down longer.
        bot->recoverCall_ = platform::Tween::DelayedCall(
            kRecoverySeconds,
            [self, finish] {
                PlayerBot* b = self.Get();
                if (!b) return;
                // Must come before finish, because SendHome, which finish may call, places the bot
                // through the agent only when it is active.
                if (NavmeshAgentControllerVXT* a = b->agentController.Get()) a->Active(true);
                // The switched-off agent lost its path.
                b->hasDestination_ = false;
                if (finish) finish();
            },
            true);
    });
}

void PlayerBot::DrawGizmos() const {
    platform::DebugDraw::Sphere(transform()->position(), AttackRange, platform::Color::Red());
    platform::DebugDraw::Sphere(transform()->position(), RandomAttackRange, platform::Color::Red());
}

}  // namespace StealBot
