/*
 * Fills a worker's bar from its record and runs a lucky box's wait through the countdown widget.
 * SetData writes the texts and leaves the wait in timeReady, which CountDownTimeReady later hands
 * to the widget, so SetData has to come first. Each text, label and widget is looked up through
 * its handle at use, so a bar that lacks one still shows the rest.
 */
#include "economy/workers/WorkerInforBarVXT.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "play_flow/managers/AppManagerVXT.h"

ZOV_REGISTER_COMPONENT(WorkerInforBarVXT, "WorkerInforBarVXT")
    .Field("nameText", &WorkerInforBarVXT::nameText)
    .Field("priceText", &WorkerInforBarVXT::priceText)
    .Field("incomeText", &WorkerInforBarVXT::incomeText)
    .Field("rarityText", &WorkerInforBarVXT::rarityText)
    .Field("godText", &WorkerInforBarVXT::godText)
    .Field("halloweenText", &WorkerInforBarVXT::halloweenText)
    .Field("countDown", &WorkerInforBarVXT::countDown)
    .Field("timeReady", &WorkerInforBarVXT::timeReady);

namespace {

// White stands in when there is no AppManagerVXT instance to ask.
platform::Color RarityColor(int value) {
    const AppManagerVXT* app = AppManagerVXT::Ins();
    return app ? app->GetRarityColor(value) : platform::Color::White();
}

platform::Color QualityColor(int value) {
    const AppManagerVXT* app = AppManagerVXT::Ins();
    return app ? app->GetQualityColor(value) : platform::Color::White();
}

void ShowObject(const platform::Handle<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

const char* WorkerInforBarVXT::RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return "Common";
        case Rarity::Rare:
            return "Rare";
        case Rarity::Epic:
            return "Epic";
        case Rarity::Legendary:
            return "Legendary";
        case Rarity::Mythic:
            return "Mythic";
        case Rarity::God:
            return "God";
        case Rarity::Halloween:
            return "Halloween";
    }
    // Reached only by a value outside the enum. With no default case above, compilers can warn
    // when Rarity gains a member that has no label.
    return "";
}

std::string WorkerInforBarVXT::ReadyTimeText(float seconds) {
    // 125.9 becomes 125 and reads "02:05". Negative input reads "00:00", and minutes do not roll
    // over into hours, so 3600 reads "60:00".
    const int whole = std::max(0, static_cast<int>(seconds));
    return platform::Format("{0:02}:{1:02}", whole / 60, whole % 60);
}

ZOVExtension::GUI::ICountDownGroup* WorkerInforBarVXT::CountDownGroup() const {
    return countDown.Get();
}

void WorkerInforBarVXT::SetData(const WorkerDataVXT& workerData) {
    // A pooled bar may still count down for its previous record.
    StopCountDown();
    if (platform::Text* t = nameText.Get()) {
        t->SetText(workerData.Name);
        t->SetColor(QualityColor(static_cast<int>(workerData.Quality)));
    }
    if (platform::Text* t = priceText.Get()) t->SetText(platform::Format("${0}", workerData.Price));
    if (!workerData.IsLuckyBox()) {
        if (platform::Text* t = incomeText.Get()) t->SetText(platform::Format("${0}/s", workerData.Income));
        // Clears the wait a previous lucky box may have left in this pooled bar.
        timeReady = 0.0f;
    } else {
        if (platform::Text* t = incomeText.Get()) t->SetText(ReadyTimeText(workerData.timeReady));
        timeReady = workerData.timeReady;
    }
    const bool god = workerData.Rarity == Rarity::God;
    const bool halloween = workerData.Rarity == Rarity::Halloween;
    ShowObject(godText, god);
    ShowObject(halloweenText, halloween);
    if (platform::Text* t = rarityText.Get()) {
        // Exactly one of the three labels is switched on. This one is set both ways because the
        // bar's previous record may have hidden it.
        t->gameObject()->SetActive(!god && !halloween);
        t->SetText(RarityName(workerData.Rarity));
        t->SetColor(RarityColor(static_cast<int>(workerData.Rarity)));
    }
}

void WorkerInforBarVXT::CountDownTimeReady(const WorkerDataVXT& workerData, std::function<void()> callback) {
    // An ordinary worker returns here and its callback is not run.
    if (!workerData.IsLuckyBox()) return;
    ZOVExtension::GUI::ICountDownGroup* group = CountDownGroup();
    // The countdown may end after the bar is gone, so the closure holds a handle instead of this.
    // The text is then skipped, but the callback still runs.
    platform::Handle<WorkerInforBarVXT> self(this);
    auto end = [self, callback = std::move(callback)] {
        if (WorkerInforBarVXT* bar = self.Get())
            if (platform::Text* t = bar->incomeText.Get()) t->SetText(kReadyText);
        if (callback) callback();
    };
    // Without a countdown widget the box is ready at once rather than never.
    if (!group) {
        end();
        return;
    }
    // The duration is the member set by SetData, not workerData.timeReady, so the record passed in
    // should be the one the bar was last filled with.
    group->CountDown(timeReady, std::move(end));
}

void WorkerInforBarVXT::Ready() {
    // Stopped before the text is written, so a running countdown cannot finish later and run its
    // callback.
    StopCountDown();
    if (platform::Text* t = incomeText.Get()) t->SetText(kReadyText);
}

void WorkerInforBarVXT::StopCountDown() {
    if (ZOVExtension::GUI::ICountDownGroup* group = CountDownGroup()) group->StopCountDown();
}
