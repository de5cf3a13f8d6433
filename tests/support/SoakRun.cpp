#include "tests/support/SoakRun.h"

#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

namespace soak {

SoakRun::SoakRun(SoakGame& game, ScriptedPlayer& player, InvariantTable& table)
    : game_(game), player_(player), table_(table), nextCheck_(game.Time()), nextSample_(game.Time()) {}

void SoakRun::WriteHeader(std::ostream& csv) const {
    csv << "time,money,earned,workers_owned,steals";
    for (const Column& c : extraColumns) csv << ',' << c.name;
    csv << '\n';
}

void SoakRun::WriteRow(std::ostream& csv) const {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    const auto world = loader ? loader->currentWorld() : nullptr;
    csv << timeOffset + game_.Time() << ',' << (world ? world->Money().ToDouble() : 0.0) << ','
        << (world ? world->TotalMoneyEarned().ToDouble() : 0.0) << ',' << workersOwned() << ',' << steals();
    for (const Column& c : extraColumns) csv << ',' << c.value();
    csv << '\n';
}

std::string SoakRun::Play(double seconds, std::ostream* csv, double sampleSeconds) {
    const double end = game_.Time() + seconds;
    while (game_.Time() < end) {
        player_.BeforeFrame(game_.FrameSeconds());
        game_.Step();
        if (game_.Time() >= nextCheck_) {
            nextCheck_ += 1.0;
            ++checks_;
            std::string failure = table_.Check(game_.Time(), game_.Seed());
            if (!failure.empty()) return failure;
        }
        if (csv && game_.Time() >= nextSample_) {
            nextSample_ += sampleSeconds;
            WriteRow(*csv);
        }
    }
    return {};
}

}  // namespace soak
