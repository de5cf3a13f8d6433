/*
 * Checks the money and earnings that each world keeps in PlayerPrefs under its ID, and how the
 * list picks the current world. SetUp points the content root at a fixture list and subscribes to
 * the three static money events, whose handlers append one line per event to the shared journal.
 * The tests then call Spend, Get and the setters on the first world and compare the stored text,
 * the values read back and the journal, so the order of writes and events is checked along with
 * the amounts.
 */
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/extensions/PrefsExtension.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using platform::PlayerPrefs;
using ZOVExtension::BigNumber;

// The world list of the test content: Meadow (500), Desert (2.5K), Moon (coming soon, no default money).
class WorldDataTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The content root is global, so it has to be switched before the list is loaded, and
        // TearDown has to put the real one back for the tests that follow.
        platform::Resources::SetContentRoot(std::filesystem::path(ZOV_CONTENT_DIR).parent_path() / "tests" /
                                            "play_flow" / "fixtures");
        worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
        ASSERT_NE(worlds, nullptr);
        ASSERT_EQ(worlds->Datas.size(), 3u);
        meadow = worlds->Datas[0];
        // Reads the earnings while the change event is still being raised, so the journal shows
        // whether they had already moved at that moment.
        changes.push_back(WorldDataVXT::OnChangeMoney.Subscribe([this](const BigNumber& total) {
            journal.push_back("change " + total.ToString() + " earned " +
                              meadow->TotalMoneyEarned().ToString());
        }));
        changes.push_back(WorldDataVXT::OnGetMoney.Subscribe(
            [this](const BigNumber& amount, int quantity, MoneySource from) {
                // Indexed by the numeric value of MoneySource, so the names must stay in the order
                // of the enum and a new source needs its own entry here.
                static const char* const kSources[] = {"other", "collected", "sold", "reward"};
                journal.push_back("get " + amount.ToString() + " x" + std::to_string(quantity) + " " +
                                  kSources[static_cast<int>(from)]);
            }));
        changes.push_back(WorldDataVXT::OnSpendMoney.Subscribe(
            [this](const BigNumber& amount) { journal.push_back("spend " + amount.ToString()); }));
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture, so the tokens must be
        // released before it is destroyed.
        changes.clear();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }

    std::shared_ptr<ListWorldDataVXT> worlds;
    std::shared_ptr<WorldDataVXT> meadow;
    std::vector<platform::EventToken> changes;
};

TEST_F(WorldDataTest, UnplayedWorldReadsItsDefaultMoneyAndNoEarnings) {
    EXPECT_EQ(meadow->Name, "Meadow");
    EXPECT_EQ(meadow->Money().ToString(), "500");
    EXPECT_EQ(worlds->Datas[1]->Money().ToString(), "2.50K");
    EXPECT_TRUE(worlds->Datas[2]->Money().IsZero());
    EXPECT_TRUE(worlds->Datas[2]->CommingSoon);
    EXPECT_TRUE(meadow->TotalMoneyEarned().IsZero());
    // Reading the default must not store it: a world that was only looked at leaves no key behind.
    EXPECT_FALSE(PlayerPrefs::HasKey("money_world_meadow"));
}

// A money or earnings text that does not read: logged with its key, kept under a backup key before
// anything overwrites it, and the default read (and stored) in its place. Texts at the limits that do read
// are kept as they are.
TEST_F(WorldDataTest, UnreadableMoneyTextsAreLoggedAndKeptAsideBeforeTheyAreOverwritten) {
    struct Case {
        const char* name;
        std::string text;
        // "max" is no printed amount: it makes the test compare the exponent with the largest
        // int32_t.
        const char* reads;  // "" when the text does not read
    };
    // A stored text is a base and an exponent of thousands split by a bar: "12.5|1" is 12.5 x
    // 1000, read as 12.50K. The two largest exponents differ only in the base: 5 fits as it
    // stands, while 5000 does not read at that exponent.
    const Case cases[] = {
        {"nan", "nan|0", ""},
        {"empty", "", ""},
        {"a base past the double range", "1e999999|0", ""},
        {"an exponent past the money range", "5000|2147483647", ""},
        {"a megabyte of text", std::string(1 << 20, '7'), ""},
        {"no exponent", "12.5", ""},
        {"the largest exponent that reads", "5|2147483647", "max"},
        {"a plain amount", "12.5|1", "12.50K"},
    };
    struct Reader {
        const char* key;
        std::function<BigNumber(const WorldDataVXT&)> read;
        const char* fallback;
    };
    // The same texts go through both keys. Only the fallback differs: money falls back to the
    // default of the record, 500, and earnings to zero.
    const Reader readers[] = {
        {"money_world_meadow", [](const WorldDataVXT& w) { return w.Money(); }, "500"},
        {"money_earned_world_meadow", [](const WorldDataVXT& w) { return w.TotalMoneyEarned(); }, "0"},
    };
    for (const Reader& r : readers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.key) + ", " + c.name);
            // A backup left by the case before would push this one to the "_2" key, so each case
            // begins with an empty store.
            PlayerPrefs::DeleteAll();
            PlayerPrefs::SetString(r.key, c.text);
            platform::LogCapture log;
            const BigNumber value = r.read(*meadow);
            const bool reads = *c.reads != '\0';
            if (reads) {
                if (std::string(c.reads) == "max") {
                    EXPECT_EQ(value.exponent, std::numeric_limits<int32_t>::max());
                } else {
                    EXPECT_EQ(value.ToString(), c.reads);
                }
                EXPECT_EQ(log.Lines().size(), 0u);
                EXPECT_EQ(PlayerPrefs::GetString(r.key), c.text);
                continue;
            }
            EXPECT_EQ(value.ToString(), r.fallback);
            ASSERT_EQ(log.Count(platform::LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains(r.key));
            const std::string backup = std::string(r.key) + "_unreadable";
            // The default "none" tells a missing backup from the backup of the empty text, which
            // would both read as "" otherwise.
            EXPECT_EQ(PlayerPrefs::GetString(backup, "none"), c.text) << "kept aside";
            // The first read stored the fallback, so this one finds a readable text and adds no
            // second log line.
            EXPECT_EQ(r.read(*meadow).ToString(), r.fallback);
            EXPECT_EQ(log.Lines().size(), 1u) << "said once";

            // A second unreadable text later never overwrites the first one kept.
            PlayerPrefs::SetString(r.key, "second|bad");
            // Called for its effect alone: it is the read that discovers the bad text and moves it
            // aside.
            r.read(*meadow);
            EXPECT_EQ(PlayerPrefs::GetString(backup), c.text);
            EXPECT_EQ(PlayerPrefs::GetString(backup + "_2"), "second|bad");
        }
}

TEST_F(WorldDataTest, MoneyFollowsTheRecordsIDWhenItChangesAfterAnEarlierRead) {
    meadow->SetMoney(BigNumber(42.0));
    meadow->SetTotalMoneyEarned(BigNumber(40.0));
    ASSERT_EQ(meadow->Money().ToString(), "42");
    // Same length, other world: the kept key must not stand for the old ID.
    const std::string meadowID = meadow->ID;
    meadow->ID = "world_meadoW";
    EXPECT_EQ(meadow->Money().ToString(), "500") << "an ID never written reads the default";
    meadow->SetMoney(BigNumber(7.0));
    meadow->ID = "world_desert";
    // The default belongs to the record, not to the ID: this object still carries the 500 of the
    // meadow, although the desert's own record has 2.5K.
    EXPECT_EQ(meadow->Money().ToString(), "500") << "the desert has no money written yet";
    meadow->ID = meadowID;
    EXPECT_EQ(meadow->Money().ToString(), "42");
    meadow->ID = "world_meadoW";
    EXPECT_EQ(meadow->Money().ToString(), "7");
    EXPECT_EQ(meadow->TotalMoneyEarned().ToString(), "0") << "earnings follow the ID too";
    // Adds to the other ID only: its earnings go from 0 to 3, while the 40 and 42 under the first
    // ID stay.
    meadow->Get(BigNumber(3.0), 1, MoneySource::Collected);
    meadow->ID = meadowID;
    EXPECT_EQ(meadow->TotalMoneyEarned().ToString(), "40");
    EXPECT_EQ(meadow->Money().ToString(), "42");
    meadow->ID = "world_meadoW";
    EXPECT_EQ(meadow->TotalMoneyEarned().ToString(), "3");
    meadow->ID = meadowID;
}

TEST_F(WorldDataTest, SpendOfExactlyTheBalanceSucceedsAndLeavesZero) {
    EXPECT_TRUE(meadow->Spend(BigNumber(500.0)));
    EXPECT_TRUE(meadow->Money().IsZero());
    // Zero is written out, not removed: without the key the next read would give the default 500
    // again.
    EXPECT_EQ(PlayerPrefs::GetString("money_world_meadow"), "0|0");
    EXPECT_EQ(journal, (std::vector<std::string>{"change 0 earned 0", "spend 500"}));
    EXPECT_TRUE(meadow->TotalMoneyEarned().IsZero()) << "spending never touches the earnings";
}

TEST_F(WorldDataTest, SpendAboveTheBalanceWritesAndRaisesNothing) {
    EXPECT_FALSE(meadow->Spend(BigNumber(500.5)));
    // 1 with exponent 1 is 1000, more than the 500 held. Comparing the bases alone would let it
    // through.
    EXPECT_FALSE(meadow->Spend(BigNumber(1.0, 1)));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("money_world_meadow"));
    EXPECT_EQ(meadow->Money().ToString(), "500");
}

TEST_F(WorldDataTest, GetRaisesTheChangeBeforeTheEarningsMoveThenTheGain) {
    // The quantity is only passed on to the event: 700 x3 adds 700 once, so 500 becomes 1200,
    // shown as 1.20K.
    meadow->Get(BigNumber(700.0), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"change 1.20K earned 0", "get 700 x3 other"}));
    EXPECT_EQ(meadow->Money().ToString(), "1.20K");
    EXPECT_EQ(meadow->TotalMoneyEarned().ToString(), "700");
    EXPECT_EQ(PlayerPrefs::GetString("money_earned_world_meadow"), "700|0");

    journal.clear();
    // 1200 + 300 gives 1.50K. The change line still shows earnings of 700, and the 300 joins them
    // afterwards to make 1K.
    meadow->Get(BigNumber(300.0), 10, MoneySource::Sold);
    EXPECT_EQ(journal, (std::vector<std::string>{"change 1.50K earned 700", "get 300 x10 sold"}));
    EXPECT_EQ(meadow->TotalMoneyEarned().ToString(), "1K");
}

TEST_F(WorldDataTest, RecordsWithOneIdShareTheirMoney) {
    WorldDataVXT twin;
    twin.ID = meadow->ID;
    // A default unlike the meadow's shows where the value comes from: the twin reads the stored
    // 500 + 100 = 600 and ignores its own 1.
    twin.defaultMoney = BigNumber(1.0);
    meadow->Get(BigNumber(100.0), 2);
    EXPECT_EQ(twin.Money().ToString(), "600");
    EXPECT_EQ(worlds->Datas[1]->Money().ToString(), "2.50K") << "other worlds keep their own money";
}

TEST_F(WorldDataTest, SelectedWorldDefaultsToTheFirstAndAnUnknownIdFindsNone) {
    ListWorldDataVXT empty;  // no first world to default to
    EXPECT_EQ(empty.SelectedWorldID(), "");
    EXPECT_EQ(empty.GetCurrentWorld(), nullptr);

    EXPECT_EQ(worlds->SelectedWorldID(), "world_meadow");
    EXPECT_EQ(worlds->GetCurrentWorld(), meadow);
    worlds->SetSelectedWorldID("world_desert");
    EXPECT_EQ(PlayerPrefs::GetString("selected_world_id"), "world_desert");
    EXPECT_EQ(worlds->GetCurrentWorld(), worlds->Datas[1]);
    // An unknown ID gives null here and not the first world, so a caller has to handle null
    // itself.
    worlds->SetSelectedWorldID("world_removed");
    EXPECT_EQ(worlds->GetCurrentWorld(), nullptr);
}

TEST_F(WorldDataTest, EventsWithoutSubscribersAreSkipped) {
    changes.clear();
    EXPECT_TRUE(meadow->Spend(BigNumber(1.0)));
    meadow->Get(BigNumber(1.0), 2);
    // 500 - 1 + 1: both calls did their work with nobody listening.
    EXPECT_EQ(meadow->Money().ToString(), "500");
}

}  // namespace
