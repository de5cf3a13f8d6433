#include "tests/support/ScriptedPlayer.h"

#include <cmath>
#include <limits>

#include "characters/player/PlayerVXT.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Camera.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"

namespace soak {

using platform::Vector3;

namespace {

// The side of the belt the player walks on, and how far ahead of a worker it waits for the button.
constexpr float kBeltSideZ = 1.7f;
constexpr float kAheadOfWorker = 0.8f;
// Strolls stay this far around the player's house.
constexpr float kStrollRadius = 9.0f;

bool ButtonShown(const WorkerVXT* worker) {
    auto* point = dynamic_cast<WorldButtonVXT*>(worker->BuyButton());
    return point && point->SpawnedFollower() && point->Interactable();
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(platform::ScriptedInputSource& input, uint32_t seed)
    : input_(input), random_(seed) {}

double ScriptedPlayer::Uniform(double from, double to) {
    // The generator's raw output, so the sequence is the same with every standard library.
    return from + (to - from) * (static_cast<double>(random_()) / 4294967296.0);
}

PlayerVXT* ScriptedPlayer::Player() {
    if (!player_.Get()) player_ = platform::FindObjectOfType<PlayerVXT>();
    return player_.Get();
}

void ScriptedPlayer::SetStick(float x, float y) {
    if (x == stickX_ && y == stickY_) return;
    stickX_ = x;
    stickY_ = y;
    input_.Push(platform::InputEvent::Stick(platform::Vector2(x, y)));
}

void ScriptedPlayer::Steer(const Vector3& to) {
    const PlayerVXT* player = Player();
    Vector3 d = to - player->transform()->position();
    d.y = 0.0f;
    // The stick moves the player relative to the camera's yaw: turn the wanted direction back by it.
    const platform::Camera* cam = platform::Camera::main();
    const float yaw = cam ? cam->transform()->rotation().YawDegrees() : 0.0f;
    const Vector3 local = platform::Quaternion::Euler(0.0f, -yaw, 0.0f) * d.Normalized();
    // Whole steps of the stick: the same direction for some frames gives the same events and fewer of them.
    SetStick(std::round(local.x * 8.0f) / 8.0f, std::round(local.z * 8.0f) / 8.0f);
}

std::optional<Errand> ScriptedPlayer::BuyErrand() {
    WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
    const PlayerVXT* player = Player();
    if (!generator || !player) return std::nullopt;
    const auto world = generator->CurrentWorld();
    if (!world) return std::nullopt;
    const ZOVExtension::BigNumber money = world->Money();
    const Vector3 at = player->transform()->position();
    WorkerVXT* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (WorkerVXT* w : generator->Workers()) {
        if (!w->IsOnConveyor() || w->IsBought() || !w->Data() || money < w->Data()->Price) continue;
        const float distance = Vector3::Distance(at, w->transform()->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = w;
        }
    }
    if (!best) return std::nullopt;
    platform::Handle<WorkerVXT> worker(best);
    const float side = Uniform(0.0, 1.0) < 0.5 ? -kAheadOfWorker : kAheadOfWorker;
    Errand errand;
    errand.name = "buy";
    errand.target = [worker, side]() -> std::optional<Vector3> {
        const WorkerVXT* w = worker.Get();
        if (!w || !w->IsOnConveyor() || w->IsBought()) return std::nullopt;
        const Vector3 p = w->transform()->position();
        return Vector3(p.x + side, p.y, kBeltSideZ);
    };
    errand.within = 0.35f;
    errand.ready = [worker] { return worker.Get() && ButtonShown(worker.Get()); };
    errand.timeoutSeconds = 15.0;
    return errand;
}

Errand ScriptedPlayer::StrollErrand() {
    const float angle = static_cast<float>(Uniform(0.0, 2.0 * 3.14159265358979));
    const float radius = static_cast<float>(Uniform(1.0, kStrollRadius));
    const Vector3 to(home_.x + radius * std::cos(angle), home_.y, home_.z + radius * std::sin(angle));
    Errand errand;
    errand.name = "stroll";
    errand.target = [to]() -> std::optional<Vector3> { return to; };
    errand.within = 0.6f;
    errand.press.reset();
    errand.timeoutSeconds = 12.0;
    return errand;
}

void ScriptedPlayer::NextErrand() {
    ++counts_.errands;
    errandAge_ = 0.0;
    for (auto hook : {&ScriptedPlayer::FightErrand, &ScriptedPlayer::LockErrand, &ScriptedPlayer::SellErrand,
                      &ScriptedPlayer::CollectErrand}) {
        if ((errand_ = (this->*hook)())) break;
    }
    // Mostly to the belt, sometimes a stroll, so the player also crosses the rest of the town.
    if (!errand_ && Uniform(0.0, 1.0) < 0.7) errand_ = BuyErrand();
    if (!errand_) errand_ = StrollErrand();
    errandName_ = errand_->name;
}

void ScriptedPlayer::BeforeFrame(double frameSeconds) {
    if (keyHeld_) {
        input_.Push(platform::InputEvent::KeyUp(*keyHeld_));
        keyHeld_.reset();
    }
    PlayerVXT* player = Player();
    if (!player || !player->IsActivated) {
        SetStick(0.0f, 0.0f);
        errand_.reset();
        return;
    }
    if (!keyboardAnnounced_) {
        input_.Push(platform::InputEvent::KeyboardPresent(true));
        keyboardAnnounced_ = true;
    }
    if (!homeKnown_) {
        home_ = player->transform()->position();
        homeKnown_ = true;
    }
    if (!errand_) NextErrand();
    errandAge_ += frameSeconds;
    const std::optional<Vector3> target = errand_->target();
    if (!target || errandAge_ > errand_->timeoutSeconds) {
        ++counts_.abandoned;
        errand_.reset();
        SetStick(0.0f, 0.0f);
        return;
    }
    Vector3 d = *target - player->transform()->position();
    d.y = 0.0f;
    if (d.Magnitude() > errand_->within) {
        Steer(*target);
        // Now and then a jump on the way, as players do.
        if (Uniform(0.0, 1.0) < 0.002) {
            if (const platform::InputAction* jump = platform::InputSystem::Get().FindAction("Jump");
                jump && !jump->keys.empty()) {
                input_.Push(platform::InputEvent::KeyDown(jump->keys.front()));
                keyHeld_ = jump->keys.front();
                ++counts_.jumps;
            }
        }
        return;
    }
    SetStick(0.0f, 0.0f);
    if (errand_->ready && !errand_->ready()) return;
    if (errand_->press) {
        input_.Push(platform::InputEvent::KeyDown(*errand_->press));
        keyHeld_ = errand_->press;
        if (errand_->name == "buy") ++counts_.buyPresses;
    }
    ++counts_.finished;
    errand_.reset();
}

}  // namespace soak
