// The shipped rival-bot content: the bot template wired to its own parts and tuned, on the layer the
// player's spin attack hits, and the bot-name list.

#include <set>
#include <string>

#include "characters/player/PlayerConfigVXT.h"
#include "economy/bots/NameDatas.h"
#include "economy/bots/PlayerBot.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

// Loads the bot template and the name list straight from the content folder and checks them as
// data, with no town loaded. The constructor points the resource loader at that folder before
// either test runs, so paths such as "Prefabs/Bot" resolve to the real content. The template is
// spawned through the pool, and its references and ranges are then read from the living bot.
class BotContentTest : public API::testing::PublisherTest {
  protected:
    BotContentTest() : PublisherTest(1.0 / 64.0) { platform::Resources::SetContentRoot(ZOV_CONTENT_DIR); }
};

TEST_F(BotContentTest, TheBotTemplateIsWiredTunedAndHitByTheSpinAttack) {
    auto templ = platform::Resources::LoadTemplate("Prefabs/Bot");
    ASSERT_NE(templ, nullptr);
    auto* bot = ZOVExtension::PoolObjects::Ins()->Spawn<StealBot::PlayerBot>(templ);
    ASSERT_NE(bot, nullptr);
    EXPECT_NE(bot->AgentController(), nullptr);
    EXPECT_NE(bot->GetWorkerCollector(), nullptr);
    EXPECT_NE(bot->graphic.Get(), nullptr);
    EXPECT_NE(bot->tutorialLinePrefab, nullptr);
    EXPECT_NE(bot->smokePrefab, nullptr);
    EXPECT_NE(bot->StateMachine(), nullptr);
    // Ranges read from content, each a real range.
    for (const auto* timer : {&bot->BuyTimer, &bot->resetPositionTimer, &bot->RandomAttackTimer}) {
        // The lower end must be above zero, while equal ends are allowed and give a fixed delay.
        EXPECT_GT(timer->timeDelayMin, 0.0f);
        EXPECT_LE(timer->timeDelayMin, timer->timeDelayMax);
    }
    for (const auto* range : {&bot->RandTimeChasePlayer, &bot->PatrolDelayTime}) {
        EXPECT_GT(range->First, 0.0f);
        EXPECT_LE(range->First, range->Second);
    }
    EXPECT_LT(bot->StealSpeed, bot->BaseSpeed) << "a thief with a worker can be caught";
    EXPECT_LT(bot->AttackRange, bot->RandomAttackRange);

    auto config = platform::Resources::Load<PlayerConfigVXT>("Configs/Player");
    ASSERT_NE(config, nullptr);
    // The bot's layer is an index and AttackLayer a bit mask, so the index is shifted first: layer
    // 9, for instance, becomes the bit 512.
    EXPECT_NE(config->AttackLayer & (1 << bot->gameObject()->layer()), 0) << "the spin attack reaches bots";

    // Goes through the bot's own setter, which shows that the label is wired to it and not merely
    // present.
    bot->SetName("Otto");
    ASSERT_NE(bot->nameText.Get(), nullptr);
    EXPECT_EQ(bot->nameText.Get()->text(), "Otto");
}

TEST_F(BotContentTest, TheNameListHoldsEnoughDistinctNamesForEveryRivalHouse) {
    auto names = platform::Resources::Load<KelBot::NameDatas>("Datas/BotNames");
    ASSERT_NE(names, nullptr);
    const std::set<std::string> distinct(names->Names.begin(), names->Names.end());
    // The set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(distinct.size(), names->Names.size());
    EXPECT_GE(distinct.size(), 8u);
    EXPECT_EQ(distinct.count(""), 0u);
}

}  // namespace
