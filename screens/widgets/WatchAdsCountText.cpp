/*
 * Writes the watched-ads count and the required total into one text, for example "2/5". Start
 * shows the stored count, then an event subscription repaints the text on each update.
 */
#include "screens/widgets/WatchAdsCountText.h"

#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "play_flow/configs/GameConfigsVXT.h"
#include "play_flow/managers/DataManagerVXT.h"

ZOV_REGISTER_COMPONENT(WatchAdsCountText, "WatchAdsCountText")
    .Field("countText", &WatchAdsCountText::countText);

int WatchAdsCountText::TotalAdsToUnlockHouse() {
    // The gameplay manager's configuration is this record; records load once and are shared.
    const auto configs = platform::Resources::Load<GameConfigsVXT>("Configs/GameConfigs");
    // A missing configuration gives a total of 0 instead of a null access.
    return configs ? configs->TotalAdsToUnlockHouse : 0;
}

void WatchAdsCountText::Start() {
    const DataManagerVXT* data = DataManagerVXT::Ins();
    // Painted once by hand, since the event reports only later updates.
    Show(data ? data->WatchCount() : 0);
    Own(DataManagerVXT::OnUpdateWatchCount.Subscribe([this](int count) { Show(count); }));
}

void WatchAdsCountText::Show(int count) {
    if (platform::Text* text = countText.Get())
        text->SetText(platform::Format("{0}/{1}", count, TotalAdsToUnlockHouse()));
}
