// The stored counters at the edges of the int range, through the readers and the steps that count them:
// one more at the maximum stays at the maximum (no wrap to a negative count), and a negative stored count
// (a damaged or hand-edited store) reads as 0, said once.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "framework/common/PlayerDatas.h"
#include "framework/common/PrefsKeys.h"
#include "framework/manager/GameExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/economy/EconomyFixture.h"

namespace economy::testing {
namespace {

using platform::PlayerPrefs;
using ZOVExtension::GameExtensions;
using ZOVExtension::PlayerDatas;
using ZOVExtension::PrefsKeys;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class StoredCountsTest : public EconomyTest {};

TEST_F(StoredCountsTest, CountersSaturateAtTheMaximumAndANegativeCountReadsZeroOnce) {
    GameplayManagerVXT* gameplay =
        platform::GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>();
    const auto worker = Record("L1");
    ASSERT_NE(worker, nullptr);
    struct Counter {
        const char* name;
        std::string key;
        std::function<int32_t()> read;
        std::function<void()> countOne;
    };
    const Counter counters[] = {
        {"play time", GameplayManagerVXT::kPlayTimeKey, [&] { return gameplay->PlayTime(); },
         [&] { rt.Run(60); }},  // the tick adds a second for each second of game time
        {"worker bought count", "worker_bought_count_" + worker->ID, [&] { return worker->BoughtCount(); },
         [&] { worker->BeBought(); }},
        {"days logged in", PrefsKeys::DAY_LOGIN, [] { return PlayerDatas::DayLogin(); },
         [] {
             PlayerPrefs::DeleteKey(PrefsKeys::LAST_TIME_LOGIN);  // the first session of a day
             GameExtensions::CheckFirstSession();
         }},
        {"rating chances", PrefsKeys::RATE_COUNT, [] { return PlayerDatas::RateCount(); },
         [] {
             PlayerDatas::SetIsRatedApp(true);  // counts without opening the rating popup
             GameExtensions::CheckRateApp({});
         }},
    };
    struct Stored {
        int32_t value;
        int32_t reads;
        int32_t afterOneMore;
    };
    const Stored stored[] = {
        {kMax - 1, kMax - 1, kMax}, {kMax, kMax, kMax}, {-5, 0, 1}, {kMin, 0, 1}, {0, 0, 1},
    };
    rt.Run(1);  // the manager's start, so its tick runs from here
    for (const Counter& c : counters)
        for (const Stored& s : stored) {
            SCOPED_TRACE(std::string(c.name) + " stored as " + std::to_string(s.value));
            PlayerPrefs::SetInt(c.key, s.value);
            platform::LogCapture log;
            EXPECT_EQ(c.read(), s.reads);
            EXPECT_EQ(c.read(), s.reads);
            const size_t warnings = s.value < 0 ? 1u : 0u;
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), warnings) << "a negative count is said once";
            if (warnings) {
                EXPECT_TRUE(log.Contains(c.key));
            }
            c.countOne();
            EXPECT_EQ(PlayerPrefs::GetInt(c.key), s.afterOneMore);
            EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
        }
}

}  // namespace
}  // namespace economy::testing
