/*
 * Offers a worker missed on the belt through a popup, with a wait between offers.
 * CheckShowMissWorker spends the wait, applies IsOffered and hands the popup a callback; the
 * answer comes back through OnFinish, which sets the next wait.
 */
#include "economy/offers/WorkerUtilities.h"

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/offers/IMissedWorkerScreen.h"
#include "platform/core/Handle.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(WorkerUtilities, "WorkerUtilities")
    .Field("baseTime", &WorkerUtilities::baseTime)
    .Field("increaseTime", &WorkerUtilities::increaseTime)
    .Field("maxGap", &WorkerUtilities::maxGap);

using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;

void WorkerUtilities::Start() {
    timer = ZOVExtension::FixedCooldownTimer(baseTime);
    timer.ResetNextTime();
}

// With maxGap 2, a highest Index of 5 offers 6 and 7, while 12 offers 12, 13 and 14.
bool WorkerUtilities::IsOffered(int highestIndex, int index, int maxGap) {
    const int k = highestIndex > 9 ? 1 : 0;
    return highestIndex - k < index && index <= highestIndex + maxGap;
}

void WorkerUtilities::CheckShowMissWorker(const std::shared_ptr<WorkerDataVXT>& data) {
    // The null test comes first, so a call without a record leaves the wait unspent.
    if (!data || !timer.Call()) return;
    const auto workers = WorldWorkersExtension::Workers(WorldLoaderVXT::PlayedWorld().get());
    const auto highest = workers ? workers->GetHighestBought() : nullptr;
    if (!highest || !IsOffered(highest->Index, data->Index, maxGap)) return;
    BaseGUI* gui = GUIController::Ins()->GetGUI<BaseGUI>("", kMissedScreen);
    auto* screen = dynamic_cast<IMissedWorkerScreen*>(gui);
    if (!screen) return;
    gui->Open();
    screen->SetData(data, [self = platform::Handle<WorkerUtilities>(this)](bool completed) {
        if (WorkerUtilities* utilities = self.Get()) utilities->OnFinish(completed);
    });
}

void WorkerUtilities::OnFinish(bool completed) {
    if (!completed) {
        ++rejectCount;
        // Worked out from baseTime each time, not added to the last delay: 60 and 30 give 120
        // after two refusals.
        timer.SetDelayTime(baseTime + increaseTime * static_cast<float>(rejectCount));
    }
    timer.ResetNextTime();
}
