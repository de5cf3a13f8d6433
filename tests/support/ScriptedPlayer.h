#pragma once
// A scripted player for soak runs and the full-world benchmark: it plays through the input layer only, as
// a person at the keyboard would (the stick to walk, E at a world button, Jump now and then), with its own
// seeded random generator so the game's stays untouched. Each errand is a place to walk to and what to do
// there; when it has none it walks to the conveyor to buy a worker it can afford, or strolls around.
//
// Before buying or strolling it runs, in this order, the first errand that applies: fighting a rival bot
// that carries off one of its workers (the spin attack), locking its barrier on the lock plate while it is
// open, opening a lucky box that is ready or selling its cheapest worker when the house is full, walking over
// the producer with the most money waiting, and now and then standing on the barrier's add-time point so the
// rewarded ad runs through the desktop ads double. Now and then, with money waiting at home, it also taps the
// HUD's rewarded "get x" button, whose ad (the same double) pays the house's money several times over, and
// now and then one of the HUD's booster buttons whose booster is idle (its ad, the same double, starts the
// booster). Now and then it also walks to a reward point: a booster point by its house (E, then the ad), a
// map booster point (whose gift popup it accepts) or, with a free slot at home, the worker point's ring. And
// now and then (from six minutes in) it travels through the screens (pause, Worlds, the world's page and row)
// from the town to the course, plays there a while, and travels back. Each is virtual, so a test can take one
// out or put its own in.
//
// Whatever popup opens (the offers, the rating, any other), it stops and answers it with a tap, after a
// moment, on one of the popup's buttons drawn from its generator: get, get more or close for the offers,
// a low rating or no rating for the rating popup, close for the others. An answer that leaves the popup
// open (an ad that failed, "Full Slot") is followed by another; the third closes it.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/core/Handle.h"
#include "platform/input/Key.h"
#include "platform/math/Vector3.h"
#include "tests/support/WorldTravel.h"

class PlayerVXT;
class WorkerVXT;
namespace platform {
class Button;
class Component;
class ScriptedInputSource;
}  // namespace platform

namespace soak {

struct Errand {
    std::string name;
    // Where to walk, read every frame (a worker on the belt moves).
    std::function<std::optional<platform::Vector3>()> target;
    float within = 0.5f;
    // Pressed once on arrival when ready() holds (or at once without it); the errand then ends.
    std::optional<platform::Key> press = platform::Key::E;
    std::function<bool()> ready;
    double timeoutSeconds = 20.0;
};

struct PlayerCounts {
    long errands = 0;
    long finished = 0;
    long abandoned = 0;  // timed out or the target went away
    long buyPresses = 0;
    long jumps = 0;
    long collects = 0, sells = 0, fights = 0, locks = 0, ads = 0, rewardTaps = 0, opens = 0, boosterTaps = 0;
    long points = 0;    // reward point errands
    long travels = 0;   // arrivals in another world
    long hintTaps = 0;  // first-time click hints answered
    // Popups met, and the answers tapped on them.
    long popups = 0, popupGets = 0, popupGetMores = 0, popupCloses = 0;
};

class ScriptedPlayer {
  public:
    ScriptedPlayer(platform::ScriptedInputSource& input, uint32_t seed);
    virtual ~ScriptedPlayer() = default;

    // Called before each frame: reads the world and pushes this frame's input.
    void BeforeFrame(double frameSeconds);

    const PlayerCounts& Counts() const { return counts_; }
    const std::string& CurrentErrand() const { return errandName_; }
    // On the way to another world (through the screens or its load).
    bool Travelling() const { return travel_.has_value(); }

  protected:
    virtual std::optional<Errand> FightErrand();
    virtual std::optional<Errand> LockErrand();
    virtual std::optional<Errand> SellErrand();
    virtual std::optional<Errand> CollectErrand();
    virtual std::optional<Errand> AdErrand();
    // Now and then a reward point: a booster point by the house or on the map, or the worker point's ring
    // while the house has a free slot.
    virtual std::optional<Errand> PointErrand();
    // The nearest conveyor worker whose price the world's money covers.
    virtual std::optional<Errand> BuyErrand();
    virtual Errand StrollErrand();
    // A tap on the HUD's rewarded collect button when it is worth it; true when one was made.
    virtual bool RewardTap();
    // With a popup open, waits and answers it; true while one is open (the player does nothing else).
    virtual bool AnswerPopup(double frameSeconds);
    // A tap on an idle booster's button now and then; true when one was made.
    virtual bool BoosterTap();
    // The world to travel to now, if it is time: from the town to the course six to eight minutes into play
    // and then every three to six, back from the course after one to two.
    virtual std::optional<std::string> TravelDestination();

    // Looked up once, and again only once that player is gone.
    PlayerVXT* Player();
    double Uniform(double from, double to);
    double PointUniform(double from, double to);
    // The popups' answers draw from a generator of their own, so a popup more or less leaves the errands'
    // draws as they were.
    double PopupUniform(double from, double to);

  private:
    void NextErrand();
    // A click hint holds the game until its button is pressed: a tap on that button; true when one was made.
    bool TapClickHint();
    // The gift popup (a map booster point's) is open: its accept button tapped; true when one was made.
    bool TapGift();
    void Steer(const platform::Vector3& to);
    void SetStick(float x, float y);
    bool TapAt(const platform::Button* button);

    platform::ScriptedInputSource& input_;
    std::mt19937 random_;
    // The reward points' draws, apart, so the other errands' sequence stays as it was without them.
    std::mt19937 pointRandom_;
    // The popups' answers, apart as well.
    std::mt19937 popupRandom_;
    PlayerCounts counts_;
    std::optional<Errand> errand_;
    std::string errandName_;
    double errandAge_ = 0.0;
    float stickX_ = 0.0f, stickY_ = 0.0f;
    std::optional<platform::Key> keyHeld_;
    bool touchHeld_ = false;
    bool liftedThisFrame_ = false;  // the held finger was lifted in this frame
    bool keyboardAnnounced_ = false;
    platform::Vector3 home_;
    bool homeKnown_ = false;
    std::string homeWorld_;  // the world home_ is in
    std::optional<WorldTravel> travel_;
    double playedHere_ = 0.0;  // seconds of play in this world since arriving
    double stayFor_ = -1.0;    // how long to stay before the next travel (drawn on arrival)
    platform::Handle<PlayerVXT> player_;
    // The popup being answered, the real seconds left before the next answer, and the answers so far.
    platform::Handle<platform::Component> popup_;
    double popupWait_ = 0.0;
    int popupAnswers_ = 0;
};

}  // namespace soak
