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
// booster). And now and then (from six minutes in) it travels through the screens (pause, Worlds, the
// world's page and row) from the town to the course, plays there a while, and travels back. Each is
// virtual, so a test can take one out or put its own in.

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
    long travels = 0;   // arrivals in another world
    long hintTaps = 0;  // first-time click hints answered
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
    // The nearest conveyor worker whose price the world's money covers.
    virtual std::optional<Errand> BuyErrand();
    virtual Errand StrollErrand();
    // A tap on the HUD's rewarded collect button when it is worth it; true when one was made.
    virtual bool RewardTap();
    // A tap on an idle booster's button now and then; true when one was made.
    virtual bool BoosterTap();
    // The world to travel to now, if it is time: from the town to the course six to eight minutes into play
    // and then every three to six, back from the course after one to two.
    virtual std::optional<std::string> TravelDestination();

    // Looked up once, and again only once that player is gone.
    PlayerVXT* Player();
    double Uniform(double from, double to);

  private:
    void NextErrand();
    // A click hint holds the game until its button is pressed: a tap on that button; true when one was made.
    bool TapClickHint();
    void Steer(const platform::Vector3& to);
    void SetStick(float x, float y);
    bool TapAt(const platform::Button* button);

    platform::ScriptedInputSource& input_;
    std::mt19937 random_;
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
};

}  // namespace soak
