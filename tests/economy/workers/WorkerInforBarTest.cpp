// The bar over a worker: name, price, income (or a lucky box's wait), the rarity label by tier, the box's
// countdown ending in "Ready"; and the colour-cycling label of the special tiers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "economy/workers/HueText.h"
#include "economy/workers/WorkerInforBarVXT.h"
#include "platform/core/GameObject.h"
#include "tests/economy/EconomyFixture.h"
#include "ui_framework/widgets/ICountDownGroup.h"

namespace economy::testing {
namespace {

using ZOVExtension::BigNumber;

// A countdown as the bar sees it: it keeps the finish so the test can end it.
class StubCountDown : public platform::Component, public ZOVExtension::GUI::ICountDownGroup {
  public:
    // Nothing ticks here: the wait and the callback are only stored, so the test decides when the
    // countdown runs out by calling end itself.
    void CountDown(float time, std::function<void()> finish) override {
        seconds = time;
        end = std::move(finish);
    }
    // Drops the callback without running it, so an empty end after a call on the bar shows that
    // the countdown was stopped.
    void StopCountDown() override { end = nullptr; }

    float seconds = -1.0f;
    std::function<void()> end;
};

class WorkerInforBarTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        bar = platform::GameObject::Create("Bar")->AddComponent<WorkerInforBarVXT>();
        // The bar has to exist before this runs, since every text made here is hung under its
        // transform.
        auto text = [this](const char* name) {
            auto* go = platform::GameObject::Create(name);
            go->transform()->SetParent(bar->transform(), false);
            return go->AddComponent<platform::Text>();
        };
        bar->nameText = text("Name");
        bar->priceText = text("Price");
        bar->incomeText = text("Income");
        bar->rarityText = text("Rarity");
        // The two special labels are bare objects without a Text: the checks below look only at
        // whether they are active.
        bar->godText = platform::GameObject::Create("God");
        bar->halloweenText = platform::GameObject::Create("Halloween");
    }
    // Price 3840 normalises to base 3.84 at exponent 1 and so shows as "$3.84K"; income 64 stays
    // below 1000 and shows as "$64/s". The lucky entries carry no worker, as only their number
    // matters: two or more make the record a box.
    static std::shared_ptr<WorkerDataVXT> Record(Rarity rarity, int outcomes = 0, float ready = 0.0f) {
        auto data = std::make_shared<WorkerDataVXT>();
        data->Name = "Cook";
        data->Price = BigNumber(3840.0);
        data->Income = BigNumber(64.0);
        data->Rarity = rarity;
        data->timeReady = ready;
        for (int i = 0; i < outcomes; ++i) data->luckyWorkers.push_back({nullptr, 1});
        return data;
    }

    WorkerInforBarVXT* bar = nullptr;
};

TEST_F(WorkerInforBarTest, ShowsTheRecordWithTheLabelOfItsTierAndABoxsWaitInMinutesAndSeconds) {
    struct Case {
        Rarity rarity;
        int outcomes;
        float ready;
        const char* income;
        const char* rarityLabel;  // "" when the rarity text is hidden
        bool god;
        bool halloween;
    };
    const Case cases[] = {
        {Rarity::Rare, 0, 0.0f, "$64/s", "Rare", false, false},
        {Rarity::Common, 1, 30.0f, "$64/s", "Common", false, false},  // one outcome is no box
        {Rarity::Epic, 2, 90.7f, "01:30", "Epic", false, false},
        {Rarity::God, 0, 0.0f, "$64/s", "", true, false},
        {Rarity::Halloween, 0, 0.0f, "$64/s", "", false, true},
    };
    // One bar serves every row, so SetData must also undo the row before: the Halloween row passes
    // only if the God label shown just before it is hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income + std::string(" ") + c.rarityLabel);
        bar->SetData(*Record(c.rarity, c.outcomes, c.ready));
        EXPECT_EQ(bar->nameText.Get()->text(), "Cook");
        EXPECT_EQ(bar->priceText.Get()->text(), "$3.84K");
        EXPECT_EQ(bar->incomeText.Get()->text(), c.income);
        // The wait is kept unrounded even though the text drops the fraction: 90.7 reads "01:30"
        // but stays 90.7 here. The one-outcome row has a wait of 30 in its record and must still
        // give 0.
        EXPECT_FLOAT_EQ(bar->timeReady, c.outcomes >= 2 ? c.ready : 0.0f);
        const bool labelled = std::string(c.rarityLabel).size() > 0;
        EXPECT_EQ(bar->rarityText.Get()->gameObject()->activeSelf(), labelled);
        if (labelled) {
            EXPECT_EQ(bar->rarityText.Get()->text(), c.rarityLabel);
        }
        EXPECT_EQ(bar->godText.Get()->activeSelf(), c.god);
        EXPECT_EQ(bar->halloweenText.Get()->activeSelf(), c.halloween);
    }
}

TEST_F(WorkerInforBarTest, ABoxCountsItsWaitDownThenReadsReadyAndAStoppedCountdownNeverEnds) {
    const auto box = Record(Rarity::Rare, 2, 45.0f);
    int ends = 0;
    // Without a countdown widget the box is ready at once rather than never.
    bar->SetData(*box);
    // The callback runs inside this call, so the count is already 1 on the next line.
    bar->CountDownTimeReady(*box, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bar->incomeText.Get()->text(), "Ready");

    auto* countDown = platform::GameObject::Create("CountDown")->AddComponent<StubCountDown>();
    bar->countDown = countDown;
    bar->SetData(*box);
    bar->CountDownTimeReady(*box, [&] { ++ends; });
    EXPECT_FLOAT_EQ(countDown->seconds, 45.0f);
    EXPECT_EQ(bar->incomeText.Get()->text(), "00:45");
    // Calling an empty std::function throws, so the test stops here if the bar passed no callback.
    ASSERT_TRUE(countDown->end);
    // Stands in for the 45 seconds running out: the stored finish must both raise the caller's
    // callback, taking ends from 1 to 2, and change the text.
    countDown->end();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(bar->incomeText.Get()->text(), "Ready");

    // Ready() ends a running countdown at once; its finish never runs.
    bar->SetData(*box);
    bar->CountDownTimeReady(*box, [&] { ++ends; });
    bar->Ready();
    // The stub empties end only in StopCountDown, so this shows that Ready() stopped the widget
    // rather than just rewriting the text.
    EXPECT_FALSE(countDown->end);
    EXPECT_EQ(bar->incomeText.Get()->text(), "Ready");
    EXPECT_EQ(ends, 2);
    // An ordinary worker counts nothing.
    bar->CountDownTimeReady(*Record(Rarity::Rare), [&] { ++ends; });
    // The record has no outcomes, so the callback must not run at once either, as it did for a box
    // without a widget.
    EXPECT_EQ(ends, 2);
}

TEST_F(WorkerInforBarTest, TheSpecialLabelRunsRoundTheColourWheelAndWrapsPastOne) {
    // The pure colours sit a third of the wheel apart. Green and blue are compared with a
    // tolerance because 1/3 and 2/3 are not exact in binary.
    const auto red = HueText::HueColor(0.0f);
    const auto green = HueText::HueColor(1.0f / 3.0f);
    const auto blue = HueText::HueColor(2.0f / 3.0f);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_NEAR(green.g, 1.0f, 1e-5);
    EXPECT_NEAR(green.r, 0.0f, 1e-5);
    EXPECT_NEAR(blue.b, 1.0f, 1e-5);
    EXPECT_NEAR(blue.g, 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(blue.a, 1.0f);

    auto* go = platform::GameObject::Create("Label");
    auto* hue = go->AddComponent<HueText>();
    hue->text = go->AddComponent<platform::Text>();
    hue->speed = 1.0f;
    // At speed 1 the hue gains 0.2 in 0.2 s, so 0.9 goes to 1.1 and wraps to 0.1. The tolerance of
    // 0.02 leaves room for about one frame's step, 1/60.
    hue->hue = 0.9f;
    rt.Run(12);  // 0.2 s of game time at the fixture's frame: past 1
    EXPECT_NEAR(hue->hue, 0.1f, 0.02f) << "wrapped";
    const auto shown = hue->text.Get()->color();
    // Computed from the hue as it stands after the run, not from 0.1, so the text must carry the
    // colour of the latest hue and not that of the frame before.
    const auto expected = HueText::HueColor(hue->hue);
    EXPECT_FLOAT_EQ(shown.r, expected.r);
    EXPECT_FLOAT_EQ(shown.g, expected.g);
    EXPECT_FLOAT_EQ(shown.b, expected.b);
}

}  // namespace
}  // namespace economy::testing
