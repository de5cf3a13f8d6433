#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "economy/barrier/AddBarrierTime.h"
#include "economy/barrier/HouseLockerVXT.h"
#include "economy/barrier/LockerGroup.h"
#include "economy/bots/PlayerBot.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/points/GetBoosterPoint.h"
#include "economy/points/GetBoosterPointVXT.h"
#include "economy/points/GetWorkerPoint.h"
#include "economy/slots/MoneyProducerVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/content/InterfaceRef.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/DesktopAdsService.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/booster/BoosterButtonVXT.h"
#include "screens/offers/GetMissingGUI.h"
#include "screens/offers/GetMoneyGUI.h"
#include "screens/offers/JetpackGUIVXT.h"
#include "screens/offers/SaveCollectionGUIVXT.h"
#include "screens/play/MoneyEarnedGroup.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "ui_framework/follower/IWorldButtonPoint.h"
#include "ui_framework/gui/BasePopupGUI.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"
#include "ui_framework/gui/RateStar.h"
#include "ui_framework/tutorial/ClickTutorial.h"

namespace soak {

using platform::Vector3;

namespace {

constexpr char kTown[] = "world_town";
constexpr char kCourse[] = "world_course";

// The side of the belt the player walks on (from the belt's line, toward the houses), and how far ahead of a
// worker it waits for the button.
constexpr float kBeltSideZ = 1.7f;
constexpr float kAheadOfWorker = 0.8f;
constexpr float kLeavingWithin = 5.0f;
// Strolls stay this far around the player's house.
constexpr float kStrollRadius = 9.0f;
// A careless player: after its first lock an open barrier is relocked at one errand in this many, so it
// stays open for a minute or so at a time and the rival bots get their chances to steal (and to be fought
// off).
constexpr double kRelockChance = 0.15;
constexpr float kTopUpBelowSeconds = 30.0f;

template <typename Point>
bool Shown(const Point* point) {
    return point && point->SpawnedFollower() && point->Interactable();
}

bool ButtonShown(const WorkerVXT* worker) {
    return Shown(dynamic_cast<WorldButtonVXT*>(worker->BuyButton()));
}

using ButtonRef = platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint>;

bool Interactable(const ButtonRef& button) {
    const auto* point = button.Get();
    return point && point->Interactable() && button.GetComponent()->gameObject()->activeInHierarchy();
}

// Money waiting in a producer below this is not worth the walk.
const ZOVExtension::BigNumber kWorthCollecting(20.0);

HouseLockerVXT* HomeLocker() {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    return home ? home->locker.Get() : nullptr;
}

template <typename T>
T* OfLocker(const HouseLockerVXT* locker) {
    if (!locker) return nullptr;
    for (T* c : platform::FindObjectsOfType<T>())
        if (c->locker.Get() == locker) return c;
    return nullptr;
}

// A place errand: walk there, press nothing.
Errand Walk(std::string name, platform::Handle<platform::Transform> to, float within, double timeout) {
    Errand errand;
    errand.name = std::move(name);
    errand.target = [to]() -> std::optional<Vector3> {
        const platform::Transform* t = to.Get();
        if (!t || !t->gameObject()->activeInHierarchy()) return std::nullopt;
        return t->position();
    };
    errand.within = within;
    errand.press.reset();
    errand.timeoutSeconds = timeout;
    return errand;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(platform::ScriptedInputSource& input, uint32_t seed)
    : input_(input), random_(seed), pointRandom_(seed ^ 0x9E3779B9u), popupRandom_(seed ^ 0x85EBCA6Bu) {}

double ScriptedPlayer::Uniform(double from, double to) {
    // The generator's raw output, so the sequence is the same with every standard library.
    return from + (to - from) * (static_cast<double>(random_()) / 4294967296.0);
}

double ScriptedPlayer::PointUniform(double from, double to) {
    return from + (to - from) * (static_cast<double>(pointRandom_()) / 4294967296.0);
}

double ScriptedPlayer::PopupUniform(double from, double to) {
    return from + (to - from) * (static_cast<double>(popupRandom_()) / 4294967296.0);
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
    // A worker about to leave the belt is gone before the player gets there.
    const platform::Transform* end = generator->endPoint.Get();
    for (WorkerVXT* w : generator->Workers()) {
        if (!w->IsOnConveyor() || w->IsBought() || !w->Data() || money < w->Data()->Price) continue;
        if (end && Vector3::Distance(end->position(), w->transform()->position()) < kLeavingWithin) continue;
        const float distance = Vector3::Distance(at, w->transform()->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = w;
        }
    }
    if (!best) return std::nullopt;
    platform::Handle<WorkerVXT> worker(best);
    const float side = Uniform(0.0, 1.0) < 0.5 ? -kAheadOfWorker : kAheadOfWorker;
    // Both worlds' belts run along x; the walk goes beside the line from the belt's start.
    const platform::Transform* start = generator->startPoint.Get();
    const float beltZ = (start ? start->position().z : 0.0f) + kBeltSideZ;
    Errand errand;
    errand.name = "buy";
    errand.target = [worker, side, beltZ]() -> std::optional<Vector3> {
        const WorkerVXT* w = worker.Get();
        if (!w || !w->IsOnConveyor() || w->IsBought()) return std::nullopt;
        const Vector3 p = w->transform()->position();
        return Vector3(p.x + side, p.y, beltZ);
    };
    errand.within = 0.35f;
    errand.ready = [worker] { return worker.Get() && ButtonShown(worker.Get()); };
    errand.timeoutSeconds = 15.0;
    return errand;
}

std::optional<Errand> ScriptedPlayer::FightErrand() {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    const PlayerVXT* me = Player();
    if (!home || !me) return std::nullopt;
    for (StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>()) {
        const WorkerCollector* collector = bot->GetWorkerCollector();
        const auto* carried = collector ? dynamic_cast<WorkerVXT*>(collector->CollectedWorker()) : nullptr;
        const WorkerSlotVXT* from = carried ? carried->CurrentSlot() : nullptr;
        if (!from || from->House() != home) continue;
        const platform::InputAction* attack = platform::InputSystem::Get().FindAction("Attack");
        if (!attack || attack->keys.empty()) return std::nullopt;
        Errand errand = Walk("fight", platform::Handle<platform::Transform>(bot->transform()), 1.2f, 20.0);
        errand.press = attack->keys.front();
        ++counts_.fights;
        return errand;
    }
    return std::nullopt;
}

std::optional<Errand> ScriptedPlayer::LockErrand() {
    const HouseLockerVXT* locker = HomeLocker();
    if (!locker || locker->IsLocked()) return std::nullopt;
    // The first lock of a run is always made; after that the player grows careless.
    if (counts_.locks > 0 && Uniform(0.0, 1.0) >= kRelockChance) return std::nullopt;
    const LockerGroup* plate = OfLocker<LockerGroup>(locker);
    if (!plate) return std::nullopt;
    Errand errand = Walk("lock", platform::Handle<platform::Transform>(plate->transform()), 0.4f, 20.0);
    errand.ready = [locker = platform::Handle<HouseLockerVXT>(HomeLocker())] {
        return !locker.Get() || locker.Get()->IsLocked();
    };
    ++counts_.locks;
    return errand;
}

std::optional<Errand> ScriptedPlayer::SellErrand() {
    WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home) return std::nullopt;
    // A lucky box that is ready opens first; then, with the house full, the cheapest worker that can be sold
    // goes (a box that still waits has no sell button, and asking for it would only time out).
    WorkerSlotVXT* pick = nullptr;
    ButtonRef button;
    for (WorkerSlotVXT* slot : home->GetUsingSlots()) {
        if (Interactable(slot->randomButton)) {
            pick = slot;
            button = slot->randomButton;
            break;
        }
    }
    if (!pick && !home->HasAvailableSlot()) {
        for (WorkerSlotVXT* slot : home->GetUsingSlots()) {
            const WorkerVXT* w = slot->Worker();
            if (!w || !w->Data() || !Interactable(slot->sellButton)) continue;
            if (!pick || w->Data()->Price < pick->Worker()->Data()->Price) pick = slot;
        }
        if (pick) button = pick->sellButton;
    }
    if (!pick || !button.Get()) return std::nullopt;
    const bool opening = button == pick->randomButton;
    Errand errand =
        Walk(opening ? "open" : "sell",
             platform::Handle<platform::Transform>(button.GetComponent()->transform()), 0.5f, 20.0);
    errand.press = platform::Key::E;
    // The button's label shows once the player stands in the slot's area: a few frames there, then E.
    errand.ready = [button, stood = 0]() mutable { return Interactable(button) && ++stood > 20; };
    ++(opening ? counts_.opens : counts_.sells);
    return errand;
}

std::optional<Errand> ScriptedPlayer::CollectErrand() {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home) return std::nullopt;
    const MoneyProducerVXT* best = nullptr;
    for (const auto& s : home->slots) {
        const WorkerSlotVXT* slot = s.Get();
        const MoneyProducerVXT* p = slot ? slot->moneyProducer.Get() : nullptr;
        if (!p || !p->IsCollectable || !(p->CurrentValue() > kWorthCollecting)) continue;
        if (!best || p->CurrentValue() > best->CurrentValue()) best = p;
    }
    const auto* area = best ? best->triggerArea.Get() : nullptr;
    if (!area) return std::nullopt;
    // Only now and then, so the money also piles up for the buying.
    if (Uniform(0.0, 1.0) < 0.6) return std::nullopt;
    ++counts_.collects;
    return Walk("collect", platform::Handle<platform::Transform>(area->transform()), 0.4f, 15.0);
}

std::optional<Errand> ScriptedPlayer::AdErrand() {
    if (Uniform(0.0, 1.0) > 0.04) return std::nullopt;
    // Minutes are bought for a barrier that is open or about to open, not piled onto hours of lock (that
    // would shut the thieves out for the whole run).
    if (const HouseLockerVXT* locker = HomeLocker(); locker && locker->timeLock > kTopUpBelowSeconds)
        return std::nullopt;
    const AddBarrierTime* point = OfLocker<AddBarrierTime>(HomeLocker());
    if (!point || !point->gameObject()->activeInHierarchy()) return std::nullopt;
    Errand errand = Walk("ad", platform::Handle<platform::Transform>(point->transform()), 0.4f, 25.0);
    // Stand on the point while the ring fills and the ad plays, then go.
    errand.ready = [stood = 0]() mutable { return ++stood > 8 * 60; };
    ++counts_.ads;
    return errand;
}

std::optional<Errand> ScriptedPlayer::PointErrand() {
    if (PointUniform(0.0, 1.0) > 0.05) return std::nullopt;
    const double kind = PointUniform(0.0, 1.0);
    if (kind < 0.4) {
        // A house booster point whose button is on: stand there a moment, then E (the ad follows).
        std::vector<const GetBoosterPoint*> on;
        for (const GetBoosterPoint* p : platform::FindObjectsOfType<GetBoosterPoint>())
            if (Interactable(p->button)) on.push_back(p);
        if (on.empty()) return std::nullopt;
        const GetBoosterPoint* pick =
            on[std::min(on.size() - 1, static_cast<size_t>(PointUniform(0.0, 1.0) * on.size()))];
        Errand errand =
            Walk("house booster", platform::Handle<platform::Transform>(pick->transform()), 0.4f, 25.0);
        errand.press = platform::Key::E;
        const ButtonRef button = pick->button;
        errand.ready = [button, stood = 0]() mutable { return Interactable(button) && ++stood > 20; };
        ++counts_.points;
        return errand;
    }
    if (kind < 0.75) {
        // A map booster point on offer: walking in opens its gift popup, which TapGift answers.
        std::vector<const GetBoosterPointVXT*> on;
        for (const GetBoosterPointVXT* p : platform::FindObjectsOfType<GetBoosterPointVXT>())
            if (p->IsActivated) on.push_back(p);
        if (on.empty()) return std::nullopt;
        const GetBoosterPointVXT* pick =
            on[std::min(on.size() - 1, static_cast<size_t>(PointUniform(0.0, 1.0) * on.size()))];
        ++counts_.points;
        return Walk("map booster", platform::Handle<platform::Transform>(pick->transform()), 0.3f, 25.0);
    }
    // The worker point, only with a free slot at home: stand in its ring while it fills and the ad plays.
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    const GetWorkerPoint* point = platform::FindObjectOfType<GetWorkerPoint>();
    if (!home || !home->HasAvailableSlot() || !point || !point->readySpawn) return std::nullopt;
    Errand errand =
        Walk("worker point", platform::Handle<platform::Transform>(point->transform()), 0.4f, 25.0);
    errand.ready = [stood = 0]() mutable { return ++stood > 3 * 60; };
    ++counts_.points;
    return errand;
}

bool ScriptedPlayer::TapGift() {
    if (!platform::UITestDriver::IsActive("GiftGUIVXT")) return false;
    const platform::GameObject* accept = platform::UITestDriver::Find("GiftGUIVXT/Panel/Accept");
    const auto* button = accept ? accept->GetComponent<platform::Button>() : nullptr;
    // Not every time: a gift left alone runs out and closes by itself.
    if (!button || PointUniform(0.0, 1.0) > 0.02) return false;
    return TapAt(button);
}

bool ScriptedPlayer::RewardTap() {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home || !(home->GetMoneyEarned() > ZOVExtension::BigNumber(100.0)) || Uniform(0.0, 1.0) > 0.05)
        return false;
    const MoneyEarnedGroup* group = platform::FindObjectOfType<MoneyEarnedGroup>();
    if (!TapAt(group ? group->getMoreButton.Get() : nullptr)) return false;
    ++counts_.rewardTaps;
    return true;
}

bool ScriptedPlayer::BoosterTap() {
    if (Uniform(0.0, 1.0) > 0.08) return false;
    const BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
    if (!manager) return false;
    std::vector<const BoosterButtonVXT*> idle;
    for (const BoosterButtonVXT* b : platform::FindObjectsOfType<BoosterButtonVXT>())
        if (b->booster && !b->isUse && !manager->IsBoosting(*b->booster)) idle.push_back(b);
    if (idle.empty()) return false;
    const auto pick = std::min(idle.size() - 1, static_cast<size_t>(Uniform(0.0, 1.0) * idle.size()));
    if (!TapAt(idle[pick]->rewardButton.Get())) return false;
    ++counts_.boosterTaps;
    return true;
}

bool ScriptedPlayer::TapAt(const platform::Button* button) {
    // The finger lifted this frame presses again only in the next one: a release and a press of one finger
    // in one frame would be read as the finger held on, and the lifted tap would never click.
    if (liftedThisFrame_) return false;
    const auto* rect = button ? button->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect || !button->gameObject()->activeInHierarchy()) return false;
    const Vector3 c = rect->WorldCenter();
    // Only a button in sight: not under an ad or a popup.
    auto* desktopAds = dynamic_cast<platform::DesktopAdsService*>(&platform::Services::Ads());
    if (desktopAds && desktopAds->Placeholder().screen() != platform::AdsPlaceholder::Screen::None)
        return false;
    const platform::GameObject* hit = platform::EventSystem::Get().Raycast(platform::Vector2(c.x, c.y));
    if (!hit || !hit->transform()->IsChildOf(button->transform())) return false;
    input_.Push(platform::InputEvent::TouchDown(0, platform::Vector2(c.x, c.y)));
    touchHeld_ = true;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Popups

namespace {

enum class Answer { Get, GetMore, Close };

struct Choice {
    Answer answer;
    const platform::Button* button;
};

void Offer(std::vector<Choice>& out, Answer answer, const platform::Handle<platform::Button>& button) {
    const platform::Button* b = button.Get();
    if (b && b->gameObject()->activeInHierarchy()) out.push_back({answer, b});
}

// The popup on top: the open one whose canvas sorts last.
ZOVExtension::GUI::BasePopupGUI* TopPopup() {
    ZOVExtension::GUI::BasePopupGUI* top = nullptr;
    int order = 0;
    for (const auto& [name, h] : ZOVExtension::GUI::GUIController::Ins()->instantiatedGUIs()) {
        auto* popup = dynamic_cast<ZOVExtension::GUI::BasePopupGUI*>(h.Get());
        if (!popup || !popup->gameObject()->activeSelf()) continue;
        const platform::Canvas* canvas = popup->MainCanvas();
        const int o = canvas ? canvas->sortingOrder : 0;
        if (!top || o > order) {
            top = popup;
            order = o;
        }
    }
    return top;
}

// What can be tapped on the popup now.
std::vector<Choice> ChoicesOf(ZOVExtension::GUI::BasePopupGUI* popup) {
    std::vector<Choice> out;
    if (auto* money = dynamic_cast<GetMoneyGUI*>(popup)) {
        Offer(out, Answer::Get, money->moneyButton);
        Offer(out, Answer::GetMore, money->getMoreButton);
    } else if (auto* missed = dynamic_cast<GetMissingGUI*>(popup)) {
        Offer(out, Answer::Get, missed->getButton);
    } else if (auto* jetpack = dynamic_cast<JetpackGUIVXT*>(popup)) {
        Offer(out, Answer::Get, jetpack->getButton);
    } else if (auto* collection = dynamic_cast<SaveCollectionGUIVXT*>(popup)) {
        Offer(out, Answer::Get, collection->getSkinButton);
        for (const auto& b : collection->nextButton) Offer(out, Answer::Close, b);
    } else if (auto* rate = dynamic_cast<ZOVExtension::GUI::RateGUI*>(popup)) {
        // A low rating or none: four stars or more would open the store's page.
        for (size_t i = 0; i < rate->stars.size() && i < 3; ++i)
            if (const ZOVExtension::GUI::RateStar* star = rate->stars[i].Get())
                Offer(out, Answer::Get, star->getButton);
        Offer(out, Answer::Close, rate->closeButton);
    }
    for (const auto& b : popup->closeButtons) Offer(out, Answer::Close, b);
    return out;
}

}  // namespace

bool ScriptedPlayer::AnswerPopup(double frameSeconds) {
    ZOVExtension::GUI::BasePopupGUI* popup = TopPopup();
    if (!popup) {
        popup_.Reset();
        return false;
    }
    SetStick(0.0f, 0.0f);
    if (popup != popup_.Get()) {
        popup_ = platform::Handle<platform::Component>(popup);
        popupAnswers_ = 0;
        // A moment to read it (its show animation takes a fifth of a second).
        popupWait_ = PopupUniform(0.5, 2.0);
        ++counts_.popups;
    }
    popupWait_ -= frameSeconds;
    if (popupWait_ > 0.0) return true;
    std::vector<Choice> choices = ChoicesOf(popup);
    // The third answer closes it, whatever the earlier ones were.
    if (popupAnswers_ >= 2) std::erase_if(choices, [](const Choice& c) { return c.answer != Answer::Close; });
    if (choices.empty()) {
        popupWait_ = 1.0;
        return true;
    }
    const size_t pick =
        std::min(choices.size() - 1, static_cast<size_t>(PopupUniform(0.0, 1.0) * choices.size()));
    if (TapAt(choices[pick].button)) {
        ++popupAnswers_;
        switch (choices[pick].answer) {
            case Answer::Get:
                ++counts_.popupGets;
                break;
            case Answer::GetMore:
                ++counts_.popupGetMores;
                break;
            case Answer::Close:
                ++counts_.popupCloses;
                break;
        }
    }
    // Long enough for an ad of the desktop double to play out and pay.
    popupWait_ = 8.0;
    return true;
}

bool ScriptedPlayer::TapClickHint() {
    const ZOVExtension::ZOVEManager* manager = ZOVExtension::ZOVEManager::Ins();
    if (!manager->isShowingClickTutorial) return false;
    for (const ClickTutorial* hint : platform::FindObjectsOfType<ClickTutorial>()) {
        const platform::Button* button = hint->IsShowing() ? hint->currentButton.Get() : nullptr;
        const auto* rect = button ? button->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) continue;
        SetStick(0.0f, 0.0f);
        const Vector3 c = rect->WorldCenter();
        input_.Push(platform::InputEvent::TouchDown(0, platform::Vector2(c.x, c.y)));
        touchHeld_ = true;
        ++counts_.hintTaps;
        return true;
    }
    return false;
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

std::optional<std::string> ScriptedPlayer::TravelDestination() {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const auto world = loader ? loader->currentWorld() : nullptr;
    if (!world || loader->IsLoading()) return std::nullopt;
    const bool inTown = world->ID == kTown;
    // The first trip waits until the town's economy is under way (a short soak stays in the town).
    if (stayFor_ < 0.0)
        stayFor_ = !inTown                ? Uniform(60.0, 120.0)
                   : counts_.travels == 0 ? Uniform(360.0, 480.0)
                                          : Uniform(180.0, 360.0);
    if (playedHere_ < stayFor_) return std::nullopt;
    return std::string(inTown ? kCourse : kTown);
}

void ScriptedPlayer::NextErrand() {
    ++counts_.errands;
    errandAge_ = 0.0;
    // In flight (the jetpack) E is "Up" and presses no world button: the errands that end with E at a button
    // wait for the landing.
    const PlayerVXT* me = Player();
    const bool flying = me && me->IsFlying();
    for (auto hook :
         {&ScriptedPlayer::FightErrand, &ScriptedPlayer::LockErrand, &ScriptedPlayer::SellErrand,
          &ScriptedPlayer::CollectErrand, &ScriptedPlayer::AdErrand, &ScriptedPlayer::PointErrand}) {
        if (flying && (hook == &ScriptedPlayer::SellErrand || hook == &ScriptedPlayer::PointErrand)) continue;
        if ((errand_ = (this->*hook)())) break;
    }
    // Mostly to the belt, sometimes a stroll, so the player also crosses the rest of the town.
    if (!errand_ && !flying && Uniform(0.0, 1.0) < 0.7) errand_ = BuyErrand();
    if (!errand_) errand_ = StrollErrand();
    errandName_ = errand_->name;
}

void ScriptedPlayer::BeforeFrame(double frameSeconds) {
    if (keyHeld_) {
        input_.Push(platform::InputEvent::KeyUp(*keyHeld_));
        keyHeld_.reset();
    }
    const bool lifted = touchHeld_;
    liftedThisFrame_ = lifted;
    if (touchHeld_) {
        input_.Push(platform::InputEvent::TouchUp(0));
        touchHeld_ = false;
    }
    if (travel_) {
        travel_->BeforeFrame(frameSeconds);
        if (!travel_->Done()) return;
        if (travel_->Arrived()) ++counts_.travels;
        travel_.reset();
        playedHere_ = 0.0;
        stayFor_ = -1.0;
    }
    // A finger lifted this frame presses again only in the next one: a tap is a press and a release.
    if (lifted && ZOVExtension::ZOVEManager::Ins()->isShowingClickTutorial) return;
    if (TapClickHint() || TapGift()) return;
    if (AnswerPopup(frameSeconds)) {
        errand_.reset();
        return;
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
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const std::string worldId = loader && loader->currentWorld() ? loader->currentWorld()->ID : std::string();
    if (!homeKnown_ || worldId != homeWorld_) {
        home_ = player->transform()->position();
        homeWorld_ = worldId;
        homeKnown_ = true;
    }
    playedHere_ += frameSeconds;
    if (!errand_) {
        // Between errands, now and then, another world.
        if (std::optional<std::string> to = TravelDestination()) {
            SetStick(0.0f, 0.0f);
            travel_.emplace(input_, *to);
            return;
        }
        // Between errands, now and then, a tap on the HUD; the next errand starts a frame later.
        if (RewardTap() || BoosterTap()) return;
        NextErrand();
    }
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
    // An errand begun on foot whose button is reached in flight waits there for the landing (or its time).
    if (errand_->press == platform::Key::E && player->IsFlying()) return;
    if (errand_->press) {
        input_.Push(platform::InputEvent::KeyDown(*errand_->press));
        keyHeld_ = errand_->press;
        if (errand_->name == "buy") ++counts_.buyPresses;
    }
    ++counts_.finished;
    errand_.reset();
}

}  // namespace soak
