/*
 * Switches a countdown group on for a given time and off at start, on request or when the count
 * ends.
 */
#include "screens/widgets/ElectricTimerVXT.h"

ZOV_REGISTER_COMPONENT(ElectricTimerVXT, "ElectricTimerVXT").Field("countDown", &ElectricTimerVXT::countDown);

void ElectricTimerVXT::Start() {
    OffElectric();
}

void ElectricTimerVXT::OnEnableElectric(float time) {
    CountDownGroupVXT* group = countDown.Get();
    if (!group) return;
    group->gameObject()->SetActive(true);
    // The end step holds a handle, so a group destroyed in the meantime is skipped.
    platform::Handle<CountDownGroupVXT> h(group);
    group->CountDown(time, [h] {
        if (CountDownGroupVXT* g = h.Get()) g->gameObject()->SetActive(false);
    });
}

void ElectricTimerVXT::OffElectric() {
    if (CountDownGroupVXT* group = countDown.Get()) group->gameObject()->SetActive(false);
}
