#pragma once
// Plays a booted game with the scripted player, checking the invariant table every simulated second, and
// optionally writes one CSV row per sample: time, money, earned, workers owned, steals, the highest level
// owned, then any columns added (one per rival bot once they exist).

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Invariants.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"

namespace soak {

struct Column {
    std::string name;
    std::function<double()> value;
};

class SoakRun {
  public:
    SoakRun(SoakGame& game, ScriptedPlayer& player, InvariantTable& table);

    // The workers seated in the player's house, and the thefts from it carried through so far (counted
    // each simulated second: a slot that was being stolen from and is now empty).
    std::function<double()> workersOwned;
    std::function<double()> steals;
    // The position in the world's conveyor list of the best worker the player has bought (0 before any).
    std::function<double()> highestLevel;
    std::vector<Column> extraColumns;
    // One column per rival bot alive now, in the order they are found: the workers in its house.
    void AddBotColumns();
    // Added to the game time in the CSV: a run of several sessions (restarts) writes one time line.
    double timeOffset = 0.0;

    void WriteHeader(std::ostream& csv) const;
    // Plays on for the seconds of game time; the first broken invariant, or empty. The invariants are
    // checked every simulated second and, while the game is paused, every real second. A row goes to the
    // CSV every sampleSeconds when one is given.
    std::string Play(double seconds, std::ostream* csv = nullptr, double sampleSeconds = 60.0);
    long Checks() const { return checks_; }

  private:
    void WriteRow(std::ostream& csv) const;

    SoakGame& game_;
    ScriptedPlayer& player_;
    InvariantTable& table_;
    void CountSteals();

    long checks_ = 0;
    long steals_ = 0;
    std::vector<char> stealing_;
    double nextCheck_ = 0.0, nextSample_ = 0.0, nextRealCheck_ = 0.0;
};

}  // namespace soak
